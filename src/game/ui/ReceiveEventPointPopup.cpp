/*
 * Shows the points earned and counts two totals up while the panel's animation waits. SetData must
 * come first, as it stores the numbers, the starting texts and the close action that later steps
 * read; Open then starts the animation. Two timed events each lead to CountUpPaused, which holds
 * the animation, runs a tween and lets the animation go on. AnimationEnd shows the tap target, and
 * a tap reaches Close, which hides the panel and runs the stored action. The builder at the end
 * lays out the template and its animation.
 */
#include "ui/ReceiveEventPointPopup.h"

#include <memory>
#include <string>
#include <utility>

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/UITracks.h"
#include "Core/GameObject.h"
#include "Tween/Tweens.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace {

using QuestType = Zelvin::Game::EnumList::QuestType;
namespace Tween = Platform::Tween;

void Write(const Engine::ObjectRef<Engine::Text>& text, int value, const char* suffix) {
    if (auto* label = text.Get()) label->SetText(std::to_string(value) + suffix);
}

void ShowTapTarget(const Engine::ObjectRef<ButtonBase>& target, bool shown) {
    if (auto* button = target.Get()) button->GetGameObject()->SetActive(shown);
}

}  // namespace

void ReceiveEventPointPopup::Awake() {
    AnimationController::Awake();
    Engine::ObjectRef<ReceiveEventPointPopup> self(this);
    if (auto* button = _clickable.Get()) {
        button->onClick.AddListener([self] {
            if (auto* popup = self.Get()) popup->Close();
        });
    }
    // Without an animator nothing sends the count-up events, so the totals would stay at their
    // starting values.
    auto* animator = GetComponent<Engine::Animator>();
    if (!animator) return;
    // The event names must match those the builder puts on the Open state. Each token is kept so
    // that OnDestroy can take its handler off again.
    _countUpHandlers.tokens.push_back(animator->AddEventHandler(
        TOTAL_ADD_POINT_EVENT,
        [self] {
            if (auto* popup = self.Get()) popup->OnVisibleTotalAddPoint();
        },
        self));
    _countUpHandlers.tokens.push_back(animator->AddEventHandler(
        TOTAL_POSSESSION_POINT_EVENT,
        [self] {
            if (auto* popup = self.Get()) popup->OnVisibleTotalPossessionPoint();
        },
        self));
}

void ReceiveEventPointPopup::OnEnable() {
    // Runs on each activation, so a reused panel cannot be tapped shut until its animation has
    // ended once more.
    ShowTapTarget(_clickable, false);
}

void ReceiveEventPointPopup::OnDestroy() {
    if (auto* button = _clickable.Get()) button->onClick.RemoveAllListeners();
    if (auto* animator = GetComponent<Engine::Animator>()) {
        for (int token : _countUpHandlers.tokens)
            animator->RemoveEventHandler(token);
    }
    _countUpHandlers.tokens.clear();
    Tween::Tweens::Kill(GetGameObject());
    AnimationController::OnDestroy();
}

void ReceiveEventPointPopup::SetData(int baseAddPoint, int specialBonusAddPoint,
                                     int totalPossessionPointBefore, Action closeAction, QuestType type) {
    _totalPossessionPointBefore = totalPossessionPointBefore;
    _closeAction = std::move(closeAction);
    // Both count-ups climb by this sum. With 120 base, 30 bonus and 1000 held it is 150: the
    // totals start at 0pt and 1000 pt and end at 150pt and 1150 pt.
    _totalAddPoint = baseAddPoint + specialBonusAddPoint;
    Write(_baseAddPointText, baseAddPoint, ADD_SUFFIX);
    Write(_specialBonusAddPointText, specialBonusAddPoint, ADD_SUFFIX);
    Write(_totalAddPointText, 0, ADD_SUFFIX);
    Write(_totalPossessionPointText, totalPossessionPointBefore, POSSESSION_SUFFIX);
    SwicthEventType(type);
}

void ReceiveEventPointPopup::Open() {
    AnimationStart(nullptr, false, false);
}

void ReceiveEventPointPopup::Close() {
    // Hiding comes before the action, so an action that shows the panel again is not undone.
    GetGameObject()->SetActive(false);
    // Once only, however often the panel is closed.
    if (auto action = std::exchange(_closeAction, {})) action();
}

void ReceiveEventPointPopup::OnVisibleTotalAddPoint() {
    CountUpPaused(_totalAddPointText, 0, ADD_SUFFIX);
}

void ReceiveEventPointPopup::OnVisibleTotalPossessionPoint() {
    CountUpPaused(_totalPossessionPointText, _totalPossessionPointBefore, POSSESSION_SUFFIX);
}

void ReceiveEventPointPopup::AnimationEnd() {
    ShowTapTarget(_clickable, true);
    AnimationController::AnimationEnd();
}

void ReceiveEventPointPopup::SwicthEventType(QuestType type) {
    // Other quest types leave both images as they were, so a panel used again keeps its last look.
    if (type != QuestType::EVENT && type != QuestType::BIRTHDAY_EVENT) return;
    const std::size_t index = type == QuestType::BIRTHDAY_EVENT ? 1 : 0;
    // A template with fewer looks keeps what it shows.
    if (auto* title = _titleImage.Get(); title && index < _titleImageList.size())
        title->SetSprite(_titleImageList[index]);
    if (auto* background = _backgroundImage.Get(); background && index < _backgroundImageList.size())
        background->SetSprite(_backgroundImageList[index]);
}

Platform::Tween::Sequence ReceiveEventPointPopup::CreateCountUpSequence(
    Engine::ObjectRef<Engine::Text> targetText, int startPoint, int endPoint, const std::string& suffix) {
    (void)endPoint;
    // The tween's getter and setter share this value and still need it after the function has
    // returned, so the two lambdas own it together.
    auto shown = std::make_shared<int>(startPoint);
    auto sequence = Tween::Tweens::NewSequence();
    sequence.Append(Tween::Tweens::To<int>([shown] { return *shown; },
                                           [shown, targetText, suffix](int value) {
                                               *shown = value;
                                               if (auto* text = targetText.Get())
                                                   text->SetText(std::to_string(value) + suffix);
                                           },
                                           startPoint + _totalAddPoint, COUNT_UP_SECONDS));
    // OnDestroy kills tweens by this object; without the target, it could not find a count-up that
    // is still running.
    sequence.SetTarget(GetGameObject());
    return sequence;
}

void ReceiveEventPointPopup::CountUpPaused(const Engine::ObjectRef<Engine::Text>& text, int startPoint,
                                           const char* suffix) {
    // The pause holds the timeline where its event fired, so the second total cannot start before
    // the first has finished.
    AnimationPause(true);
    auto sequence = CreateCountUpSequence(text, startPoint, startPoint + _totalAddPoint, suffix);
    Engine::ObjectRef<ReceiveEventPointPopup> self(this);
    // Appended after the tween, so the animation goes on only once the last number is shown. If
    // the panel is gone by then, nothing is done.
    sequence.AppendCallback([self] {
        if (auto* popup = self.Get()) popup->AnimationPause(false);
    });
}

namespace Components {

ReceiveEventPointPopup* BuildReceiveEventPointPopup(Engine::GameObject& parent) {
    using namespace TemplateParts;
    namespace Size = Palette::TextSize;
    auto* go = Box(parent, "ReceiveEventPointPopup", Stretch(), Palette::DIM);
    go->AddComponent<Engine::CanvasGroup>();
    auto* frame = Box(*go, "Background", Centre({0.0f, 0.0f}, {640.0f, 420.0f}), Palette::POPUP_FRAME);
    // With a centred pivot, x 320 and width 640 fill the frame from edge to edge, and y -32 with
    // height 64 meets its top.
    auto* title = Box(*frame, "Title", TopLeft({320.0f, -32.0f}, {640.0f, 64.0f}), Palette::POPUP_BAR);
    Label(*title, "Caption", Stretch(), {Size::LINE, Palette::WHITE}, "イベントポイント獲得");
    struct Line {
        const char* name;
        const char* caption;
        float y;
        Engine::ObjectRef<Engine::Text> ReceiveEventPointPopup::*field;
    };
    // Each row pairs its object name with the label field it fills. The names of the two total
    // rows also stand in the animation's paths, so a rename must cover both.
    const Line lines[] = {
        {"BaseAddPoint", "獲得ポイント", -105.0f, &ReceiveEventPointPopup::_baseAddPointText},
        {"SpecialBonusAddPoint", "特効ボーナス", -160.0f, &ReceiveEventPointPopup::_specialBonusAddPointText},
        {"TotalAddPoint", "合計獲得ポイント", -225.0f, &ReceiveEventPointPopup::_totalAddPointText},
        {"TotalPossessionPoint", "所持ポイント", -290.0f,
         &ReceiveEventPointPopup::_totalPossessionPointText}};
    // The popup component does not exist yet, so each row waits here with its field until the
    // component is added and its number label can be stored.
    std::vector<std::pair<Engine::GameObject*, Engine::ObjectRef<Engine::Text> ReceiveEventPointPopup::*>>
        made;
    for (const auto& line : lines) {
        auto* row = Rect(*frame, line.name, TopLeft({320.0f, line.y}, {560.0f, 48.0f}));
        Label(*row, "Caption", TopLeft({130.0f, -24.0f}, {260.0f, 48.0f}),
              {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft}, line.caption);
        made.emplace_back(row, line.field);
    }

    auto* clickable = Box(*go, "Clickable", Stretch(), Palette::CLEAR);
    Label(*clickable, "Hint", BottomCentre({0.0f, 150.0f}, {400.0f, 40.0f}), {Size::BODY, Palette::HINT},
          "タップで閉じる");
    auto* tap = clickable->AddComponent<ButtonBase>();
    tap->animationParam = ButtonBase::animationList::none;

    // The rows of the totals appear with their count-ups, the tap hint at the end.
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "ReceiveEventPoint";
    auto& layer = controller->AddLayer("Base");
    // Times are fractions of the 1.5 seconds: the fade-in ends at 0.15 (0.225 s), and the totals
    // appear at 0.35 (0.525 s) and 0.65 (0.975 s). Two count-ups of 0.8 s bring the whole run to
    // about 3.1 s.
    layer.AddState("Open", RECEIVE_EVENT_POINT_SECONDS)
        .AddTrack(
            Engine::UITracks::CanvasGroupAlpha("", Engine::AnimationCurve({{0.0f, 0.0f}, {0.15f, 1.0f}})))
        .AddTrack(Engine::AnimationTrack::Scale("Background",
                                                {{0.0f, {0.8f, 0.8f, 1.0f}}, {0.15f, {1.0f, 1.0f, 1.0f}}}))
        .AddTrack(Engine::AnimationTrack::Active("Background/TotalAddPoint",
                                                 {{0.0f, false}, {RECEIVE_EVENT_POINT_TOTAL_AT, true}}))
        .AddTrack(Engine::AnimationTrack::Active("Background/TotalPossessionPoint",
                                                 {{0.0f, false}, {RECEIVE_EVENT_POINT_POSSESSION_AT, true}}))
        .AddEvent(RECEIVE_EVENT_POINT_TOTAL_AT, ReceiveEventPointPopup::TOTAL_ADD_POINT_EVENT)
        .AddEvent(RECEIVE_EVENT_POINT_POSSESSION_AT, ReceiveEventPointPopup::TOTAL_POSSESSION_POINT_EVENT)
        .AddEvent(1.0f, AnimationController::END_EVENT);
    layer.defaultState = "Open";
    go->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);

    // Added after the animator because Awake looks for one on the same object and sets up no
    // count-up handlers without it.
    auto* popup = go->AddComponent<ReceiveEventPointPopup>();
    for (auto& [row, field] : made)
        popup->*field = Label(*row, "Point", TopRight({-110.0f, -24.0f}, {220.0f, 48.0f}),
                              {Size::NUMBER, Palette::PINK, Engine::TextAnchor::MiddleRight});
    popup->_clickable = tap;
    popup->_titleImage = title->GetComponent<Engine::Image>();
    popup->_backgroundImage = frame->GetComponent<Engine::Image>();
    // The order matters in both lists: SwicthEventType picks 1 for a birthday event and 0 for the
    // other.
    popup->_titleImageList = {FlatSprite(Palette::POPUP_BAR, "event_point_title_story"),
                              FlatSprite(Palette::ORANGE, "event_point_title_birthday")};
    popup->_backgroundImageList = {FlatSprite(Palette::POPUP_FRAME, "event_point_back_story"),
                                   FlatSprite(Palette::SALE_YELLOW, "event_point_back_birthday")};
    // The looks carry their colours; the template shows the story event's.
    for (auto* image : {popup->_titleImage.Get(), popup->_backgroundImage.Get()})
        image->SetColor(Palette::WHITE);
    popup->_titleImage->SetSprite(popup->_titleImageList[0]);
    popup->_backgroundImage->SetSprite(popup->_backgroundImageList[0]);
    return popup;
}

}  // namespace Components
