/*
 * Builds the object trees and animator controllers of the story player and registers them as
 * templates. BuildStoryRoot puts the controllers on the root, lists them in play order and then
 * calls the other builders, which create the visible parts and store them in the controllers'
 * fields. Later siblings draw over earlier ones, so the order of those calls is also the layering.
 * Animation tracks find their targets by child name, so names given to Box and Rect must match the
 * tracks. Taps bound here go to StoryRoot, except the title card's, which go to its own
 * controller.
 */
#include "pages/story/StoryTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "Animation/AnimationTrack.h"
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/ContentSizeFitter.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/ScrollRect.h"
#include "UI/Scrollbar.h"
#include "UI/Text.h"
#include "UI/VerticalLayoutGroup.h"
#include "pages/story/StoryTopController.h"
#include "story/AppliSkipTargetController.h"
#include "story/BackgroundController.h"
#include "story/EffectController.h"
#include "story/EffectControllerHelper.h"
#include "story/FrontImage.h"
#include "story/FrontImageController.h"
#include "story/Member.h"
#include "story/MemberController.h"
#include "story/MemberEffectController.h"
#include "story/MenuHandler.h"
#include "story/MessageController.h"
#include "story/SEController.h"
#include "story/StoryChoice.h"
#include "story/StoryChoiceController.h"
#include "story/StoryLogText.h"
#include "story/StoryResourcePathController.h"
#include "story/StoryRoot.h"
#include "story/StoryTitleAnimation.h"
#include "story/TitleController.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/page/PageKit.h"

namespace Page::Story {
namespace {

using Engine::AnimationTrack;
using Engine::AnimatorConditionMode;
using Engine::AnimatorControllerParameterType;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Zelvin::Game::Story::AppliSkipTargetController;
using Zelvin::Game::Story::StoryLogText;
using Zelvin::Game::Story::StoryResourcePathController;
using Zelvin::Game::Story::StoryRoot;
using Zelvin::Game::Story::StoryTitleAnimation;
using namespace Zelvin::Game::Story::Default;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// The layout's full size; cards and cut-ins use its width to wait or leave just outside the view.
constexpr Vector2 SCREEN{1136.0f, 640.0f};
constexpr Vector2 MEMBER_SIZE{340.0f, 510.0f};
// The five slots from the left edge to the right edge, their feet on the message box.
constexpr float MEMBER_X[] = {150.0f, 359.0f, 568.0f, 777.0f, 986.0f};
// The centre of a slot. With a height of 510 its lower edge is at 75, below the message box's top
// edge at 180, and the box, built later, covers that part.
constexpr float MEMBER_Y = 330.0f;
constexpr Vector2 MENU_BUTTON{112.0f, 48.0f};
// The message box's centre, 95 above the bottom: its local y from the screen's centre.
constexpr float BOX_BOTTOM = 95.0f;
// Comes to 95 - 320 = -225. The shake's track writes positions measured from the centre, while the
// box is placed from the bottom edge, so both must derive from BOX_BOTTOM.
constexpr float BOX_Y = BOX_BOTTOM - SCREEN.y / 2.0f;

// A full-screen tap area: a clear button without press look.
ButtonBase* TapArea(GameObject& parent, const std::string& name) {
    auto* button = Button(parent, name, Stretch(), Palette::CLEAR, {});
    button->animationParam = ButtonBase::animationList::none;
    return button;
}

// One motion per show number: 0 and 14 keep the message box, the others move the picture.
std::shared_ptr<Engine::AnimatorController> MemberAnimator() {
    // One state per motion, each entered from any state when the motion parameter equals its
    // number. A number that is not in the table matches no transition.
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddParameter(Member::MOTION_PARAMETER, AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base");
    // Left at once for the row's motion; a number without motion ends here after its second.
    layer.AddState("Entry", 1.0f);
    // Key times run from 0 to 1 as shares of the length, so a motion can be made longer without
    // changing its keys.
    struct Motion {
        int idx;
        const char* name;
        float length;
        std::vector<Engine::TrackKey<Vector3>> keys;
    };
    // Positions are offsets of the picture inside its slot. Each motion ends at zero, so the
    // picture is back in place whichever motion comes next.
    const Motion motions[] = {
        {0, "Appear", 0.05f, {{0.0f, {0.0f, 0.0f, 0.0f}}, {1.0f, {0.0f, 0.0f, 0.0f}}}},
        {1, "FadeIn", 0.3f, {{0.0f, {0.0f, -40.0f, 0.0f}}, {1.0f, {0.0f, 0.0f, 0.0f}}}},
        {2,
         "Jump",
         0.4f,
         {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.5f, {0.0f, 40.0f, 0.0f}}, {1.0f, {0.0f, 0.0f, 0.0f}}}},
        {3,
         "Shake",
         0.4f,
         {{0.0f, {0.0f, 0.0f, 0.0f}},
          {0.25f, {-16.0f, 0.0f, 0.0f}},
          {0.75f, {16.0f, 0.0f, 0.0f}},
          {1.0f, {0.0f, 0.0f, 0.0f}}}},
        {14, "Stay", 0.05f, {{0.0f, {0.0f, 0.0f, 0.0f}}, {1.0f, {0.0f, 0.0f, 0.0f}}}},
    };
    for (const auto& motion : motions) {
        // "Picture" is the child that BuildMembers creates below the animated slot; the two names
        // must stay the same.
        layer.AddState(motion.name, motion.length).AddTrack(AnimationTrack::Position("Picture", motion.keys));
        auto& to = layer.AddAnyStateTransition(motion.name);
        to.When(AnimatorConditionMode::Equals, Member::MOTION_PARAMETER, static_cast<float>(motion.idx));
        // The parameter keeps its number after the motion has begun, so the condition stays true.
        // Without this the motion would be entered again and again and never play out.
        to.canTransitionToSelf = false;
    }
    return controller;
}

// The character effects by number: 1 a mark over the head, 2 a shine that pulses.
std::shared_ptr<Engine::AnimatorController> MemberEffectAnimator() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddParameter(Member::MOTION_PARAMETER, AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base");
    // Each state sets both Mark and Shine on or off. If one left the other out, the sprite of the
    // previous effect could stay visible after a change.
    layer.AddState("None", 1.0f, true)
        .AddTrack(AnimationTrack::Active("Mark", {{0.0f, false}}))
        .AddTrack(AnimationTrack::Active("Shine", {{0.0f, false}}));
    // Loops, with the mark rising 10 and coming back once in each round.
    layer.AddState("Mark", 0.6f, true)
        .AddTrack(AnimationTrack::Active("Mark", {{0.0f, true}}))
        .AddTrack(AnimationTrack::Active("Shine", {{0.0f, false}}))
        .AddTrack(AnimationTrack::Position(
            "Mark", {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.5f, {0.0f, 10.0f, 0.0f}}, {1.0f, {0.0f, 0.0f, 0.0f}}}));
    // Loops between 0.8 and 1.2 of the shine's size, starting and ending at 0.8 so that the rounds
    // join without a jump.
    layer.AddState("Shine", 0.8f, true)
        .AddTrack(AnimationTrack::Active("Mark", {{0.0f, false}}))
        .AddTrack(AnimationTrack::Active("Shine", {{0.0f, true}}))
        .AddTrack(AnimationTrack::Scale(
            "Shine", {{0.0f, {0.8f, 0.8f, 1.0f}}, {0.5f, {1.2f, 1.2f, 1.0f}}, {1.0f, {0.8f, 0.8f, 1.0f}}}));
    // Number 0 leads back to the state that hides both, which is how a running effect is ended.
    const std::pair<int, const char*> effects[] = {{0, "None"}, {1, "Mark"}, {2, "Shine"}};
    for (const auto& [idx, name] : effects) {
        auto& to = layer.AddAnyStateTransition(name);
        to.When(AnimatorConditionMode::Equals, Member::MOTION_PARAMETER, static_cast<float>(idx));
        to.canTransitionToSelf = false;
    }
    return controller;
}

// Creates the five character slots and appends them to the controller's list from the left edge to
// the right edge, so a slot's index in that list is its position on screen.
void BuildMembers(GameObject& stage, AppMemberController& members) {
    // The two controllers are built once and shared by the slots; what each slot is playing is
    // kept in its own Animator.
    auto animator = MemberAnimator();
    auto effectAnimator = MemberEffectAnimator();
    const char* names[] = {"LeftEdge", "Left", "Center", "Right", "RightEdge"};
    // The 5 has to match both the names and MEMBER_X; a new slot needs an entry in each.
    for (int i = 0; i < 5; ++i) {
        auto* slot =
            Rect(stage, std::string("Member") + names[i], BottomLeft({MEMBER_X[i], MEMBER_Y}, MEMBER_SIZE));
        auto* member = slot->AddComponent<AppMember>();
        // The picture is a child of the slot, so motions move the picture alone while the slot and
        // its effect anchors stay where they are.
        auto* picture = Box(*slot, "Picture", Stretch(), Palette::WHITE);
        member->image = picture->GetComponent<Engine::Image>();
        // The picture does not catch taps, so characters cannot get in the way of the areas made
        // for tapping.
        member->image->raycastTarget = false;
        member->MemberParent = slot;
        auto* slotAnimator = slot->AddComponent<Engine::Animator>();
        slotAnimator->SetRuntimeAnimatorController(animator);
        member->animator = slotAnimator;
        // An x of 170 is half the slot's width of 340, so both anchors lie on its middle line, 40
        // and 200 below the top edge.
        auto* head = Rect(*slot, "AnchorHead", TopLeft({170.0f, -40.0f}, {10.0f, 10.0f}));
        auto* chest = Rect(*slot, "AnchorChest", TopLeft({170.0f, -200.0f}, {10.0f, 10.0f}));
        // The order counts: index 0 is the head and index 1 the chest.
        member->effectAnimRootList = {head->GetTransform(), chest->GetTransform()};
        // Built under the head anchor, so that is where an effect starts out.
        auto* effect = Rect(*head, "Effect", Centre({0.0f, 0.0f}, {80.0f, 80.0f}));
        auto* mark = Box(*effect, "Mark", Centre({0.0f, 0.0f}, {48.0f, 48.0f}), Palette::PINK);
        Label(*mark, "Text", Stretch(), {Size::LARGE, Palette::WHITE}, "！");
        Box(*effect, "Shine", Centre({0.0f, 0.0f}, {80.0f, 80.0f}), Palette::VEIL);
        // The animator sits on Effect, because the tracks look for Mark and Shine directly below
        // the object that carries it.
        auto* effectAnim = effect->AddComponent<Engine::Animator>();
        effectAnim->SetRuntimeAnimatorController(effectAnimator);
        member->effectAnim = effectAnim;
        // The index in this list is the loop's i, so appending in another order would swap the
        // positions.
        members._members.emplace_back(member);
    }
}

// A colour of the palette at another opacity.
Engine::Color Faded(Engine::Color color, float alpha) {
    // The colour came in by value, so the palette's own entry is not changed.
    color.a = alpha;
    return color;
}

// Creates two pictures, each followed by its own filter, so a filter tints the picture just before
// it. The front pair covers the back pair.
void BuildBackground(GameObject& root, AppBackgroundController& background) {
    // White layers: the picture shows in its own colours; an empty filter layer is transparent.
    auto layer = [&root](const char* name, Engine::Color color) {
        auto* image = Box(root, name, Stretch(), color)->GetComponent<Engine::Image>();
        // None of the four layers takes taps, though each fills the screen.
        image->raycastTarget = false;
        return image;
    };
    background._backImage = layer("BackgroundBack", Palette::WHITE);
    background._backFilter = layer("BackgroundBackFilter", Faded(Palette::WHITE, 0.0f));
    background._frontImage = layer("BackgroundFront", Palette::WHITE);
    background._frontFilter = layer("BackgroundFrontFilter", Faded(Palette::WHITE, 0.0f));
    // Filter 0 is none; 1 evening, 2 night, 3 memory: see-through tints over the picture.
    background._filterList = {nullptr, FlatSprite(Faded(Palette::ORANGE, 0.3f), "filter_evening"),
                              FlatSprite(Faded(Palette::INK_DARK, 0.5f), "filter_night"),
                              FlatSprite(Faded(Palette::MIST, 0.4f), "filter_memory")};
}

// The message box: name plate, the typed line, the next and auto marks, and its shake.
GameObject* BuildMessage(GameObject& root, StoryRoot& story, AppMessageController& message) {
    // The area fills the screen and holds both the tap surface and the box, so hiding this one
    // object removes the whole message part.
    auto* area = Rect(root, "MessageArea", Stretch());
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddParameter(MessageController::SHAKE_TRIGGER, AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Idle", 1.0f, true);
    // The box swings to -10, 10 and -6 and returns to 0. A position key replaces the whole
    // position, so the height BOX_Y is repeated in each; a zero there would throw the box to the
    // middle of the screen.
    layer.AddState("Vibe", 0.3f)
        .AddTrack(AnimationTrack::Position("Box", {{0.0f, {0.0f, BOX_Y, 0.0f}},
                                                   {0.25f, {-10.0f, BOX_Y, 0.0f}},
                                                   {0.5f, {10.0f, BOX_Y, 0.0f}},
                                                   {0.75f, {-6.0f, BOX_Y, 0.0f}},
                                                   {1.0f, {0.0f, BOX_Y, 0.0f}}}))
        .AddTransition("Idle")
        .ExitTime(1.0f);
    // A trigger and not a number, so each shake has to be asked for anew and the box then falls
    // back to Idle by itself.
    layer.AddAnyStateTransition("Vibe").When(AnimatorConditionMode::If, MessageController::SHAKE_TRIGGER);
    // Placed on the area, from which the track's name "Box" is looked up.
    area->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);

    // Created first and so below the box. The box, the plate and the marks let taps through, which
    // means a tap on the text also moves the story on.
    PageKit::Bind(TapArea(*area, "NextTap"), story, &StoryRoot::OnClickMessageNext);
    auto* box = Box(*area, "Box", BottomLeft({568.0f, BOX_BOTTOM}, {1080.0f, 170.0f}), Palette::PANEL);
    message.boxImage = box->GetComponent<Engine::Image>();
    message.boxImage->raycastTarget = false;
    // The sprite is plain white and the panel colour comes from the image's tint. The default is
    // stored as well, so the controller can return to it after another box picture.
    message.defaultImage = FlatSprite(Palette::WHITE, "story_textbox_default");
    message.boxImage->SetColor(Palette::PANEL);
    message.boxImage->SetSprite(message.defaultImage);
    // A child of the area and not of the box, so the shake leaves it still. It spans 168 to 212 in
    // height and overlaps the box's top edge at 180 by 12.
    auto* plate = Box(*area, "NamePlate", BottomLeft({170.0f, 190.0f}, {260.0f, 44.0f}), Palette::INK_SOFT);
    plate->GetComponent<Engine::Image>()->raycastTarget = false;
    message.namePlate = plate;
    message.defaultNamePlageImage = FlatSprite(Palette::WHITE, "story_nameplate_default");
    message.textName = Label(*plate, "Name", Stretch({-12.0f, 0.0f}), {Size::LINE, Palette::WHITE});
    // Inset from the box, so the text keeps clear of the edges and the marks in the corners.
    message.textLine = Label(*box, "Line", Stretch({-80.0f, -40.0f}),
                             {Size::LINE, Palette::INK, Engine::TextAnchor::UpperLeft});
    message.nextIcon = Box(*box, "NextIcon", BottomRight({-30.0f, 24.0f}, {22.0f, 22.0f}), Palette::PINK);
    message.nextIcon->GetComponent<Engine::Image>()->raycastTarget = false;
    message.autoImage = Box(*box, "AutoImage", TopRight({-50.0f, -18.0f}, {80.0f, 26.0f}), Palette::GOLD);
    message.autoImage->GetComponent<Engine::Image>()->raycastTarget = false;
    Label(*message.autoImage, "Label", Stretch(), {Size::SMALL, Palette::WHITE}, "AUTO");
    // Shared with the story root, so it can reach the message part as a whole.
    story.sharedParts.messageArea = area;
    return area;
}

// The log: every line so far, newest at the bottom; the message controller adds the entries.
void BuildLog(GameObject& root, StoryRoot& story, AppMessageController& message, MenuHandler& menu) {
    // Nearly opaque and covering the screen, so the story stays faintly visible behind the log.
    auto* area = Box(root, "LogArea", Stretch(), Faded(Palette::INK_DARK, 0.92f));
    Label(*area, "Title", TopLeft({120.0f, -36.0f}, {200.0f, 48.0f}), {Size::LARGE, Palette::WHITE}, "ログ");
    PageKit::Bind(
        Button(*area, "CloseLogButton", TopRight({-80.0f, -36.0f}, {120.0f, 48.0f}), Palette::PINK, "閉じる"),
        story, &StoryRoot::OnClickHideLog);
    auto* view = Rect(*area, "Viewport", Stretch({-80.0f, -120.0f}));
    // Shifted down, which leaves more room above the list for the title and the close button than
    // below it.
    view->GetTransform()->AsRect()->SetAnchoredPosition({0.0f, -30.0f});
    // Entries scrolled past the viewport's edge are cut off and do not run over the title.
    view->AddComponent<Engine::RectMask2D>();
    auto* content = Rect(*view, "Content", TopLeft({0.0f, 0.0f}, {0.0f, 0.0f}));
    auto* rect = content->GetTransform()->AsRect();
    // The anchors span the top edge and the pivot is at the top, so the content takes the
    // viewport's width and grows downwards as entries are added.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
    // Entries keep their own height and are not stretched to fill the column; just their width
    // follows the viewport.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    column->childControlWidth = true;
    column->spacing = 8.0f;
    // Sets the content's height from its entries, which is what the scroll range is measured by.
    // Three entries of 64 with gaps of 8 give 208.
    content->AddComponent<Engine::ContentSizeFitter>()->verticalFit =
        Engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->content = rect;
    scroll->viewport = view->GetTransform()->AsRect();
    scroll->horizontal = false;
    // A thin bar at the right shows where in the log the view is; the horizontal one stays hidden.
    auto bar = [&area](const char* name, const Place& place, Engine::Scrollbar::Direction direction) {
        // The track is a child of the log area, not of the viewport, so it neither scrolls nor
        // gets clipped, and it disappears together with the log.
        auto* track = Box(*area, name, place, Faded(Palette::WHITE, 0.15f));
        auto* handle = Box(*track, "Handle", Stretch(), Palette::PINK);
        auto* scrollbar = track->AddComponent<Engine::Scrollbar>();
        scrollbar->handleRect = handle->GetTransform()->AsRect();
        scrollbar->SetDirection(direction);
        return scrollbar;
    };
    // Bottom to top, so the handle is at the top when the log is at its first line.
    scroll->SetVerticalScrollbar(bar("VerticalBar", TopRight({-20.0f, -330.0f}, {8.0f, 500.0f}),
                                     Engine::Scrollbar::Direction::BottomToTop));
    auto* horizontal = bar("HorizontalBar", BottomLeft({568.0f, 8.0f}, {900.0f, 6.0f}),
                           Engine::Scrollbar::Direction::LeftToRight);
    scroll->SetHorizontalScrollbar(horizontal);
    horizontal->GetGameObject()->SetActive(false);

    // The pattern for log entries. It hangs on the area and not in the content, so the column does
    // not count it as a line.
    auto* entry = Rect(*area, "LogText", TopLeft({0.0f, 0.0f}, {976.0f, 64.0f}));
    auto* log = entry->AddComponent<StoryLogText>();
    log->NameText = Label(*entry, "Name", TopLeft({90.0f, -14.0f}, {180.0f, 28.0f}),
                          {Size::BODY, Palette::PINK, Engine::TextAnchor::MiddleLeft});
    log->SerifText = Label(*entry, "Serif", TopLeft({600.0f, -40.0f}, {760.0f, 56.0f}),
                           {Size::BODY, Palette::WHITE, Engine::TextAnchor::UpperLeft});
    // Kept inactive, because it is there to be copied and should not show as an empty line.
    entry->SetActive(false);
    message.logText = log;
    // New entries go under this transform, where the column arranges them.
    message.logTextArea = content->GetTransform();
    // The menu handler gets both the area and the scroll view, as opening the log is its side of
    // the work; the message controller gets the parts for adding lines.
    menu.logArea = area;
    menu.logTextScrollRect = scroll;
    // The log starts closed. This comes last, after the parts below it have been built and
    // connected.
    area->SetActive(false);
}

// The menu: folded to its menu button; "fadein" opens the other buttons, "fadeout" folds them.
std::shared_ptr<Engine::AnimatorController> MenuAnimator() {
    // There are no parameters and no transitions here: the fade states have to be played by the
    // names that MenuHandler defines, and a finished one stays at its last key.
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Folded", 1.0f, true).AddTrack(AnimationTrack::Active("Buttons", {{0.0f, false}}));
    // Switched on at the first key, then slid in from 40 to the right.
    layer.AddState(MenuHandler::FADE_IN, 0.2f)
        .AddTrack(AnimationTrack::Active("Buttons", {{0.0f, true}}))
        .AddTrack(
            AnimationTrack::Position("Buttons", {{0.0f, {40.0f, 0.0f, 0.0f}}, {1.0f, {0.0f, 0.0f, 0.0f}}}));
    // Switched off at the last key and not the first, so the buttons stay visible while they slide
    // away.
    layer.AddState(MenuHandler::FADE_OUT, 0.2f)
        .AddTrack(AnimationTrack::Active("Buttons", {{0.0f, true}, {1.0f, false}}))
        .AddTrack(
            AnimationTrack::Position("Buttons", {{0.0f, {0.0f, 0.0f, 0.0f}}, {1.0f, {40.0f, 0.0f, 0.0f}}}));
    // The menu begins folded, with nothing but the menu button showing.
    layer.defaultState = "Folded";
    return controller;
}

// One row of the menu. The two member pointers say which Menu field receives the button and which
// StoryRoot method its tap calls, so a new button needs a row in MENU and no further code in
// BuildMenu.
struct MenuEntry {
    const char* name;
    const char* label;
    float y;
    Engine::ObjectRef<GameObject> Menu::*field;
    void (StoryRoot::*onClick)();
};

// Rows are 56 apart, the button height of 48 plus a gap of 8, continuing from the menu button at
// -40. The auto and auto stop buttons share one place and one handler, as they are two faces of
// the same switch, so just one of them should be visible.
const MenuEntry MENU[] = {
    {"SkipButton", "スキップ", -96.0f, &Menu::skipButton, &StoryRoot::OnClickSkip},
    {"AutoButton", "オート", -152.0f, &Menu::autoButton, &StoryRoot::OnClickAuto},
    {"AutoStopButton", "オート停止", -152.0f, &Menu::autoStopButton, &StoryRoot::OnClickAuto},
    {"LogButton", "ログ", -208.0f, &Menu::logButton, &StoryRoot::OnClickLog},
    {"HideButton", "非表示", -264.0f, &Menu::hideButton, &StoryRoot::OnClickHide},
};

void BuildMenu(GameObject& root, StoryRoot& story, MenuHandler& handler, AppliSkipTargetController& skip) {
    auto* area = Rect(root, "MenuArea", Stretch());
    // Shared with the story root like the message area, so it can be reached as one object.
    story.sharedParts.menuArea = area;
    auto* back = Button(*area, "BackButton", TopLeft({76.0f, -40.0f}, MENU_BUTTON), Palette::LILAC, "戻る");
    PageKit::Bind(back, story, &StoryRoot::OnClickBack);
    // The skip controller receives the back button, which stays hidden from the start until
    // something switches it on.
    skip.BackButton = back->GetGameObject();
    back->GetGameObject()->SetActive(false);

    auto* menuObject = Rect(*area, "Menu", Stretch());
    // The menu button is created directly under this object and the others under Buttons, so that
    // folding can hide Buttons and leave the menu button.
    auto* menu = menuObject->AddComponent<AppMenu>();
    auto* menuButton =
        Button(*menuObject, "MenuButton", TopRight({-76.0f, -40.0f}, MENU_BUTTON), Palette::PINK, "メニュー");
    PageKit::Bind(menuButton, story, &StoryRoot::OnClickMenu);
    menu->menuButton = menuButton->GetGameObject();
    auto* buttons = Rect(*menuObject, "Buttons", Stretch());
    for (const auto& entry : MENU) {
        auto* button = Button(*buttons, entry.name, TopRight({-76.0f, entry.y}, MENU_BUTTON), Palette::PINK,
                              entry.label);
        PageKit::Bind(button, story, entry.onClick);
        // Stores the button in the field the row names, which is how the handler later finds each
        // one.
        menu->*entry.field = button->GetGameObject();
    }
    // Automatic play is off at the start, so the stop button must not cover the auto button in the
    // same place.
    menu->autoStopButton->SetActive(false);
    // Goes on the Menu object, as the tracks look for "Buttons" directly below it.
    menuObject->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(MenuAnimator());
    handler.menuObj = menu;
}

// One title card per story kind style; the game shows the one of its style index or the default.
void BuildTitle(GameObject& root, AppTitleController& title) {
    auto* card = Box(root, "TitleCard", Stretch(), Palette::WHITE);
    // Parked one screen width, 1136, to the right, so the card is out of view until it is moved
    // in.
    card->GetTransform()->SetLocalPosition({SCREEN.x, 0.0f, 0.0f});
    // This component holds the card's pictures and texts; the band below supplies the four labels
    // it fills.
    auto* animation = card->AddComponent<StoryTitleAnimation>();
    // By story kind: 0 the tutorial's, then main, love, card, kizuna, event.
    animation->ImageList = {
        FlatSprite(Palette::LILAC, "story_title_tutorial"), FlatSprite(Palette::PALE, "story_title_main"),
        FlatSprite(Palette::PINK, "story_title_love"),      FlatSprite(Palette::MIST, "story_title_card"),
        FlatSprite(Palette::GOLD, "story_title_kizuna"),    FlatSprite(Palette::ORANGE, "story_title_event")};
    auto* band = Box(*card, "Band", Centre({0.0f, 0.0f}, {1136.0f, 220.0f}), Palette::PANEL);
    animation->TitleText =
        Label(*band, "TitleText", Centre({0.0f, -20.0f}, {900.0f, 60.0f}), {Size::LARGE, Palette::INK});
    animation->StoryType =
        Label(*band, "StoryType", Centre({0.0f, 60.0f}, {600.0f, 36.0f}), {Size::BODY, Palette::PINK});
    animation->StoryId =
        Label(*band, "StoryId", Centre({-120.0f, -80.0f}, {200.0f, 36.0f}), {Size::BODY, Palette::INK});
    animation->ChapterId =
        Label(*band, "ChapterId", Centre({120.0f, -80.0f}, {200.0f, 36.0f}), {Size::BODY, Palette::INK});
    Label(*card, "TapHint", BottomCentre({0.0f, 60.0f}, {400.0f, 30.0f}), {Size::CAPTION, Palette::HINT},
          "タップで始まります");
    // Created after the band and the hint, so it lies over them and a tap anywhere on the card
    // counts.
    PageKit::Bind(TapArea(*card, "TapArea"), title, &AppTitleController::ClickNext);
    // There is one card, at index 0, and the default style points to it. The default must stay a
    // valid index if the list changes.
    title.titleObjs = {card};
    title.defaultStoryType = 0;
}

// Prepares a column for the choices and one pattern button; the controller receives both, along
// with the panel that holds them.
void BuildChoices(GameObject& root, AppStoryChoiceController& choices) {
    auto* panel = Rect(root, "SelectRoot", Stretch());
    auto* group = Rect(*panel, "ChoiceGroup", Centre({0.0f, 60.0f}, {640.0f, 260.0f}));
    auto* column = group->AddComponent<Engine::VerticalLayoutGroup>();
    // Choices keep their height of 64 with 16 between them: three take 224 and fit the group's
    // 260.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    column->spacing = 16.0f;
    // Placed on the panel and not in the group, so the column leaves no room for the pattern
    // itself.
    auto* button = Button(*panel, "ChoiceTemplate", Centre({0.0f, 0.0f}, {600.0f, 64.0f}), Palette::WHITE, {},
                          {Size::LINE, Palette::INK});
    auto* choice = button->GetGameObject()->AddComponent<AppStoryChoice>();
    choice->choiceBtn = button;
    // Button has already made a text even though no label was given, so it is found among the
    // children; true also finds it while inactive.
    choice->choiceStr = button->GetGameObject()->GetComponentInChildren<Engine::Text>(true);
    // The looks a choice can take, picked by index, so their order matters.
    choice->patterns = {FlatSprite(Palette::PINK, "story_choice_0"),
                        FlatSprite(Palette::LILAC, "story_choice_1"),
                        FlatSprite(Palette::ORANGE, "story_choice_2")};
    choices.selectRoot = panel;
    choices.selectPrefab = choice;
    choices.choiceGroup = group->GetTransform();
}

// The front image over everything: its shown object plays "idx" and calls ShowFinish at its end.
void BuildFrontImage(GameObject& root, StoryRoot& story, AppFrontImageController& controller) {
    // The front image's own animator sits on this object, with the mask and the tap surface below
    // it.
    auto* front = Rect(root, "FrontImage", Stretch());
    auto* image = front->AddComponent<AppFrontImage>();
    auto animator = std::make_shared<Engine::AnimatorController>();
    animator->AddParameter(FrontImage::SHOW_PARAMETER, AnimatorControllerParameterType::Int);
    auto& layer = animator->AddLayer("Base");
    // A looping state without an event, so nothing is reported as finished while no number has
    // been set.
    layer.AddState("None", 1.0f, true);
    for (int idx = 1; idx <= 3; ++idx) {
        // The length grows with the number: 0.6, 1.2 and 1.8 seconds.
        auto& state = layer.AddState("Show" + std::to_string(idx), 0.6f * static_cast<float>(idx));
        // Fires at the end of the state whatever its length. Without it the front image would not
        // be told that the show is over.
        state.AddEvent(1.0f, FrontImage::SHOW_FINISH_EVENT);
        auto& to = layer.AddAnyStateTransition(state.name);
        to.When(AnimatorConditionMode::Equals, FrontImage::SHOW_PARAMETER, static_cast<float>(idx));
        // The number stays set during the show, so re-entry is barred; otherwise the state would
        // restart and not reach its event.
        to.canTransitionToSelf = false;
    }
    auto* frontAnimator = front->AddComponent<Engine::Animator>();
    frontAnimator->SetRuntimeAnimatorController(animator);
    image->_animator = frontAnimator;
    image->positionOffset = front->GetTransform();
    // Created before the tap surface, so it lies below it, and it lets taps through as well.
    auto* mask = Box(*front, "DefaultMask", Stretch(), Palette::INK_DARK);
    mask->GetComponent<Engine::Image>()->raycastTarget = false;
    image->_defaultMask = mask;
    auto* next = TapArea(*front, "ToNextMask");
    PageKit::Bind(next, story, &StoryRoot::OnClickFrontImageNext);
    // Handed over as an object, so the front image can switch tapping on and off as a whole.
    image->_toNextMask = next->GetGameObject();
    controller.frontImage = image;
}

// Adds the components first and builds the visible parts second, because the builders write into
// controllers that must already exist.
void BuildStoryRoot(GameObject& root) {
    // Puts the story on an overlay of its own with a fixed sorting order, apart from the page that
    // opens it.
    OverlayRoot(root, STORY_SORTING_ORDER);
    auto* story = root.AddComponent<StoryRoot>();
    story->dtoReplacer.emplace_back(root.AddComponent<StoryResourcePathController>());
    // The controllers in play order: the title card covers the first scene, sounds start with
    // their line.
    auto* skip = root.AddComponent<AppliSkipTargetController>();
    auto* background = root.AddComponent<AppBackgroundController>();
    auto* effects = root.AddComponent<AppEffectController>();
    // The helper is not one of the played controllers; it holds the two effect roots and serves
    // the effect controller.
    auto* helper = root.AddComponent<AppEffectControllerHelper>();
    auto* members = root.AddComponent<AppMemberController>();
    auto* memberEffects = root.AddComponent<AppMemberEffectController>();
    auto* front = root.AddComponent<AppFrontImageController>();
    auto* sound = root.AddComponent<SEController>();
    auto* title = root.AddComponent<AppTitleController>();
    auto* message = root.AddComponent<AppMessageController>();
    auto* choices = root.AddComponent<AppStoryChoiceController>();
    auto* choiceResult = root.AddComponent<StoryChoiceResultController>();
    // This list, and not the order of the AddComponent calls, sets the order in the story root. A
    // new controller has to be added here too, or the root will not know of it.
    for (Zelvin::Game::Story::CustomActionControllerBase* controller :
         std::initializer_list<Zelvin::Game::Story::CustomActionControllerBase*>{
             skip, background, effects, members, memberEffects, front, sound, title, message, choices,
             choiceResult}) {
        story->controllerBases.emplace_back(controller);
    }
    effects->_helper = helper;
    // Character effects work on the slots that the member controller holds, so it needs this link.
    memberEffects->memberController = members;
    auto* handler = root.AddComponent<AppMenuHandler>();
    // The menu handler is registered as an attachment and not among the controllers.
    story->storyAttachment.emplace_back(handler);

    // From here on the order of creation is the layering, from the background at the back to the
    // log at the front.
    BuildBackground(root, *background);
    // Lies between the background and the characters, so effects placed here appear behind them.
    auto* backEffects = Rect(root, "BackEffectRoot", Stretch());
    helper->_backEffectRoot = backEffects->GetTransform();
    BuildMembers(*Rect(root, "Members", Stretch()), *members);
    // Created right after the characters and before the message box, so these effects cover the
    // characters but not the text.
    helper->_frontEffectRoot = Rect(root, "FrontEffectRoot", Stretch())->GetTransform();
    BuildMessage(root, *story, *message);
    // Created after the message area, whose tap surface fills the screen; beneath it the choices
    // could not be tapped.
    BuildChoices(root, *choices);
    BuildMenu(root, *story, *handler, *skip);
    BuildFrontImage(root, *story, *front);
    // Built over the front image, the menu and the message, so the title card hides them while it
    // is in view.
    BuildTitle(root, *title);
    // When the message is hidden, this surface lies over the parts built so far, so a tap anywhere
    // brings the message back and does nothing else.
    auto* mask = TapArea(root, "ShowMessageMask");
    PageKit::Bind(mask, *story, &StoryRoot::OnClickShowFromHide);
    handler->showMessageMask = mask->GetGameObject();
    // Inactive at first, because it would otherwise swallow the taps meant for the parts below.
    mask->GetGameObject()->SetActive(false);
    // Built last, so that the open log covers the rest of the story.
    BuildLog(root, *story, *message, *handler);
}

// The page shows nothing of its own: the player puts the story root over it.
void BuildStoryPage(GameObject& root) {
    UiRoot(root);
    auto* page = root.AddComponent<StoryTopController>();
    // Names the template that RegisterStoryTemplates ties to BuildStoryRoot; the page stores just
    // the name and not the built object.
    page->storyBoard = std::string(STORY_ROOT_TEMPLATE);
}

// A cut-in: slides in, holds while the front image waits, and leaves by its own animation.
void BuildFrontObject(GameObject& root, const std::string& name, Engine::Color color) {
    UiRoot(root);
    auto* band = Box(root, "CutIn", Centre({0.0f, 0.0f}, {1136.0f, 300.0f}), color);
    band->GetComponent<Engine::Image>()->raycastTarget = false;
    Label(*band, "Name", Stretch(), {Size::LARGE, Palette::WHITE}, name);
    auto controller = std::make_shared<Engine::AnimatorController>();
    // The state lasts 2 seconds: the band enters from the left in the first tenth, stands still
    // until nine tenths, leaves to the right and is switched off at the end. There is no
    // transition, so it plays once for each object made.
    controller->AddLayer("Base")
        .AddState("Play", 2.0f)
        .AddTrack(AnimationTrack::Position("CutIn", {{0.0f, {-SCREEN.x, 0.0f, 0.0f}},
                                                     {0.1f, {0.0f, 0.0f, 0.0f}},
                                                     {0.9f, {0.0f, 0.0f, 0.0f}},
                                                     {1.0f, {SCREEN.x, 0.0f, 0.0f}}}))
        .AddTrack(AnimationTrack::Active("CutIn", {{0.0f, true}, {1.0f, false}}));
    // Sits on the root, so the tracks find "CutIn" directly below it.
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
}

// A screen effect: a veil with its name, over or under the characters.
void BuildEffect(GameObject& root, const std::string& name, Engine::Color color) {
    UiRoot(root);
    auto* veil = Box(root, "Veil", Stretch(), color);
    // The veil covers the screen but must not block the taps that move the story on.
    veil->GetComponent<Engine::Image>()->raycastTarget = false;
    Label(*veil, "Name", TopLeft({160.0f, -120.0f}, {300.0f, 30.0f}), {Size::CAPTION, Palette::WHITE}, name);
}

}  // namespace

// Ties template names to builders and builds nothing yet. Cut-ins and effects share one builder
// each and differ in their name and colour.
void RegisterStoryTemplates() {
    Engine::Templates::Register(std::string(STORY_TEMPLATE), BuildStoryPage);
    Engine::Templates::Register(std::string(STORY_ROOT_TEMPLATE), BuildStoryRoot);
    const std::pair<const char*, Engine::Color> fronts[] = {{"cutin_flash", Palette::GOLD},
                                                            {"cutin_memory", Palette::LILAC}};
    for (const auto& [name, color] : fronts) {
        // The key is the common prefix followed by the name, so whoever asks for a front object
        // must join the two in the same way.
        const std::string key = std::string(FRONT_OBJECT_TEMPLATE) + name;
        // The name is copied into the lambda as a string of its own and the colour by value, as
        // the builder runs later, when the loop and its table are gone.
        Engine::Templates::Register(key, [name = std::string(name), color](GameObject& root) {
            BuildFrontObject(root, name, color);
        });
    }
    const std::pair<const char*, Engine::Color> effects[] = {
        {"bgeffectfront1", Palette::VEIL}, {"bgeffectfront2", Palette::VEIL},
        {"bgeffectfront3", Palette::VEIL}, {"bgeffectback1", Palette::VEIL},
        {"bgeffectback2", Palette::VEIL},  {"bgeffectback3", Palette::VEIL}};
    for (const auto& [name, color] : effects) {
        // Built like the front object keys but with the effect prefix. An effect that is not in
        // the table has no template.
        const std::string key = std::string(EFFECT_TEMPLATE) + name;
        Engine::Templates::Register(
            key, [name = std::string(name), color](GameObject& root) { BuildEffect(root, name, color); });
    }
}

}  // namespace Page::Story
