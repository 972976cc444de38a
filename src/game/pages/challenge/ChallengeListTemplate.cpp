/*
 * Builds the object tree of the challenge list page in code and wires its parts into the
 * components that drive them. BuildChallengeList is the entry point, registered under the page's
 * template name; it creates the scene component, then calls one helper for each reusable part and
 * stores the result on the page. The step row, the heading row, the tab and the balloon are all
 * left inactive below the root. The size constants are shared between the parts and the page
 * fields, so that layout and scrolling agree.
 */
#include "pages/challenge/ChallengeListTemplate.h"

#include <memory>
#include <string>

#include "Assets/Material.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "pages/challenge/ChallengeListItem.h"
#include "pages/challenge/ChallengeListLabelItem.h"
#include "pages/challenge/ChallengeListScene.h"
#include "pages/challenge/ChallengeRemainingTimeBalloon.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TabButton.h"
#include "ui/TemplateParts.h"
#include "ui/icon/Icon.h"

namespace Page::Challenge {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// Used twice: for the height of the step row and for the height the page stores for its list.
// Change the constant, not one of the uses, or rows would overlap or drift apart.
constexpr float STEP_HEIGHT = 150.0f;
constexpr float LABEL_HEIGHT = 56.0f;
constexpr float REWARD_ICON = 84.0f;
constexpr Vector2 TAB{170.0f, 56.0f};
constexpr Vector2 LIST{1080.0f, 380.0f};
const Place WHOLE = Stretch({-8.0f, -4.0f});

// Builds the pattern for step rows. Every text, button and area the item needs is assigned here,
// and the row is switched off at the end so that the pattern itself does not show on the page.
ChallengeListItem* BuildStepCell(GameObject& root) {
    // 540 is half of the list's width of 1080 and 75 is half of STEP_HEIGHT. The row measures 1060
    // by 140, which leaves 10 of the 150 slot as the gap between neighbours.
    auto* row = Box(root, "ChallengeListItem", TopLeft({540.0f, -75.0f}, {1060.0f, STEP_HEIGHT - 10.0f}),
                    Palette::PANEL);
    auto* item = row->AddComponent<ChallengeListItem>();
    // Must differ from the heading row's identifier, because both kinds of cell live in the same
    // scroller and have to be told apart.
    item->cellIdentifier = "challenge_step";
    auto* body = Box(*row, "Body", Stretch({0.0f, -10.0f}), Palette::PANEL);

    auto* label = Box(*body, "CategoryLabel", TopLeft({80.0f, -24.0f}, {140.0f, 34.0f}), Palette::PINK);
    // Relies on Box having put an Image on the object it returns.
    item->_categoryLabelImage = label->GetComponent<Engine::Image>();
    item->_categoryLabelText = Label(*label, "Text", WHOLE, {Size::CAPTION, Palette::WHITE});
    item->_descriptionText = Label(*body, "Description", TopLeft({380.0f, -62.0f}, {600.0f, 40.0f}),
                                   {Size::LINE, Palette::INK, Engine::TextAnchor::MiddleLeft});
    item->_progressText = Label(*body, "Progress", TopLeft({610.0f, -108.0f}, {140.0f, 30.0f}),
                                {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleRight});
    item->_progressSlider = Gauge(*body, "ProgressSlider", TopLeft({290.0f, -108.0f}, {460.0f, 16.0f}));

    // The area is 280 wide with a spacing of 8, so three icons of 84 fit (3 * 84 + 2 * 8 = 268)
    // and a fourth would not (360).
    auto* rewards =
        Box(*body, "RewardIconArea", TopRight({-330.0f, -65.0f}, {280.0f, REWARD_ICON}), Palette::CLEAR);
    Row(*rewards, 8.0f);
    item->_rewardIconArea = rewards->GetTransform();
    // The icon template has to be registered before it can be instantiated below; the check avoids
    // registering it again when another page already did.
    if (!Engine::Templates::Contains(Icon::TEMPLATE)) Icon::RegisterTemplate();
    // Parented to the row and not to the reward area, so the pattern icon takes no place among the
    // laid-out icons. If instantiation yields null, the row is still built and _rewardIconTemplate
    // is null.
    auto* icon = Engine::InstantiateAs<Icon>(Icon::TEMPLATE, row->GetTransform());
    if (icon) icon->GetGameObject()->SetActive(false);
    item->_rewardIconTemplate = icon;
    item->_rewardIconSize = REWARD_ICON;

    // This button, the receive button and the text of GotView share one position and size. Nothing
    // is hidden here, so the code that fills a row has to choose which of them shows.
    item->_challengeButton = Button(*body, "ChallengeButton", TopRight({-95.0f, -65.0f}, {160.0f, 64.0f}),
                                    Palette::ORANGE, "挑戦する");
    item->_receiveButton = Button(*body, "ReceiveButton", TopRight({-95.0f, -65.0f}, {160.0f, 64.0f}),
                                  Palette::PINK, "受け取る");
    auto* got = Box(*body, "GotView", Stretch(), Palette::VEIL);
    Label(*got, "Text", TopRight({-95.0f, -65.0f}, {160.0f, 64.0f}), {Size::LARGE, Palette::ALERT},
          "達成済み");
    item->_gotView = got;

    item->_categoryColorBlack = Palette::INK_DARK;
    item->_categoryColorPink = Palette::PINK;
    item->_categoryColorPurple = Palette::LILAC;
    item->_materialNormal = std::make_shared<Engine::Material>("label_normal");
    item->_materialPink = std::make_shared<Engine::Material>("label_pink");
    item->_materialPurple = std::make_shared<Engine::Material>("label_purple");
    row->SetActive(false);
    return item;
}

// Builds the pattern for group headings. Here the row takes the full LABEL_HEIGHT and is clear;
// the visible gap comes from the coloured band inside it being 12 lower.
ChallengeListLabelItem* BuildLabelCell(GameObject& root) {
    auto* row = Box(root, "ChallengeListLabelItem", TopLeft({540.0f, -28.0f}, {1060.0f, LABEL_HEIGHT}),
                    Palette::CLEAR);
    auto* item = row->AddComponent<ChallengeListLabelItem>();
    item->cellIdentifier = "challenge_label";
    auto* band = Box(*row, "Band", Stretch({0.0f, -12.0f}), Palette::PINK);
    item->_labelText = Label(*band, "LabelText", Stretch({-40.0f, 0.0f}),
                             {Size::LINE, Palette::WHITE, Engine::TextAnchor::MiddleLeft});
    auto* area =
        Box(*band, "RemainingTimeArea", TopRight({-160.0f, -22.0f}, {300.0f, 40.0f}), Palette::CLEAR);
    // The area is stored as well as its text, so the remaining time can be hidden as a whole while
    // the heading stays.
    item->_remainingTimeArea = area;
    item->_remainingTimeText = Label(*area, "RemainingTimeText", Stretch(),
                                     {Size::BODY, Palette::WHITE, Engine::TextAnchor::MiddleRight});
    row->SetActive(false);
    return item;
}

// Builds the pattern for the tabs, with a button, a sprite for each selection state and a badge in
// the corner.
Components::TabButton* BuildTab(GameObject& root) {
    auto* go = Box(root, "TabButtonTemplate", TopLeft({0.0f, 0.0f}, TAB), Palette::WHITE);
    auto* button = go->AddComponent<ButtonBase>();
    button->styledTextObject = Label(*go, "Text", WHOLE, {Size::BUTTON, Palette::INK});
    auto* tab = go->AddComponent<Components::TabButton>();
    tab->_button = button;
    tab->_selectedSprite = FlatSprite(Palette::PINK, "tab_selected");
    tab->_unselectedSprite = FlatSprite(Palette::WHITE, "tab_unselected");
    auto* corner = Rect(*go, "BadgeParent", TopRight({-6.0f, -6.0f}, {40.0f, 40.0f}));
    auto* badgeGo = GameObject::CreateUI("Badge", corner->GetTransform());
    // BuildTemplate has to run before the GetComponent below, which looks up the Badge on this
    // object. Only the badge is switched off; its corner parent stays active, so showing the badge
    // takes a single SetActive.
    Components::Badge::BuildTemplate(*badgeGo);
    badgeGo->SetActive(false);
    tab->_badge = badgeGo->GetComponent<Components::Badge>();
    go->SetActive(false);
    return tab;
}

// The three texts sit side by side in the 250 width: 70, 165 and 220 with widths 130, 60 and 50
// cover 5 to 135, 135 to 195 and 195 to 245. The value is aligned right and the unit left, so they
// meet at 195 however many digits there are.
ChallengeRemainingTimeBalloon* BuildBalloon(GameObject& root) {
    auto* go = Box(root, "ChallengeRemainingTimeBalloon", TopLeft({720.0f, -122.0f}, {250.0f, 50.0f}),
                   Palette::WHITE);
    auto* balloon = go->AddComponent<ChallengeRemainingTimeBalloon>();
    balloon->_limitPrefixText = Label(*go, "LimitPrefix", TopLeft({70.0f, -25.0f}, {130.0f, 40.0f}),
                                      {Size::CAPTION, Palette::INK, Engine::TextAnchor::MiddleRight});
    balloon->_remainingTimeValueText = Label(*go, "Value", TopLeft({165.0f, -25.0f}, {60.0f, 40.0f}),
                                             {Size::LARGE, Palette::PINK, Engine::TextAnchor::MiddleRight});
    balloon->_remainingTimeUnitText = Label(*go, "Unit", TopLeft({220.0f, -25.0f}, {50.0f, 40.0f}),
                                            {Size::CAPTION, Palette::INK, Engine::TextAnchor::MiddleLeft});
    go->SetActive(false);
    return balloon;
}

}  // namespace

void BuildChallengeList(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<ChallengeListScene>();

    // Room for three tabs: 3 * 170 plus two gaps of 10 makes 530 of the 540.
    auto* tabs = Box(root, "TabArea", TopLeft({300.0f, -122.0f}, {540.0f, TAB.y}), Palette::CLEAR);
    Row(*tabs, 10.0f);
    page->_tabArea = tabs->GetTransform();
    page->_tabButtonTemplate = BuildTab(root);
    page->_challengeRemainingTimeBalloon = BuildBalloon(root);
    page->_receiveAllRewardsButton =
        Button(root, "ReceiveAllRewardsButton", TopRight({-150.0f, -122.0f}, {240.0f, 56.0f}), Palette::PINK,
               "一括受け取り");

    auto* list = Box(root, "ChallengeListScroller", TopLeft({568.0f, -350.0f}, LIST), Palette::VEIL);
    // Clips the rows to the list's rectangle. At a height of 380 about two and a half step rows
    // are visible at once.
    list->AddComponent<Engine::RectMask2D>();
    page->_challengeListScroller = list->AddComponent<Platform::Scroller::Scroller>();
    // Both row patterns hang below the root and not below the scroller, so they are not mixed in
    // with its cells.
    page->_challengeListItemTemplate = BuildStepCell(root);
    page->_challengeListItemHeight = STEP_HEIGHT;
    page->_challengeListLabelItemTemplate = BuildLabelCell(root);
    page->_challengeListLabelItemHeight = LABEL_HEIGHT;
}

void RegisterChallengeListTemplate() {
    // Hands over the builder function, not a finished tree, so this has to run before the page is
    // requested by name.
    Engine::Templates::Register(std::string(CHALLENGE_LIST_TEMPLATE), BuildChallengeList);
}

}  // namespace Page::Challenge
