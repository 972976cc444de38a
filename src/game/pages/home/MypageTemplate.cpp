/*
 * Builds the home page as a tree of engine objects and registers the builder under the page's
 * template name. BuildMypage adds the MypageController to the root first, because the banner,
 * concierge and menu steps store what they make in its fields. The menu is driven by a table: one
 * loop creates the buttons, fills the controller's fields and binds the clicks. Badges, locks and
 * icons are then hung on the finished buttons, so that part has to come after the loop. Text and
 * state that change later are left to the components the fields point to.
 */
#include "pages/home/MypageTemplate.h"

#include <map>
#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "pages/home/EventBannerCell.h"
#include "pages/home/EventBannerSlider.h"
#include "pages/home/MypageCharacterConciergeView.h"
#include "pages/home/MypageController.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/SliderDot.h"
#include "ui/TemplateParts.h"
#include "ui/friend/FriendGiftRecievePopup.h"
#include "ui/page/PageKit.h"

namespace Page::Mypage {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// Shared by the grid cells and by the patrol lock, which has to cover a whole button. The column
// step of 130 and row step of 110 in MenuCell leave gaps of 10 and 26 around this size, so a
// larger button needs larger steps too.
constexpr Vector2 MENU_BUTTON{120.0f, 84.0f};
constexpr TextStyle ON_COLOUR{Size::BUTTON, Palette::WHITE};

ButtonBase* MenuButton(GameObject& parent, const std::string& name, const std::string& label,
                       const Place& place) {
    return Button(parent, name, place, Palette::PINK, label, ON_COLOUR);
}

// A small tag over a corner of `owner` (a lock, a "done" mark, a "NEW" mark).
GameObject* Tag(GameObject& owner, const std::string& name, const Place& place, Engine::Color color,
                const std::string& text, int size) {
    // The tag is a child of `owner`, so it moves and hides with it. The returned object is the
    // box, not the label, so switching it off hides the text as well.
    auto* tag = Box(owner, name, place, color);
    Label(*tag, "Label", Stretch({-4.0f, -2.0f}), {size, Palette::WHITE}, text);
    return tag;
}

// The gift arrival body: friends who sent gifts, and the friend points before and after.
GameObject* BuildGiftBody(GameObject& root) {
    // The position is half of the 1136 × 640 layout, which centres the body on the page. The
    // count, the two point totals and the difference get no text here; their labels are handed to
    // the view, which is how they can be filled later.
    auto* body =
        Box(root, "FriendGiftRecievePopup", BottomLeft({568.0f, 320.0f}, {700.0f, 260.0f}), Palette::CLEAR);
    auto* view = body->AddComponent<Components::FriendGiftRecievePopup>();
    const TextStyle caption{Size::LINE, Palette::INK_SOFT, Engine::TextAnchor::MiddleLeft};
    const TextStyle number{Size::NUMBER, Palette::INK_SOFT, Engine::TextAnchor::MiddleLeft};
    const Place whole = Stretch({-4.0f, -2.0f});
    auto* line1 = Box(*body, "CountLine", BottomLeft({350.0f, 200.0f}, {640.0f, 50.0f}), Palette::CLEAR);
    Label(*line1, "Caption", whole, caption, "ギフトを贈ってくれたフレンド");
    view->_count =
        Label(*line1, "Count", whole, {Size::LARGE, Palette::PINK, Engine::TextAnchor::MiddleRight});
    auto* line2 = Box(*body, "PointLine", BottomLeft({350.0f, 110.0f}, {640.0f, 50.0f}), Palette::CLEAR);
    Label(*line2, "Caption", whole, caption, "フレンドポイント");
    auto* numbers = Box(*line2, "Numbers", BottomLeft({420.0f, 25.0f}, {400.0f, 50.0f}), Palette::CLEAR);
    // Before, arrow and After all stretch over the same box and are kept apart only by their
    // alignment: Before sits at the left edge and After at the right. Very long numbers would run
    // into each other.
    view->_beforePointNumText = Label(*numbers, "Before", whole, number);
    Label(*numbers, "Arrow", whole, {Size::NUMBER, Palette::INK_SOFT}, "→");
    view->_afterPointNumText =
        Label(*numbers, "After", whole, {Size::NUMBER, Palette::PINK, Engine::TextAnchor::MiddleRight});
    auto* diff = Box(*body, "Difference", BottomLeft({560.0f, 60.0f}, {240.0f, 40.0f}), Palette::CLEAR);
    view->_differencePointNumText =
        Label(*diff, "Text", whole, {Size::BUTTON, Palette::PINK, Engine::TextAnchor::MiddleRight});
    // Built together with the page but left inactive, so it does not show until something
    // activates it through the page's `_friendGiftRecievePopup`.
    body->SetActive(false);
    return body;
}

// A corner spot where the page puts a badge.
Engine::Transform* BadgeParent(ButtonBase& button) {
    // The negative offset moves the spot 8 units inwards from the button's top right corner. It is
    // a child of the button, so a badge placed under it follows the button.
    return Rect(*button.GetGameObject(), "BadgeParent", TopRight({-8.0f, -8.0f}, {100.0f, 100.0f}))
        ->GetTransform();
}

// The viewport is 485 wide, centred at 280 in an area of 560, so it spans 37.5 to 522.5. The
// arrows, 36 wide and centred at 16 and 544, end at 34 and start at 526, just clear of the
// banners.
void BuildBanners(GameObject& root, MypageController& page) {
    auto* area = Box(root, "EventBanner", BottomLeft({300.0f, 410.0f}, {560.0f, 260.0f}), Palette::CLEAR);
    auto* slider = area->AddComponent<EventBannerSlider>();
    auto* list = Box(*area, "Scroller", BottomLeft({280.0f, 140.0f}, {485.0f, 200.0f}), Palette::VEIL);
    list->AddComponent<Engine::RectMask2D>();
    slider->scroller = list->AddComponent<Platform::Scroller::Scroller>();
    slider->scroller->scrollDirection = Platform::Scroller::ScrollDirection::Horizontal;
    slider->scroller->loop = true;
    slider->scroller->snapping = true;

    // Same size as the viewport, so one banner fills it at a time. If one size changes, the other
    // has to follow.
    auto* cell = Box(*area, "CellTemplate", BottomLeft({0.0f, 0.0f}, {485.0f, 200.0f}), Palette::MIST);
    cell->AddComponent<ButtonBase>();
    auto* view = cell->AddComponent<EventBannerCell>();
    view->cellIdentifier = "banner";
    // Uses the Image that Box already put on the cell, so the banner picture replaces the
    // placeholder colour instead of lying over it.
    view->_image = cell->GetComponent<Engine::Image>();
    // The template is only a pattern for the slider's cells. Left active, it would show as an
    // extra blank banner in the corner of the area; the dot template below is switched off for the
    // same reason.
    cell->SetActive(false);
    slider->cellTemplate = view;

    slider->_leftBtn = MenuButton(*area, "LeftButton", "＜", BottomLeft({16.0f, 140.0f}, {36.0f, 80.0f}));
    slider->_rightBtn = MenuButton(*area, "RightButton", "＞", BottomLeft({544.0f, 140.0f}, {36.0f, 80.0f}));
    auto* dots = Box(*area, "Dots", BottomLeft({280.0f, 20.0f}, {200.0f, 20.0f}), Palette::CLEAR);
    Row(*dots, 10.0f);
    slider->_sliderDot = dots->AddComponent<SliderDot>();
    auto* dot = Box(*area, "DotTemplate", BottomLeft({0.0f, 0.0f}, {14.0f, 14.0f}), Palette::WHITE);
    dot->SetActive(false);
    slider->_sliderDot->dotTemplate = dot;
    page._eventBannerSlider = slider;
}

// The figure and the balloon are stacked in one 460 × 460 area: the balloon covers heights 15 to
// 105 and the figure 110 to 450. The clickable part is the figure alone, so a press on the balloon
// does not go to that button.
void BuildConcierge(GameObject& root, MypageController& page) {
    auto* area = Box(root, "Concierge", BottomLeft({880.0f, 300.0f}, {460.0f, 460.0f}), Palette::CLEAR);
    auto* view = area->AddComponent<MypageCharacterConciergeView>();
    auto* figure = Box(*area, "Figure", BottomLeft({230.0f, 280.0f}, {280.0f, 340.0f}), Palette::LILAC);
    const Place whole = Stretch({-4.0f, -2.0f});
    view->imageNameText = Label(*figure, "ImageName", whole, {Size::BODY, Palette::WHITE});
    view->_characterConciergeViewClickable = figure->AddComponent<ButtonBase>();
    auto* balloon = Box(*area, "Balloon", BottomLeft({230.0f, 60.0f}, {440.0f, 90.0f}), Palette::PANEL);
    view->nameText =
        Label(*balloon, "Name", whole, {Size::CAPTION, Palette::PINK, Engine::TextAnchor::UpperLeft});
    view->serifText =
        Label(*balloon, "Serif", whole, {Size::BUTTON, Palette::INK_DARK, Engine::TextAnchor::MiddleLeft});
    page._characterConciergeView = view;
}

// The menu buttons: two rows of five along the bottom, then the two on the right.
struct MenuEntry {
    const char* name;
    const char* label;
    Place place;
    // Null when the controller has no field for the button; such a button can still be reached by
    // its name while the page is being built.
    Engine::ObjectRef<ButtonBase> MypageController::*field;
    // Null leaves the button without a click handler from this table.
    void (MypageController::*onClick)();
};

// Positions are button centres, counted from the bottom left with row 0 lowest. Column 4, row 1
// gives x = 75 + 130 × 4 = 595 and y = 60 + 110 = 170.
Place MenuCell(int column, int row) {
    return BottomLeft({75.0f + 130.0f * static_cast<float>(column), 60.0f + 110.0f * static_cast<float>(row)},
                      MENU_BUTTON);
}

// The first string is both the object's name and the key BuildMypage looks the button up by, so it
// has to be unique, and a rename here has to be repeated there. The two entries that give a place
// of their own stand outside the grid.
const MenuEntry MENU[] = {
    {"QuestButton", "練習", MenuCell(0, 0), &MypageController::_questButton, &MypageController::OnClickQuest},
    {"GallanButton", "キャラ", MenuCell(1, 0), &MypageController::_gallanButton,
     &MypageController::OnClickGallan},
    {"CardButton", "カード", MenuCell(2, 0), &MypageController::_cardButton, &MypageController::OnClickCard},
    {"GachaButton", "ガチャ", MenuCell(3, 0), &MypageController::_gachaButton,
     &MypageController::OnClickGacha},
    {"ShopButton", "ショップ", MenuCell(4, 0), nullptr, &MypageController::OnClickShop},
    {"ChallengeButton", "チャレンジ", MenuCell(0, 1), &MypageController::_challengeButton,
     &MypageController::OnClickChallenge},
    {"PresentButton", "プレゼント", MenuCell(1, 1), nullptr, &MypageController::OnClickPresentBox},
    {"FriendButton", "フレンド", MenuCell(2, 1), nullptr, &MypageController::OnClickFriend},
    {"PatrolButton", "みまわり", MenuCell(3, 1), nullptr, &MypageController::OnclickPatrol},
    {"MemoryButton", "思い出", MenuCell(4, 1), nullptr, nullptr},
    {"InfoButton", "お知らせ", BottomLeft({1068.0f, 520.0f}, {130.0f, 56.0f}), nullptr,
     &MypageController::OnClickInfo},
    {"BirthdayEventButton", "誕生日", BottomLeft({1068.0f, 440.0f}, {130.0f, 70.0f}),
     &MypageController::_birthdayEventButton, &MypageController::OnClickBirthdayEvent},
};

}  // namespace

void BuildMypage(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<MypageController>();

    BuildBanners(root, *page);
    BuildConcierge(root, *page);

    // Needed for the buttons that have no controller field. Indexing a map with an unknown key
    // yields a null pointer, and the lookups below dereference the result at once, so the names
    // they use have to exist in MENU.
    std::map<std::string, ButtonBase*> buttons;
    for (const auto& entry : MENU) {
        auto* button = MenuButton(root, entry.name, entry.label, entry.place);
        buttons[entry.name] = button;
        if (entry.field) page->*entry.field = button;
        if (entry.onClick) PageKit::Bind(button, *page, entry.onClick);
    }

    page->_presentBoxBadgeParent = BadgeParent(*buttons["PresentButton"]);
    page->_friendBadgeParent = BadgeParent(*buttons["FriendButton"]);
    page->_memoryBadgeParent = BadgeParent(*buttons["MemoryButton"]);
    // Reads the field the loop has just filled, so the challenge entry has to keep its member
    // pointer.
    page->_challengeBadgeParent = BadgeParent(*page->_challengeButton);
    page->_shopBadgeParent = BadgeParent(*buttons["ShopButton"]);

    auto& patrol = *buttons["PatrolButton"]->GetGameObject();
    // Centred at half the button's size and as large as the button, so the lock covers it
    // completely. The badge below is centred on the button's top edge instead.
    page->_patrolLock = Tag(patrol, "PatrolLock", BottomLeft({60.0f, 42.0f}, MENU_BUTTON), Palette::LOCKED,
                            "Rank5で解放", Size::CAPTION);
    page->_patrolBadge = Tag(patrol, "PatrolBadge", BottomLeft({100.0f, 84.0f}, {56.0f, 28.0f}),
                             Palette::GOLD, "完了", Size::SMALL);
    page->_infoNewIcon = Tag(*buttons["InfoButton"]->GetGameObject(), "NewIcon",
                             BottomLeft({120.0f, 52.0f}, {44.0f, 22.0f}), Palette::ALERT, "NEW", Size::TINY);

    // The challenge button's two looks: while beginner challenges remain, and afterwards.
    page->_challengeButton->GetComponent<Engine::Image>()->SetColor(Palette::WHITE);
    // Both looks are only stored here; which one the button wears is not decided in this function.
    page->_challengeButtonSpriteBeginner = FlatSprite(Palette::ORANGE, "challenge_beginner");
    page->_challengeButtonSpriteNormal = FlatSprite(Palette::PINK, "challenge_normal");

    auto* birthday = page->_birthdayEventButton.Get();
    auto* chara = Box(*birthday->GetGameObject(), "CharaIcon", BottomLeft({24.0f, 35.0f}, {40.0f, 56.0f}),
                      Palette::WHITE);
    page->_birthdayCharaIcon = chara->GetComponent<Engine::Image>();
    // The birthday button starts hidden, and its character icon, being a child, is hidden with it.
    // The controller keeps references to both.
    birthday->GetGameObject()->SetActive(false);
    page->_eventBannerArea =
        Box(root, "StoryEventBanner", BottomLeft({830.0f, 60.0f}, {300.0f, 100.0f}), Palette::CLEAR);
    page->_friendGiftRecievePopup = BuildGiftBody(root);
}

// Hands over the function itself, not a finished page. This has to run before the template name
// can be instantiated.
void RegisterMypageTemplate() {
    Engine::Templates::Register(std::string(MYPAGE_TEMPLATE), BuildMypage);
}

}  // namespace Page::Mypage
