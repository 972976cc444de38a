/*
 * Builds the page's object tree in code: the controller on the root and, below it, one hidden
 * panel for each kind of bonus. Each panel builder adds the panel's component, creates pictures
 * and labels, stores them in the component's fields and sets the panel as a template on the
 * controller. Day cells and popup bodies are hidden templates inside the panels. Order and names
 * both matter: later siblings are drawn over earlier ones, and the animators find their targets by
 * paths such as "Stamp" or "Faces/Happy".
 */
#include "pages/loginbonus/LoginBonusTemplate.h"

#include <memory>
#include <string>

#include "Animation/AnimationCurve.h"
#include "Animation/AnimationTrack.h"
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/UITracks.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/CanvasGroup.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/Image.h"
#include "UI/LayoutElement.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "pages/loginbonus/BeginnerLoginBonus.h"
#include "pages/loginbonus/BirthdayLoginBonus.h"
#include "pages/loginbonus/DailyLoginBonus.h"
#include "pages/loginbonus/EventLoginBonus.h"
#include "pages/loginbonus/LoginBonusController.h"
#include "pages/loginbonus/LoginBonusItem.h"
#include "pages/loginbonus/LoginBonusPopup.h"
#include "scene/AnimationController.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Page::LoginBonus {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;
using Engine::AnimationTrack;
using Engine::AnimatorConditionMode;
using Engine::AnimatorControllerParameterType;

const Place WHOLE = Stretch({-4.0f, -2.0f});
constexpr Vector2 BOARD_CELL{78.0f, 112.0f};
constexpr float BOARD_SPACING = 6.0f;
constexpr Vector2 STRIP_CELL{110.0f, 140.0f};
// One step along the strip is 110 + 14 = 124, which puts STRIP_LEFT at 124 + 20 = 144.
constexpr float STRIP_SPACING = 14.0f;
// The strip's template place: today's slot, one cell step in from the window's left edge.
constexpr float STRIP_LEFT = STRIP_CELL.x + STRIP_SPACING + 20.0f;

// A picture the page replaces from a bundle: white, so the loaded sprite shows its own colours,
// with a flat sprite of `color` until then.
GameObject* Picture(GameObject& parent, const std::string& name, const Place& place, Engine::Color color) {
    auto* go = Box(parent, name, place, Palette::WHITE);
    go->GetComponent<Engine::Image>()->SetSprite(FlatSprite(color, name));
    return go;
}

// The group's alpha covers the object and its children, so a picture and its label fade as one.
Engine::CanvasGroup* Group(GameObject& go) {
    return go.AddComponent<Engine::CanvasGroup>();
}

// The day cell's animator: "push" stamps the cell and reports its end, "receive" keeps the
// stamp on; both may come from any state.
std::shared_ptr<Engine::AnimatorController> CellAnimator() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "LoginBonusItem";
    // The trigger names are LoginBonusItem's own constants, because its code passes them to
    // AnimationStart.
    controller->AddParameter(LoginBonusItem::RECEIVE_TRIGGER, AnimatorControllerParameterType::Trigger);
    controller->AddParameter(LoginBonusItem::PUSH_TRIGGER, AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Idle", 1.0f, true).AddTrack(AnimationTrack::Active("Stamp", {{0.0f, false}}));
    // The last scale key, the end event and the exit time all sit at 1.0: the stamp has shrunk
    // from 2.2 to its normal size and become opaque when the end is reported. The transition then
    // keeps it on, even if no "receive" trigger follows.
    layer.AddState("Push", 0.5f)
        .AddTrack(AnimationTrack::Active("Stamp", {{0.0f, true}}))
        .AddTrack(AnimationTrack::Scale("Stamp", {{0.0f, {2.2f, 2.2f, 1.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}}}))
        .AddTrack(
            Engine::UITracks::GraphicAlpha("Stamp", Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)))
        .AddEvent(1.0f, AnimationController::END_EVENT)
        .AddTransition("Received")
        .ExitTime(1.0f);
    // Sets scale and alpha again, although Push ends with the same values, because a past day
    // enters this state straight from Idle. The curve from 1 to 1 is a constant full alpha.
    layer.AddState("Received", 1.0f, true)
        .AddTrack(AnimationTrack::Active("Stamp", {{0.0f, true}}))
        .AddTrack(AnimationTrack::Scale("Stamp", {{0.0f, {1.0f, 1.0f, 1.0f}}}))
        .AddTrack(
            Engine::UITracks::GraphicAlpha("Stamp", Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f)));
    layer.defaultState = "Idle";
    auto& push =
        layer.AddAnyStateTransition("Push").When(AnimatorConditionMode::If, LoginBonusItem::PUSH_TRIGGER);
    // A repeated trigger does not start the stamp again from its large size.
    push.canTransitionToSelf = false;
    auto& receive = layer.AddAnyStateTransition("Received")
                        .When(AnimatorConditionMode::If, LoginBonusItem::RECEIVE_TRIGGER);
    // OnPushEnd fires "receive" when Push may already have moved on to this state by itself; the
    // state is then not entered again.
    receive.canTransitionToSelf = false;
    return controller;
}

// One day cell, kept hidden as the template the panel copies.
LoginBonusItem* BuildCell(GameObject& parent, Vector2 size) {
    auto* cell = Box(parent, "LoginBonusItem", Centre({0.0f, 0.0f}, size), Palette::WHITE);
    Group(*cell);
    auto* item = cell->AddComponent<LoginBonusItem>();
    // A square 1.3 times as wide as the cell, so that it shows at the sides: 101.4 for a board
    // cell of 78, and 143 for a strip cell of 110.
    auto* glow = Box(*cell, "Effect", Centre({0.0f, 0.0f}, {size.x * 1.3f, size.x * 1.3f}), Palette::GOLD);
    // As the first child it is drawn below the frame, the pictures and the stamp.
    glow->GetTransform()->SetAsFirstSibling();
    glow->SetActive(false);
    item->_effect = glow;
    Box(*cell, "Frame", Stretch({-6.0f, -6.0f}), Palette::PALE);
    item->_numberImage =
        Picture(*cell, "Number", TopLeft({size.x / 2.0f, -14.0f}, {size.x - 12.0f, 24.0f}), Palette::PINK)
            ->GetComponent<Engine::Image>();
    // A child of the number picture, so switching that picture off hides the day as well.
    item->_day = Label(*item->_numberImage->GetGameObject(), "Day", WHOLE, {Size::CAPTION, Palette::WHITE});
    item->_itemImage =
        Picture(*cell, "Icon", Centre({0.0f, 2.0f}, {size.x - 22.0f, size.x - 22.0f}), Palette::MIST)
            ->GetComponent<Engine::Image>();
    // Shares its name with the number picture above; the two are told apart by the item's fields.
    item->_itemNumber =
        Label(*cell, "Number", BottomCentre({0.0f, 14.0f}, {size.x, 24.0f}), {Size::CAPTION, Palette::INK});
    // Covers the frame and the icon of a received day; LoginBonusItem::Initialize switches it on.
    auto* got = Box(*cell, "Get", Stretch(), Palette::VEIL);
    Label(*got, "Label", BottomCentre({0.0f, size.y / 2.0f}, {size.x, 30.0f}), {Size::LINE, Palette::PINK},
          "済");
    got->SetActive(false);
    item->_getObj = got;
    // The name must stay "Stamp", the path the tracks of CellAnimator use. Added after the veil,
    // it is drawn over it.
    auto* stamp = Box(*cell, "Stamp", Centre({0.0f, 0.0f}, {size.x - 10.0f, size.x - 10.0f}), Palette::ALERT);
    Label(*stamp, "Label", WHOLE, {Size::BODY, Palette::WHITE}, "GET");
    item->_stampImage = stamp->GetComponent<Engine::Image>();
    stamp->SetActive(false);
    cell->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(CellAnimator());
    cell->AddComponent<AnimationController>();
    cell->SetActive(false);
    return item;
}

// The popup body: the reward's icon, its quantity and the wording naming it.
GameObject* BuildPopupBody(GameObject& parent) {
    // This place matters only to the template, since LoginBonusPopup::Open centres the copy.
    auto* body =
        Box(parent, "LoginBonusPopup", BottomLeft({568.0f, 320.0f}, {700.0f, 240.0f}), Palette::CLEAR);
    auto* view = body->AddComponent<LoginBonusPopup>();
    view->_itemImage = Picture(*body, "Icon", Centre({0.0f, 40.0f}, {120.0f, 120.0f}), Palette::MIST)
                           ->GetComponent<Engine::Image>();
    view->_itemNumber = Label(*body, "Number", Centre({110.0f, 0.0f}, {120.0f, 40.0f}),
                              {Size::NUMBER, Palette::INK, Engine::TextAnchor::MiddleLeft});
    // The wording must contain LoginBonusPopup::NAME_PLACEHOLDER, or the reward's name would not
    // appear.
    view->_itemName = Label(*body, "Name", Centre({0.0f, -70.0f}, {660.0f, 40.0f}),
                            {Size::LINE, Palette::INK}, "[:name:]を受け取りました");
    body->SetActive(false);
    return body;
}

// A panel over the whole page, hidden until the queue shows it.
GameObject* PanelRoot(GameObject& root, const std::string& name) {
    auto* panel = Rect(root, name, Stretch());
    panel->SetActive(false);
    return panel;
}

// The themed board the daily and beginner panels share: background, frame, logo, day list with
// its overlay, balloon and tap prompt.
void BuildBoard(GameObject& panel, LoginBonusBoard& board, Vector2 boardCentre, float boardWidth) {
    // Created first, so everything else on the panel is drawn over it; the character groups later
    // slip in right after it at index 1.
    board._backgroundImage =
        Picture(panel, "Background", Stretch(), Palette::PALE)->GetComponent<Engine::Image>();
    board._frameImage = Picture(panel, "Frame", BottomLeft(boardCentre, {boardWidth, 300.0f}), Palette::PANEL)
                            ->GetComponent<Engine::Image>();
    auto* logo = Picture(panel, "Logo", BottomLeft({boardCentre.x, 570.0f}, {440.0f, 84.0f}), Palette::PINK);
    Group(*logo);
    Label(*logo, "Label", WHOLE, {Size::LARGE, Palette::WHITE}, "ログインボーナス");
    board._logoObj = logo;
    board._logoImage = logo->GetComponent<Engine::Image>();

    // The list lies 40 above the centre of the frame and is 20 narrower, which leaves 10 free on
    // each side.
    auto* list = Rect(panel, "ItemList",
                      BottomLeft({boardCentre.x, boardCentre.y + 40.0f}, {boardWidth - 20.0f, BOARD_CELL.y}));
    Group(*list);
    Row(*list, BOARD_SPACING);
    board._itemListObj = list;
    auto* mask = Rect(*list, "Mask", Stretch());
    // Without this the row would place the mask like one more day cell; ignored by the layout, it
    // keeps stretching over the whole list.
    mask->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    mask->SetActive(false);
    board._maskObj = mask;
    // The template cell hangs on the panel and not in the list, so the list starts with nothing
    // but its mask.
    board._itemOjb = BuildCell(panel, BOARD_CELL);

    auto* balloon = Picture(panel, "MessageBox", BottomLeft({boardCentre.x, 96.0f}, {boardWidth, 150.0f}),
                            Palette::WHITE);
    Group(*balloon);
    board._messageBox = balloon;
    board._balloonImage = balloon->GetComponent<Engine::Image>();
    board._messageText = Label(*balloon, "Message", Stretch({-40.0f, -24.0f}),
                               {Size::LINE, Palette::INK_DARK, Engine::TextAnchor::MiddleLeft});
    // Comes after the balloon, so the prompt is drawn over the other parts of the board.
    auto* tap = Box(panel, "Tap", BottomRight({-110.0f, 34.0f}, {190.0f, 40.0f}), Palette::PINK);
    Label(*tap, "Label", WHOLE, {Size::BUTTON, Palette::WHITE}, "TAP");
    Group(*tap);
    board._tapObj = tap;
}

// A character picture in its group, named so a screenshot shows which one is where.
GameObject* Member(GameObject& panel, const std::string& name, const Place& place,
                   Engine::ObjectRef<Engine::Image>& image) {
    // The group is returned for placing and fading as a whole, while the picture inside, whose
    // sprite is replaced, goes out through `image`.
    auto* group = Rect(panel, name, place);
    Group(*group);
    auto* picture = Picture(*group, "Picture", Stretch(), Palette::LILAC);
    Label(*picture, "Label", WHOLE, {Size::BODY, Palette::WHITE}, name);
    image = picture->GetComponent<Engine::Image>();
    return group;
}

void BuildDaily(GameObject& root, LoginBonusController& page) {
    auto* panel = PanelRoot(root, "DailyLoginBonus");
    auto* daily = panel->AddComponent<DailyLoginBonus>();
    // Places give the centre of an element: this frame covers 400 to 1040 across, and the
    // character at 210, 340 wide, covers 40 to 380 beside it.
    BuildBoard(*panel, *daily, {720.0f, 300.0f}, 640.0f);
    daily->_memberObj =
        Member(*panel, "Member", BottomLeft({210.0f, 300.0f}, {340.0f, 560.0f}), daily->_memberImage);
    // The background has index 0, so the character moves to 1 and the frame after it: over the
    // background, below the board.
    daily->_memberObj->GetTransform()->SetSiblingIndex(1);
    page._dailyBonus = panel;
}

void BuildBeginner(GameObject& root, LoginBonusController& page) {
    auto* panel = PanelRoot(root, "BeginnerLoginBonus");
    auto* beginner = panel->AddComponent<BeginnerLoginBonus>();
    // The frame covers 268 to 868, between the left character (5 to 255) and the right one (881 to
    // 1131).
    BuildBoard(*panel, *beginner, {568.0f, 300.0f}, 600.0f);
    beginner->_memberLeft = Member(*panel, "MemberLeft", BottomLeft({130.0f, 300.0f}, {250.0f, 520.0f}),
                                   beginner->_memberLeftImage);
    beginner->_memberRight = Member(*panel, "MemberRight", BottomLeft({1006.0f, 300.0f}, {250.0f, 520.0f}),
                                    beginner->_memberRightImage);
    // Fills the same rectangle as MemberRight, with two pictures in place of one.
    auto* duo = Rect(*panel, "MemberRightDuo", BottomLeft({1006.0f, 300.0f}, {250.0f, 520.0f}));
    Group(*duo);
    // The halves cover 2 to 122 and 128 to 248 of the group's 250, with a gap of 6 between them.
    auto* duoLeft = Picture(*duo, "Left", BottomLeft({62.0f, 240.0f}, {120.0f, 480.0f}), Palette::LILAC);
    Label(*duoLeft, "Label", WHOLE, {Size::SMALL, Palette::WHITE}, "DuoLeft");
    auto* duoRight = Picture(*duo, "Right", BottomLeft({188.0f, 240.0f}, {120.0f, 480.0f}), Palette::MIST);
    Label(*duoRight, "Label", WHOLE, {Size::SMALL, Palette::INK}, "DuoRight");
    beginner->_memberRightDuo = duo;
    beginner->_memberRightDuoLeftImage = duoLeft->GetComponent<Engine::Image>();
    beginner->_memberRightDuoRightImage = duoRight->GetComponent<Engine::Image>();
    // Each group put at index 1 pushes the earlier ones up, so the order ends as background, duo,
    // right, left, frame. The background has to be there first.
    for (auto* group : {beginner->_memberLeft.Get(), beginner->_memberRight.Get(), duo})
        group->GetTransform()->SetSiblingIndex(1);
    page._beginnerBonus = panel;
}

void BuildEvent(GameObject& root, LoginBonusController& page) {
    auto* panel = PanelRoot(root, "EventLoginBonus");
    auto* event = panel->AddComponent<EventLoginBonus>();
    event->_backgroundImage =
        Picture(*panel, "Background", Stretch(), Palette::PALE)->GetComponent<Engine::Image>();
    event->_frameImage =
        Picture(*panel, "Frame", BottomLeft({568.0f, 330.0f}, {1040.0f, 300.0f}), Palette::PANEL)
            ->GetComponent<Engine::Image>();
    auto* logo = Picture(*panel, "Logo", BottomLeft({568.0f, 570.0f}, {480.0f, 84.0f}), Palette::PINK);
    Label(*logo, "Label", WHOLE, {Size::LARGE, Palette::WHITE}, "期間限定ログインボーナス");
    event->_logoObj = logo;
    event->_logoImage = logo->GetComponent<Engine::Image>();
    event->_periodText =
        Label(*panel, "Period", BottomLeft({568.0f, 505.0f}, {600.0f, 36.0f}), {Size::LINE, Palette::INK});

    auto* window = Rect(*panel, "Window", BottomLeft({568.0f, 330.0f}, {1000.0f, 200.0f}));
    // Cuts off the part of the strip outside the window, which covers 68 to 1068 of the page, so
    // the strip can be longer than what is seen.
    window->AddComponent<Engine::RectMask2D>();
    // Anchored at the window's left edge, so STRIP_LEFT is the distance from there to the first
    // cell. Nineteen cells with their gaps take 19 * 110 + 18 * 14 = 2342 of the 2400; a twentieth
    // would go past it.
    auto* strip =
        Rect(*window, "ItemList",
             {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {STRIP_LEFT, 0.0f}, {2400.0f, STRIP_CELL.y}});
    auto* row = Row(*strip, STRIP_SPACING);
    // Cells start at the strip's left end, so the first one lies in today's slot as built. Moving
    // the strip left by 124 brings the second one there, and by 248 the third.
    row->childAlignment = Engine::TextAnchor::MiddleLeft;
    event->_itemListObj = strip;
    event->_itemOjb = BuildCell(*panel, STRIP_CELL);
    // Today's slot, marked above and below.
    const float slot = 568.0f - 500.0f + STRIP_LEFT + STRIP_CELL.x / 2.0f;
    // The slot's centre is 68 for the window's edge, plus 144, plus half a cell of 55: 267. The
    // markers belong to the panel and not to the strip, so they stay put when the strip moves.
    // They lie 88 above and below its centre line at 330, 12 clear of the cells.
    event->_markerImage1 =
        Picture(*panel, "Marker1", BottomLeft({slot, 418.0f}, {STRIP_CELL.x, 12.0f}), Palette::ORANGE)
            ->GetComponent<Engine::Image>();
    event->_markerImage2 =
        Picture(*panel, "Marker2", BottomLeft({slot, 242.0f}, {STRIP_CELL.x, 12.0f}), Palette::ORANGE)
            ->GetComponent<Engine::Image>();

    auto* pickup = Box(*panel, "Pickup", BottomLeft({568.0f, 110.0f}, {620.0f, 100.0f}), Palette::WHITE);
    event->_pickupObj = pickup;
    event->_pickupImage = pickup->GetComponent<Engine::Image>();
    // Icon, number and text stand side by side at 20 to 100, 100 to 180 and 180 to 600 of the 620
    // wide box.
    event->_pickupItemImage =
        Picture(*pickup, "Icon", BottomLeft({60.0f, 50.0f}, {80.0f, 80.0f}), Palette::MIST)
            ->GetComponent<Engine::Image>();
    event->_pickupNumber = Label(*pickup, "Number", BottomLeft({140.0f, 50.0f}, {80.0f, 40.0f}),
                                 {Size::NUMBER, Palette::INK, Engine::TextAnchor::MiddleLeft});
    event->_pickupText =
        Label(*pickup, "Text", BottomLeft({390.0f, 50.0f}, {420.0f, 60.0f}),
              {Size::LINE, Palette::PINK, Engine::TextAnchor::MiddleLeft}, "[:day:]日目はピックアップ報酬！");
    event->_completePopup = BuildPopupBody(*panel);
    page._eventBonus = panel;
}

// The birthday panel's own animation: the four expressions one after another, the reward
// revealed, then the happy face stays.
std::shared_ptr<Engine::AnimatorController> BirthdayAnimator() {
    // These paths start at the panel that carries the animator and must match the objects
    // BuildBirthday creates under "Faces".
    constexpr const char* FACES[] = {"Faces/Nomal", "Faces/Surprise", "Faces/Shy", "Faces/Happy"};
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "BirthdayLoginBonus";
    auto& layer = controller->AddLayer("Base");
    auto& play = layer.AddState("Play", 3.2f);
    for (int i = 0; i < 4; ++i) {
        const float from = 0.2f * static_cast<float>(i);
        // Face i comes on at 0.2 * i and goes off 0.2 later: the second has off at 0, on at 0.2,
        // off at 0.4. The key at 0 hides the faces whose turn has not come, as all four are built
        // active in the same place.
        std::vector<Engine::TrackKey<bool>> keys{{0.0f, false}, {from, true}};
        // The last face gets no closing key and stays on from 0.6.
        if (i < 3) keys.push_back({from + 0.2f, false});
        play.AddTrack(AnimationTrack::Active(FACES[i], std::move(keys)));
    }
    play.AddTrack(AnimationTrack::Scale("Name", {{0.0f, {0.0f, 0.0f, 1.0f}}, {0.2f, {1.0f, 1.0f, 1.0f}}}));
    // 0.6 is the moment the happy face comes on; the item event follows just after it, so the two
    // reach the panel in this order.
    play.AddEvent(0.6f, BirthdayLoginBonus::STAMP_EVENT);
    play.AddEvent(0.65f, BirthdayLoginBonus::ITEM_EVENT);
    play.AddTransition("Stay").ExitTime(1.0f);
    // Keeps the happy face on after Play has ended; the other three already had their closing keys
    // there.
    layer.AddState("Stay", 1.0f, true).AddTrack(AnimationTrack::Active("Faces/Happy", {{0.0f, true}}));
    layer.defaultState = "Play";
    return controller;
}

void BuildBirthday(GameObject& root, LoginBonusController& page) {
    auto* panel = PanelRoot(root, "BirthdayLoginBonus");
    auto* birthday = panel->AddComponent<BirthdayLoginBonus>();
    birthday->_background =
        Picture(*panel, "Background", Stretch(), Palette::PALE)->GetComponent<Engine::Image>();
    auto* faces = Rect(*panel, "Faces", BottomLeft({300.0f, 320.0f}, {380.0f, 600.0f}));
    // Pairs each object name with the field that keeps its picture. A name changed here has to
    // change in BirthdayAnimator too.
    const std::pair<const char*, Engine::ObjectRef<Engine::Image> BirthdayLoginBonus::*> FACES[] = {
        {"Nomal", &BirthdayLoginBonus::_nomal},
        {"Surprise", &BirthdayLoginBonus::_surprise},
        {"Shy", &BirthdayLoginBonus::_shy},
        {"Happy", &BirthdayLoginBonus::_happy}};
    for (const auto& [name, field] : FACES) {
        auto* face = Picture(*faces, name, Stretch(), Palette::LILAC);
        Label(*face, "Label", WHOLE, {Size::BODY, Palette::WHITE}, name);
        birthday->*field = face->GetComponent<Engine::Image>();
    }
    birthday->_logoBack =
        Box(*panel, "LogoBack", BottomLeft({780.0f, 540.0f}, {560.0f, 120.0f}), Palette::PINK)
            ->GetComponent<Engine::Image>();
    Label(*birthday->_logoBack->GetGameObject(), "Label", WHOLE, {Size::LARGE, Palette::WHITE},
          "Happy Birthday!");
    // BirthdayAnimator scales this object up from nothing by its name.
    birthday->_name = Picture(*panel, "Name", BottomLeft({780.0f, 450.0f}, {360.0f, 56.0f}), Palette::GOLD)
                          ->GetComponent<Engine::Image>();
    auto* balloon = Box(*panel, "Balloon", BottomLeft({780.0f, 300.0f}, {600.0f, 150.0f}), Palette::WHITE);
    birthday->_message = Label(*balloon, "Message", Stretch({-40.0f, -24.0f}),
                               {Size::LINE, Palette::INK_DARK, Engine::TextAnchor::MiddleLeft});
    // An empty place of 200 by 160, large enough for a strip cell of 110 by 140.
    auto* icon = Rect(*panel, "IconRect", BottomLeft({760.0f, 140.0f}, {200.0f, 160.0f}));
    birthday->_iconRect = icon->GetTransform()->AsRect();
    birthday->_itemObj = BuildCell(*panel, STRIP_CELL);
    birthday->_completePopup = BuildPopupBody(*panel);
    // Added last, so no other part of the panel is drawn over the button.
    birthday->_skipButton =
        Button(*panel, "SkipButton", TopRight({-90.0f, -40.0f}, {150.0f, 50.0f}), Palette::INK, "スキップ");
    // It sits on the panel itself, so "Name" and "Faces/..." are looked up among the panel's own
    // children.
    panel->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(BirthdayAnimator());
    birthday->_animationController = panel->AddComponent<AnimationController>();
    page._birthdayBonus = panel;
}

}  // namespace

void BuildLoginBonus(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    // Has to exist before the builders run, as each stores its panel in one of its fields.
    auto* page = root.AddComponent<LoginBonusController>();
    // The order of these calls does not decide the order of showing, which CreateQueue sets.
    BuildDaily(root, *page);
    BuildEvent(root, *page);
    BuildBeginner(root, *page);
    BuildBirthday(root, *page);
}

void RegisterLoginBonusTemplate() {
    // Hands over the builder itself; nothing of the page is built by this call.
    Engine::Templates::Register(std::string(LOGIN_BONUS_TEMPLATE), BuildLoginBonus);
}

}  // namespace Page::LoginBonus
