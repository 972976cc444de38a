/*
 * Sets up the success page's animations as hidden or transparent parts, then plays them on
 * request. Initialize makes copies from the templates and may wait for a bundle; the Play methods
 * then work on what it made. The two band animations share one coroutine that watches an animator,
 * and the two point animations share the sequence that raises the "+N" text. Steps are chained
 * through completion callbacks, and a missing part is passed over so that the chain goes on. A
 * callback that must touch the page holds an ObjectRef and gives up when the page is gone.
 */
#include "pages/rehearsal/RehearsalSuccessSceneAnimation.h"

#include <string>
#include <utility>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "Tween/UIShortcuts.h"
#include "UI/Text.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/FacadeBundles.h"
#include "ui/cards/GallanLoveGauge.h"
#include "ui/rehearsal/RehearsalStaticClass.h"

namespace Page::Rehearsal {

namespace {

namespace Tween = Platform::Tween;
using Self = RehearsalSuccessSceneAnimation;

constexpr float STEP_PAUSE = 0.2f;
constexpr float UP_POINT_SECONDS = 0.5f;

std::string Points(int value) {
    return std::to_string(value) + " pt";
}

// Changes the alpha and keeps the colour set by the template. Null is accepted, so callers can
// pass the result of Get() straight in.
void SetAlpha(Engine::Text* text, float alpha) {
    if (!text) return;
    auto color = text->GetColor();
    color.a = alpha;
    text->SetColor(color);
}

}  // namespace

// Ends in the callback on the spot for an ordinary or tutorial rehearsal, otherwise from one of
// the two load handlers, so callers must not count on it having run when this returns.
void Self::Initialize(bool isEvent, Callback callback) {
    if (auto* prefab = _successAnimationPrefab.Get()) {
        if (auto* made = Engine::Instantiate(prefab, GetTransform())) {
            // The animator's own object is switched off here; WaitAnimator switches it on, which
            // is what starts the motion.
            _successAnimator = made->GetComponent<Engine::Animator>();
            made->SetActive(false);
        }
    }
    // The prefab field holds the gauge component, so its GameObject is what gets copied. The
    // template is kept inactive, hence SetActive(true) on the copy; from then on the gauge's
    // visibility follows its area, which is hidden below.
    if (auto* prefab = _gallanLoveGaugePrefab.Get(); prefab && _gallanLoveGaugeArea) {
        if (auto* made = Engine::Instantiate(prefab->GetGameObject(), _gallanLoveGaugeArea->GetTransform())) {
            made->SetActive(true);
            made->GetTransform()->SetLocalScale({_gallanLoveGaugeScale, _gallanLoveGaugeScale, 1.0f});
            _gallanLoveGauge = made->GetComponent<Components::GallanLoveGauge>();
        }
    }
    if (auto* area = _gallanLoveGaugeArea.Get()) area->SetActive(false);
    if (auto* area = _trainingPointArea.Get()) area->SetActive(false);
    // Made transparent, not inactive: the fade in CreateUpPointSequence brings the text in from
    // here.
    SetAlpha(_upPointText.Get(), 0.0f);
    // A missing user counts as being outside the tutorial.
    const bool tutorial = LocalData::User && LocalData::User->IsTutorial();
    if (tutorial || !isEvent) {
        if (callback) callback();
        return;
    }
    // The load may finish after the page is destroyed, so the handler holds a reference that then
    // reads as null in place of a raw `this`.
    Engine::ObjectRef<Self> self(this);
    FacadeBundles::Load(
        RehearsalStaticClass::SPECIAL_REHEARSAL_LINE_PREFAB_PATH,
        [self, callback](const FacadeBundles::Data& data) {
            auto* live = self.Get();
            // With the page gone there is nothing left to continue, so the callback is dropped as
            // well.
            if (!live) return;
            auto asset = FacadeBundles::Template(data);
            auto* area = live->_specialRehearsalAnimationArea.Get();
            // If the asset or the area is missing, the animator stays empty, HasSpecialNotice()
            // stays false and the callback still runs.
            if (auto* made = asset && area ? Engine::Instantiate(*asset, area) : nullptr) {
                live->_specialRehearsalAnimator = made->GetComponent<Engine::Animator>();
                made->SetActive(false);
            }
            if (callback) callback();
        },
        // Without the band the page goes on; the special's detail is still opened.
        [callback](const std::string&) {
            if (callback) callback();
        });
}

// Static and with parameters by value: the coroutine's frame keeps its own copies across the
// frames it waits, without needing the page. An empty animator leads straight to onComplete.
Engine::Routine Self::WaitAnimator(Engine::ObjectRef<Engine::Animator> animator, Callback onComplete) {
    if (auto* live = animator.Get()) {
        live->GetGameObject()->SetActive(true);
        // The object has only just been activated; one frame lets the animator enter its state
        // before the progress is read.
        co_await Engine::NextFrame{};
        // Looked up afresh after each wait, so an animator destroyed half-way ends the loop and
        // onComplete still runs. A normalizedTime of 1.0 means the state has played through once.
        while (auto* playing = animator.Get()) {
            if (playing->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) break;
            co_await Engine::NextFrame{};
        }
    }
    if (onComplete) onComplete();
}

Engine::Routine Self::PlaySuccessAnimation(Callback onComplete) {
    return WaitAnimator(_successAnimator, std::move(onComplete));
}

Engine::Routine Self::PlaySpecialRehearsalAnimation(Callback onComplete) {
    return WaitAnimator(_specialRehearsalAnimator, std::move(onComplete));
}

// Drops the text by the move distance at once, then fades it in while it rises to where it was:
// from y 40 with a distance of 30 it starts at 10 and ends at 40. Since y is read from the current
// position, an earlier rise must have finished first. Callers make the text transparent
// beforehand. Without a text the sequence is empty.
Tween::Sequence Self::CreateUpPointSequence(int upPoint) {
    auto sequence = Tween::Tweens::NewSequence();
    auto* text = _upPointText.Get();
    if (!text) return sequence;
    text->SetText("+" + std::to_string(upPoint));
    auto* rect = text->GetTransform()->AsRect();
    const float y = rect ? rect->AnchoredPosition().y : 0.0f;
    if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y - _upPointTextMoveDistance});
    sequence.AppendInterval(STEP_PAUSE);
    sequence.Append(Tween::Fade(text, 1.0f, UP_POINT_SECONDS));
    if (rect) sequence.Join(Tween::AnchorPosY(rect, y, UP_POINT_SECONDS));
    return sequence;
}

// Shows the old total, raises the "+N" text, then counts up: 1200 with 50 more runs from "1200 pt"
// to "1250 pt".
void Self::PlayTrainingPointUpAnimation(int currentPoint, int upPoint, Callback onComplete) {
    if (auto* text = _trainingPointText.Get()) text->SetText(Points(currentPoint));
    Engine::ObjectRef<Self> self(this);
    auto sequence = Tween::Tweens::NewSequence();
    sequence.AppendCallback([self] {
        if (auto* live = self.Get(); live && live->_trainingPointArea)
            live->_trainingPointArea->SetActive(true);
    });
    sequence.Append(CreateUpPointSequence(upPoint));
    sequence.AppendInterval(STEP_PAUSE);
    // Getter and setter need the same running number. Captured by value, each lambda would hold
    // its own int, so the number is shared through a pointer.
    auto shown = std::make_shared<int>(currentPoint);
    sequence.Append(Tween::Tweens::To<int>([shown] { return *shown; },
                                           [self, shown](int value) {
                                               *shown = value;
                                               if (auto* live = self.Get(); live && live->_trainingPointText)
                                                   live->_trainingPointText->SetText(Points(value));
                                           },
                                           currentPoint + upPoint, COUNT_UP_SECONDS));
    sequence.AppendInterval(STEP_PAUSE);
    sequence.OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
    sequence.SetTarget(GetGameObject());
}

// Follows the training animation on the same board. That one leaves "+N" opaque, so the alpha goes
// back to 0 before the text is reused. The gauge is set to the old state first, so that the rise
// begins there; experience going from 300 to 340 shows "+40".
void Self::PlayLoveGaugeUpAnimation(Logic::Chara oldChara, Logic::Chara newChara, Callback onComplete) {
    if (auto* area = _trainingPointArea.Get()) area->SetActive(false);
    SetAlpha(_upPointText.Get(), 0.0f);
    if (auto* area = _gallanLoveGaugeArea.Get()) area->SetActive(true);
    if (auto* gauge = _gallanLoveGauge.Get()) gauge->SetData(oldChara);
    Engine::ObjectRef<Self> self(this);
    auto sequence = CreateUpPointSequence(newChara.experience - oldChara.experience);
    sequence.AppendInterval(STEP_PAUSE);
    sequence.OnComplete([self, oldChara, newChara, onComplete] {
        auto* live = self.Get();
        if (!live) return;
        // Shared by both branches below, so the closing pause and the callback come with or
        // without a gauge.
        auto after = [onComplete] {
            Tween::Tweens::DelayedCall(STEP_PAUSE, [onComplete] {
                if (onComplete) onComplete();
            });
        };
        if (auto* gauge = live->_gallanLoveGauge.Get())
            gauge->GaugeAnimationWithLevelUp(oldChara, newChara, after, true);
        else
            after();
    });
    sequence.SetTarget(GetGameObject());
}

}  // namespace Page::Rehearsal
