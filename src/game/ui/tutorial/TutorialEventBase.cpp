/*
 * Turns taps into progress: a tap on a running part skips it to its end, and a tap on a finished
 * part runs the stored callback.
 */
#include "ui/tutorial/TutorialEventBase.h"

#include <utility>

#include "Input/Input.h"

namespace Components::Tutorial {

bool TutorialEventBase::TappedThisFrame() {
    if (Engine::Input::GetMouseButtonDown(0)) return true;
    return Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
}

void TutorialTapActor::Complete() {
    _completeAll = false;
    // The member is emptied before the call, so a callback that begins a new part can store its
    // own without losing it.
    if (auto run = std::exchange(_callback, nullptr)) run();
}

void TutorialTapActor::Update() {
    if (!TappedThisFrame()) return;
    if (_completeAll) {
        Complete();
        return;
    }
    _completeAll = true;
    SkipToEnd();
}

void TutorialTweenActor::SkipToEnd() {
    _sequence.Complete(false);
}

void TutorialTweenActor::OnApplicationPause(bool pause) {
    if (pause)
        _sequence.Pause();
    else
        _sequence.Play();
}

void TutorialTweenActor::OnDestroy() {
    _sequence.Kill();
}

}  // namespace Components::Tutorial
