/*
 * Builds the widget trees of five card popup bodies in code and registers each builder under the
 * template name its component declares. A builder sizes the root, adds the component, then creates
 * the children and stores them in the component's public fields, so the field types and the tree
 * must change together. A place gives the centre of a box, measured from the named corner with y
 * pointing up, so offsets from the top are negative. Later siblings are drawn over earlier ones,
 * which makes the order of creation part of the layout.
 */
#include "ui/cards/CardPopupTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/CellView.h"
#include "Scroller/Scroller.h"
#include "UI/GridLayoutGroup.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/CardDetailPopup.h"
#include "ui/cards/CardIntroductionPopup.h"
#include "ui/cards/CardKizunaPopup.h"
#include "ui/cards/CardStoryPopup.h"
#include "ui/cards/InnerPopup.h"

namespace Components {
namespace {

using Engine::GameObject;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

const Place WHOLE = Stretch({-4.0f, -2.0f});
constexpr TextStyle LEFT{Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft};

// Shared by the detail and introduction bodies, so a change of colour or order here alters both;
// attribute_1 sits at index 0.
std::vector<std::shared_ptr<Engine::Sprite>> AttributeLooks() {
    return {FlatSprite(Palette::GOLD, "attribute_1"), FlatSprite(Palette::PINK, "attribute_2"),
            FlatSprite(Palette::LILAC, "attribute_3")};
}

// The place is only the room on offer: with preserveAspect the sprite keeps its proportions inside
// it, so a picture of another shape leaves margins instead of being stretched.
Engine::Image* Picture(GameObject& body, const Place& place) {
    auto* picture = Box(body, "CharaIamge", place, Palette::WHITE)->GetComponent<Engine::Image>();
    picture->preserveAspect = true;
    return picture;
}

void BuildDetail(GameObject& body) {
    Root(body, {860.0f, 250.0f});
    auto* view = body.AddComponent<CardDetailPopup>();
    view->CharaIamge = Picture(body, BottomLeft({135.0f, 125.0f}, {150.0f, 212.0f}));
    view->AttributeImage =
        Box(body, "AttributeImage", TopLeft({230.0f, -24.0f}, {36.0f, 36.0f}), Palette::WHITE)
            ->GetComponent<Engine::Image>();
    view->AttributeImageList = AttributeLooks();
    view->CardNameText = Label(body, "CardNameText", TopLeft({530.0f, -24.0f}, {560.0f, 36.0f}),
                               {Size::LINE, Palette::INK, Engine::TextAnchor::MiddleLeft});
    view->LevelText = Label(body, "LevelText", TopLeft({340.0f, -66.0f}, {180.0f, 36.0f}), LEFT);
    auto* gauge = Box(body, "LevelSlider", TopLeft({620.0f, -66.0f}, {360.0f, 14.0f}), Palette::MIST);
    auto* slider = gauge->AddComponent<Engine::Slider>();
    // The fill is a child of the gauge, so it is laid out within the 360-unit track and not across
    // the whole body.
    slider->fillRect = Box(*gauge, "Fill", Stretch(), Palette::PINK)->GetTransform()->AsRect();
    view->LevelSlider = slider;
    for (int i = 0; i < 4; ++i) {
        auto* pip =
            Box(body, "Ability" + std::to_string(i),
                TopLeft({260.0f + 32.0f * static_cast<float>(i), -104.0f}, {24.0f, 24.0f}), Palette::GOLD);
        // Pips start hidden and are stored from left to right, so an index in AblilityGage is also
        // a position on screen.
        pip->SetActive(false);
        view->AblilityGage.emplace_back(pip);
    }
    auto* stats = Box(body, "Stats", TopLeft({560.0f, -104.0f}, {540.0f, 36.0f}), Palette::INK_SOFT);
    // The three values are children of the strip and measured from its corner: 540 units split
    // into thirds of 180 put the centres at 90, 270 and 450, and a width of 170 leaves gaps of 10.
    view->HeartPwText = Label(*stats, "HeartPwText", BottomLeft({90.0f, 18.0f}, {170.0f, 36.0f}),
                              {Size::BODY, Palette::WHITE});
    view->BeautyPwText = Label(*stats, "BeautyPwText", BottomLeft({270.0f, 18.0f}, {170.0f, 36.0f}),
                               {Size::BODY, Palette::WHITE});
    view->BodyPwText = Label(*stats, "BodyPwText", BottomLeft({450.0f, 18.0f}, {170.0f, 36.0f}),
                             {Size::BODY, Palette::WHITE});
    Label(body, "SkillCaption", TopLeft({290.0f, -148.0f}, {100.0f, 28.0f}), {Size::CAPTION, Palette::HINT},
          "練習特技");
    view->SkillCommentText = Label(body, "SkillCommentText", TopLeft({540.0f, -196.0f}, {600.0f, 80.0f}),
                                   {Size::SMALL, Palette::INK_SOFT, Engine::TextAnchor::UpperLeft});
}

// Makes one page of the introduction's list. Its width of 350 has to agree with the list's box and
// with CardIntroductionPopup::PAGE_SIZE, or a snapped page would not fill the window exactly. The
// name doubles as the cell identifier, so two pages must not share one.
Platform::Scroller::CellView* Page(GameObject& body, const std::string& name) {
    auto* page = Box(body, name, TopLeft({0.0f, 0.0f}, {350.0f, 180.0f}), Palette::PANEL);
    auto* cell = page->AddComponent<Platform::Scroller::CellView>();
    cell->cellIdentifier = name;
    return cell;
}

void BuildIntroduction(GameObject& body) {
    Root(body, {860.0f, 250.0f});
    auto* view = body.AddComponent<CardIntroductionPopup>();
    view->charaIamge = Picture(body, BottomLeft({150.0f, 125.0f}, {170.0f, 240.0f}));
    view->attributeImage =
        Box(body, "attributeImage", TopLeft({280.0f, -20.0f}, {32.0f, 32.0f}), Palette::WHITE)
            ->GetComponent<Engine::Image>();
    view->attributeImageList = AttributeLooks();
    view->cardNameText = Label(body, "cardNameText", TopLeft({560.0f, -20.0f}, {520.0f, 34.0f}),
                               {Size::LINE, Palette::INK, Engine::TextAnchor::MiddleLeft});

    // Two pages side by side in a looping list: the stats and skill, then the rewards.
    auto* list = Box(body, "Scroller", TopLeft({560.0f, -130.0f}, {350.0f, 180.0f}), Palette::VEIL);
    // Clips the pages to the list's box; without it a page sliding in or out would be drawn across
    // the arrows and the picture beside the list.
    list->AddComponent<Engine::RectMask2D>();
    auto* scroller = list->AddComponent<Platform::Scroller::Scroller>();
    scroller->scrollDirection = Platform::Scroller::ScrollDirection::Horizontal;
    scroller->loop = true;
    scroller->snapping = true;
    view->scroller = scroller;
    auto* status = Page(body, "StatusPage");
    auto& statusGo = *status->GetGameObject();
    // The numbers are written in white: a dark strip behind the three lines.
    Box(statusGo, "StatsBack", TopLeft({175.0f, -56.0f}, {330.0f, 100.0f}), Palette::INK_SOFT);
    // The labels come after the strip so that they are drawn on top of it. The three lines run
    // from -9 to -103, inside the strip's -6 to -106; a fourth line would need a taller strip.
    view->mentalText = Label(statusGo, "mentalText", TopLeft({175.0f, -24.0f}, {330.0f, 30.0f}),
                             {Size::BODY, Palette::GOLD});
    view->beautyText = Label(statusGo, "beautyText", TopLeft({175.0f, -56.0f}, {330.0f, 30.0f}),
                             {Size::BODY, Palette::PINK});
    view->vitalText = Label(statusGo, "vitalText", TopLeft({175.0f, -88.0f}, {330.0f, 30.0f}),
                            {Size::BODY, Palette::LILAC});
    view->skillCommentText = Label(statusGo, "skillCommentText", TopLeft({175.0f, -140.0f}, {330.0f, 60.0f}),
                                   {Size::SMALL, Palette::INK_SOFT, Engine::TextAnchor::UpperLeft});
    auto* rewards = Page(body, "RewardPage");
    auto& rewardsGo = *rewards->GetGameObject();
    auto* parent = Rect(rewardsGo, "rewardParent", TopLeft({175.0f, -90.0f}, {330.0f, 170.0f}));
    auto* column = parent->AddComponent<Engine::GridLayoutGroup>();
    // A cell as wide as the parent gives one column. Five rows take 5 * 30 + 4 * 4 = 166 of the
    // 170 units, so a sixth does not fit.
    column->cellSize = {330.0f, 30.0f};
    column->spacing = {0.0f, 4.0f};
    view->rewardParent = parent->GetTransform();
    // The field keeps the label's object, not its text, so that the whole message can be switched
    // on or off. It starts out active.
    view->noRewardMessage = Label(rewardsGo, "noRewardMessage", Stretch(), {Size::BODY, Palette::HINT},
                                  "獲得できる報酬はありません")
                                ->GetGameObject();
    // The model row hangs from the body and not from rewardParent, so the grid never counts it as
    // a reward. boardText, rewardImage and rewardText refer to the children of this hidden row.
    auto* row = Box(body, "RewardRow", TopLeft({0.0f, 0.0f}, {330.0f, 30.0f}), Palette::CLEAR);
    view->boardText =
        Label(*row, "boardText", BottomLeft({70.0f, 15.0f}, {140.0f, 30.0f}), {Size::CAPTION, Palette::INK});
    view->rewardImage = Box(*row, "rewardImage", BottomLeft({160.0f, 15.0f}, {24.0f, 24.0f}), Palette::WHITE)
                            ->GetComponent<Engine::Image>();
    view->rewardText = Label(*row, "rewardText", BottomLeft({250.0f, 15.0f}, {130.0f, 30.0f}),
                             {Size::CAPTION, Palette::PINK});
    row->SetActive(false);
    view->rewardPrefab = row;
    view->storyIconSprite = FlatSprite(Palette::PINK, "reward_story");
    view->voiceIconSprite = FlatSprite(Palette::LILAC, "reward_voice");
    view->movieIconSprite = FlatSprite(Palette::ORANGE, "reward_movie");
    // The order sets the page numbers: 0 is the stats page, 1 the rewards page. The pages are
    // hidden because they serve as models for the list's cells.
    for (auto* page : {status, rewards}) {
        page->GetGameObject()->SetActive(false);
        view->scrollerCellViews.emplace_back(page);
    }
    auto* dots = Rect(body, "PageDots", TopLeft({560.0f, -232.0f}, {60.0f, 12.0f}));
    // One dot for each entry of scrollerCellViews, in the same order, since a page number selects
    // both. The centres fall at 15 and 45 in a strip 60 wide.
    for (int i = 0; i < 2; ++i)
        view->currentPageIcons.emplace_back(
            Box(*dots, "Dot" + std::to_string(i),
                BottomLeft({15.0f + 30.0f * static_cast<float>(i), 6.0f}, {12.0f, 12.0f}), Palette::PINK));
    // The list spans 560 - 175 = 385 to 735, and the arrows are centred at 370 and 750 with a
    // width of 30, so they touch its sides without covering it. Moving or resizing the list means
    // moving both.
    auto* previous =
        Button(body, "PagePrevious", TopLeft({370.0f, -130.0f}, {30.0f, 60.0f}), Palette::LILAC, "＜");
    // The view is looked up at each press, and a press does nothing once the reference yields
    // null; a raw pointer could dangle.
    previous->onClick.AddListener([ref = Engine::ObjectRef<CardIntroductionPopup>(view)] {
        if (auto* live = ref.Get()) live->Scroll(false);
    });
    auto* next = Button(body, "PageNext", TopLeft({750.0f, -130.0f}, {30.0f, 60.0f}), Palette::LILAC, "＞");
    next->onClick.AddListener([ref = Engine::ObjectRef<CardIntroductionPopup>(view)] {
        if (auto* live = ref.Get()) live->Scroll(true);
    });
    // Same centre and width as the picture, so the index icons line up beneath it.
    auto* indexes = Rect(body, "cardIndexIconParent", BottomLeft({150.0f, 0.0f}, {170.0f, 14.0f}));
    Row(*indexes, 6.0f);
    view->cardIndexIconParent = indexes->GetTransform();
    auto* dot = Box(body, "cardIndexIcon", BottomLeft({0.0f, 0.0f}, {12.0f, 12.0f}), Palette::WHITE);
    // Hidden and kept outside cardIndexIconParent, so the model icon takes no place among the card
    // indexes.
    dot->SetActive(false);
    view->cardIndexIconPrefab = dot->GetComponent<Engine::Image>();
    view->emptyIndexSprite = FlatSprite(Palette::MIST, "index_empty");
    view->currentIndexSprite = FlatSprite(Palette::PINK, "index_current");
    // The switch buttons stand on either side of the picture, which spans 65 to 235: this one ends
    // at 50 and the right one starts at 250. Unlike the page arrows, they get no listener in this
    // builder.
    view->leftSwitchCardButton =
        Button(body, "leftSwitchCardButton", BottomLeft({30.0f, 125.0f}, {40.0f, 80.0f}), Palette::PINK, "◀");
    view->rightSwitchCardButton = Button(body, "rightSwitchCardButton",
                                         BottomLeft({270.0f, 125.0f}, {40.0f, 80.0f}), Palette::PINK, "▶");
}

// The bonds body: three ways of earning, each a button.
void BuildKizuna(GameObject& body) {
    Root(body, {700.0f, 250.0f});
    auto* kizuna = body.AddComponent<CardKizunaPopup>();
    // Pointers to members let one loop fill three separate fields. The centres are 130, 350 and
    // 570, so buttons 200 wide leave gaps of 20 and margins of 30 in the 700-unit body.
    Engine::ObjectRef<ButtonBase> CardKizunaPopup::*const buttons[] = {
        &CardKizunaPopup::kizuna1, &CardKizunaPopup::kizuna2, &CardKizunaPopup::kizuna3};
    for (int i = 0; i < 3; ++i)
        kizuna->*buttons[i] =
            Button(body, "kizuna" + std::to_string(i + 1),
                   BottomLeft({130.0f + 220.0f * static_cast<float>(i), 125.0f}, {200.0f, 60.0f}),
                   Palette::LILAC, "きずな" + std::to_string(i + 1));
}

// The story body: one button that asks before playing.
void BuildStory(GameObject& body) {
    Root(body, {700.0f, 250.0f});
    auto* story = body.AddComponent<CardStoryPopup>();
    story->storyButton = Button(body, "storyButton", BottomLeft({350.0f, 125.0f}, {300.0f, 60.0f}),
                                Palette::PINK, "ストーリー");
}

// The inner frames: the card frame's gold border lies over its content, the plain frame's back
// under it; each has a close button in its corner.
void BuildInner(GameObject& body) {
    constexpr float W = 700.0f, H = 276.0f, EDGE = 6.0f;
    Root(body, {W, H});
    auto* inner = body.AddComponent<InnerPopup>();
    auto* framed = Rect(body, "cardFramePopup", Stretch());
    auto* border = Rect(*framed, "Border", Stretch());
    // Each strip's centre lies half its thickness inside the frame, which puts its outer side
    // flush with the edge. Lengths come from W and H, not from stretching, so the border fits only
    // while the body keeps that size.
    const Place edges[] = {
        TopLeft({W / 2.0f, -EDGE / 2.0f}, {W, EDGE}), BottomLeft({W / 2.0f, EDGE / 2.0f}, {W, EDGE}),
        BottomLeft({EDGE / 2.0f, H / 2.0f}, {EDGE, H}), BottomRight({-EDGE / 2.0f, H / 2.0f}, {EDGE, H})};
    for (std::size_t i = 0; i < std::size(edges); ++i)
        Box(*border, "Edge" + std::to_string(i), edges[i], Palette::TALENT_GOLD);
    // The button reaches from 4 to 40 units in from the corner and so overlaps the 6-unit border;
    // it is created after the border to be drawn above it.
    inner->closeCardFramePopup =
        Button(*framed, "closeCardFramePopup", TopRight({-22.0f, -22.0f}, {36.0f, 36.0f}),
               Palette::TALENT_GOLD, "×", {Size::BUTTON, Palette::WHITE});
    framed->SetActive(false);
    inner->cardFramePopup = framed;
    auto* plain = Rect(body, "cardNormlPopup", Stretch());
    Box(*plain, "Back", Stretch(), Palette::PANEL);
    // Created after the stretched back panel, which would otherwise cover it.
    inner->closeCardNormlPopup =
        Button(*plain, "closeCardNormlPopup", TopRight({-22.0f, -22.0f}, {36.0f, 36.0f}), Palette::INK_SOFT,
               "×", {Size::BUTTON, Palette::WHITE});
    // Both frames start hidden, so a new body shows neither until one is activated through its
    // field.
    plain->SetActive(false);
    inner->cardNormlPopup = plain;
}

}  // namespace

// Each name is checked separately, so a repeated call adds only what is absent and leaves a
// builder already registered under that name in place.
void RegisterCardPopupTemplates() {
    if (!Engine::Templates::Contains(InnerPopup::TEMPLATE))
        Engine::Templates::Register(std::string(InnerPopup::TEMPLATE), BuildInner);
    if (!Engine::Templates::Contains(CardKizunaPopup::TEMPLATE))
        Engine::Templates::Register(std::string(CardKizunaPopup::TEMPLATE), BuildKizuna);
    if (!Engine::Templates::Contains(CardStoryPopup::TEMPLATE))
        Engine::Templates::Register(std::string(CardStoryPopup::TEMPLATE), BuildStory);
    if (!Engine::Templates::Contains(CardDetailPopup::TEMPLATE))
        Engine::Templates::Register(std::string(CardDetailPopup::TEMPLATE), BuildDetail);
    if (!Engine::Templates::Contains(CardIntroductionPopup::TEMPLATE))
        Engine::Templates::Register(std::string(CardIntroductionPopup::TEMPLATE), BuildIntroduction);
}

}  // namespace Components
