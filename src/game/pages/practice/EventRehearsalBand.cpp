/*
 * Announces a raid found during play with a band that plays and rises, and offers that raid in a
 * popup. AnimationStart leads through ShowBand, the coroutine and MoveToTop to Finish, which hands
 * control back to the caller's callback; where the band cannot go on, the step jumps straight to
 * Finish. Both classes read the raid from InGameState::eventRaid and show nothing without one.
 * Loads, tweens and button presses keep an ObjectRef instead of `this` and look the object up
 * again, because it may be destroyed in the meantime.
 */
#include "pages/practice/EventRehearsalBand.h"

#include <string>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Tween/Sequence.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "Tween/UIShortcuts.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "pages/practice/InGameState.h"
#include "ui/ButtonBase.h"
#include "ui/CountDownTimeText.h"
#include "ui/FacadeBundles.h"
#include "ui/cards/CharacterConciergeView.h"
#include "ui/rehearsal/GallanPowerGauge.h"
#include "ui/rehearsal/RehearsalListItem.h"

namespace {

using Platform::Tween::Tweens;

// Walks from the last child down, so the indices still to visit stay valid even if a destroyed
// child leaves the list at once.
void DestroyChildren(Engine::Transform* parent) {
    if (!parent) return;
    for (int i = parent->ChildCount() - 1; i >= 0; --i)
        Engine::Object::Destroy(parent->GetChild(i)->GetGameObject());
}

}  // namespace

// Clears a former band, then stores the callback before either path can reach Finish. Without a
// raid the callback runs inside this very call, so the caller must be ready for that.
void EventRehearsalBand::AnimationStart(Callback callback) {
    DestroyChildren(GetTransform());
    _callback = std::move(callback);
    auto& state = InGameState::instance();
    if (!state.eventRaid) {
        Finish();
        return;
    }
    ShowBand(state.eventRaid->stageMaster().level);
}

void EventRehearsalBand::ShowBand(int rank) {
    Engine::ObjectRef<EventRehearsalBand> self(this);
    // The level is the end of the prefab's name: level 3 loads the path ending in
    // "event_emergency_3".
    FacadeBundles::Load(
        REHEARSAL_LINE_PREFAB_PATH + std::to_string(rank),
        [self](const FacadeBundles::Data& data) {
            auto* band = self.Get();
            auto asset = FacadeBundles::Template(data);
            // Instantiates only when both the band and the template exist. A band that is gone has
            // nothing left to finish, while a living band without an animator must still end its
            // step.
            auto* go = band && asset ? Engine::Instantiate(*asset, band->GetTransform()) : nullptr;
            if (!band) return;
            auto* animator = go ? go->GetComponentInChildren<Engine::Animator>() : nullptr;
            if (!animator) {
                band->Finish();
                return;
            }
            band->_rehearsalAnimator = animator;
            animator->GetGameObject()->SetActive(false);
            band->StartCoroutine(PlaySpecialRehearsalAnimation(self));
        },
        // The step must end: the turn's script waits for it.
        [self](const std::string&) {
            if (auto* band = self.Get()) band->Finish();
        });
}

// Static, with the reference taken by value: the coroutine keeps its own copy across frames and
// does not depend on a living `this`.
Engine::Routine EventRehearsalBand::PlaySpecialRehearsalAnimation(
    Engine::ObjectRef<EventRehearsalBand> self) {
    if (auto* band = self.Get(); band && band->_rehearsalAnimator)
        band->_rehearsalAnimator->GetGameObject()->SetActive(true);
    // Lets one frame pass, so the animator just switched on has had a chance to update before its
    // progress is read.
    co_await Engine::NextFrame{};
    while (true) {
        // Both objects are looked up anew in each frame. A normalizedTime of 1.0 means one full
        // pass has played; an animator that has vanished ends the wait too, which keeps the step
        // from hanging.
        auto* band = self.Get();
        auto* animator = band ? band->_rehearsalAnimator.Get() : nullptr;
        if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    if (auto* band = self.Get()) band->MoveToTop();
}

void EventRehearsalBand::MoveToTop() {
    auto* rect = GetTransform()->AsRect();
    if (!rect) {
        Finish();
        return;
    }
    Engine::ObjectRef<EventRehearsalBand> self(this);
    Platform::Tween::AnchorPosY(rect, TOP_Y, RISE_TIME)
        .SetEase(Platform::Tween::Ease::InOutQuad)
        .OnComplete([self] {
            if (auto* band = self.Get()) band->Finish();
        });
}

// Takes the callback out of the member before calling it. A callback that starts a new band can
// then store its own without losing it, and a second Finish finds nothing to call.
void EventRehearsalBand::Finish() {
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

void EventRehearsalBand::Hide() {
    DestroyChildren(GetTransform());
}

void EventRehearsalPopup::Show() {
    auto& state = InGameState::instance();
    if (!state.eventRaid) return;
    auto& raid = *state.eventRaid;
    GetGameObject()->SetActive(true);
    OpenAnimation();
    SetMember();
    if (auto* area = _gallanPowerGaugeArea.Get()) {
        DestroyChildren(area->GetTransform());
        auto* go = Engine::Instantiate(_gallanPowerGaugePrefab, area->GetTransform());
        _gallanPowerGauge = go;
        // An expired raid shows a gauge with no damage: with 90 seconds left the current total is
        // passed, with 0 seconds left it is 0. The hp is passed in both cases.
        const bool running = raid.GetRemainingTime().TotalSeconds() > 0.0;
        if (auto* gauge = go ? go->GetComponent<Page::Rehearsal::GallanPowerGauge>() : nullptr)
            gauge->SetData(raid.stageMaster().attribute, running ? raid.currentTotalDamage() : 0, 0,
                           raid.raidMaster().hp);
    }
    // The cast drops the fraction, so 59.9 seconds are shown from 59.
    if (auto* countdown = _remainingTimeText.Get())
        countdown->SetTime(static_cast<long long>(raid.GetRemainingTime().TotalSeconds()), {});
    if (auto* level = _level.Get()) {
        // A level without its picture hides the picture.
        const int index = raid.stageMaster().level - 1;
        const bool known = index >= 0 && index < static_cast<int>(_levelImageList.size());
        level->GetGameObject()->SetActive(known);
        if (known) level->SetSprite(_levelImageList[static_cast<std::size_t>(index)]);
    }
    if (auto* area = _rehearsalListItemArea.Get()) {
        DestroyChildren(area->GetTransform());
        auto* go = Engine::Instantiate(_rehearsalListItemPrefab, area->GetTransform());
        if (auto* item = go ? go->GetComponent<Page::Rehearsal::RehearsalListItem>() : nullptr)
            item->SetData(raid);
    }
    Engine::ObjectRef<EventRehearsalPopup> self(this);
    // Pairs each button with a pointer to the member holding its action, so one loop wires all
    // three.
    const std::pair<Engine::ObjectRef<ButtonBase>*, Callback EventRehearsalPopup::*> buttons[] = {
        {&_startButton, &EventRehearsalPopup::StartAction},
        {&_cancelButton, &EventRehearsalPopup::CancelAction},
        {&_laterButton, &EventRehearsalPopup::LaterAction}};
    for (const auto& [ref, action] : buttons) {
        auto* button = ref->Get();
        if (!button) continue;
        // Show can run again on the same buttons; without this, one press would run the action
        // once per earlier Show.
        button->onClick.RemoveAllListeners();
        // The member is read at the press, not here, so an action assigned after Show still takes
        // effect and an empty one is ignored.
        button->onClick.AddListener([self, action = action] {
            if (auto* live = self.Get(); live && live->*action) (live->*action)();
        });
    }
}

// Sets the starting values before the tweens begin, so the popup does not flash at full size. With
// both parts present, the 0.5 second scaling and the 0.2 second fade start together.
void EventRehearsalPopup::OpenAnimation() {
    auto* body = _wrapper.Get();
    auto* mask = _mask.Get();
    if (mask) mask->alpha = 0.0f;
    auto sequence = Tweens::NewSequence();
    if (body) {
        body->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
        sequence.Append(Platform::Tween::Scale(body->GetTransform(), 1.0f, OPEN_TIME)
                            .SetEase(Platform::Tween::Ease::OutBack));
    }
    if (mask) sequence.Join(Platform::Tween::Fade(mask, 1.0f, FADE_TIME));
}

void EventRehearsalPopup::SetMember() {
    auto* area = _characterConciergeArea.Get();
    auto* prefab = _characterConciergePrefab.Get();
    if (!area || !prefab) return;
    DestroyChildren(area->GetTransform());
    auto* go = Engine::Instantiate(prefab, area->GetTransform());
    // Switches the copy on explicitly, so the host appears even if its template is kept inactive.
    go->SetActive(true);
    auto& state = InGameState::instance();
    if (auto* view = go->GetComponent<Components::CharacterConciergeView>())
        view->SetData(state.ConciergeCharaMaster().name, state.ConciergeMaster().serif,
                      state.ConciergeCharaTexture(), {});
}

// Plays the opening backwards from full scale. The object is switched off only on completion,
// since doing it earlier would cut the closing short.
void EventRehearsalPopup::Hide() {
    auto* body = _wrapper.Get();
    auto* mask = _mask.Get();
    Engine::ObjectRef<EventRehearsalPopup> self(this);
    auto sequence = Tweens::NewSequence();
    if (body) {
        body->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        sequence.Append(Platform::Tween::Scale(body->GetTransform(), 0.0f, OPEN_TIME));
    }
    if (mask) sequence.Join(Platform::Tween::Fade(mask, 0.0f, FADE_TIME));
    sequence.OnComplete([self] {
        if (auto* live = self.Get()) live->GetGameObject()->SetActive(false);
    });
}
