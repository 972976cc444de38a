/*
 * Starts skeleton animations on the figure beside this component and reports their end through one
 * stored callback. Each start looks the figure up afresh, and both AnimationStart forms go through
 * Begin, after which the end arrives from the state's completion event or from the TimedEnd
 * coroutine. A tap or SkipAnimation can run the callback earlier. Whichever comes first takes it
 * out of _endCallback, so it runs at most once.
 */
#include "media/SkeletonAnimationController.h"

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Input/Input.h"
#include "Skeleton/AnimationState.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonData.h"

using Platform::Skeleton::SkeletonCore;

// An empty name, an invalid figure or an animation missing from its data gives null before any
// track is touched. skeletonAnimation is updated even then, so later calls such as AnimationStop
// act on the figure found here.
SkeletonCore* SkeletonAnimationController::TakeFigure(const std::string& animationName) {
    skeletonAnimation = GetGameObject()->GetComponent<SkeletonCore>();
    auto* figure = skeletonAnimation.Get();
    if (!figure || !figure->IsValid() || animationName.empty()) return nullptr;
    if (!figure->skeleton()->Data().FindAnimation(animationName)) return nullptr;
    return figure;
}

// Needs a figure already accepted by TakeFigure. Track 0 takes its animation directly; a start on
// track 2 first puts the reset motion on track 0, then the animation on track 2.
bool SkeletonAnimationController::Play(int trackIndex, const std::string& animationName, bool loop) {
    auto* state = skeletonAnimation->state();
    GetGameObject()->SetActive(true);
    // A figure without the reset pose still plays the animation itself.
    if (trackIndex != 0) (void)state->SetAnimation(0, COMMON_RESET_MOTION, false);
    auto set = state->SetAnimation(trackIndex, animationName, loop);
    if (!set) {
        Engine::Debug::LogError(set.GetError().message);
        return false;
    }
    return true;
}

SkeletonCore* SkeletonAnimationController::Begin(int trackIndex, const std::string& animationName, bool loop,
                                                 Callback& callback, bool allowSkip) {
    // A later start stops an earlier timer, so it never runs the next start's callback.
    if (_timer) StopCoroutine(_timer);
    _timer = {};
    auto* figure = TakeFigure(animationName);
    if (!figure) {
        if (callback) callback();
        return nullptr;
    }
    _endCallback = std::move(callback);
    _allowSkip = allowSkip;
    _trackIndex = trackIndex;
    if (!Play(trackIndex, animationName, loop)) {
        RunCallback();
        return nullptr;
    }
    return figure;
}

void SkeletonAnimationController::AnimationStart(int trackIndex, const std::string& animationName,
                                                 Callback callback, bool allowSkip) {
    auto* figure = Begin(trackIndex, animationName, false, callback, allowSkip);
    // Token 0 means no completion handler is registered. One left from an earlier start is kept,
    // and it will run the callback stored by then.
    if (!figure || _completeToken != 0) return;
    _completeToken = figure->state()->AddComplete(
        [self = Engine::ObjectRef<SkeletonAnimationController>(this)](Platform::Skeleton::TrackEntry& entry) {
            if (auto* c = self.Get()) c->AnimationEnd(entry);
        });
}

void SkeletonAnimationController::AnimationStart(int trackIndex, const std::string& animationName,
                                                 float timer, Callback callback, bool allowSkip) {
    if (!Begin(trackIndex, animationName, true, callback, allowSkip)) return;
    _timer =
        StartCoroutine(TimedEnd(Engine::ObjectRef<SkeletonAnimationController>(this), trackIndex, timer));
}

Engine::Routine SkeletonAnimationController::TimedEnd(Engine::ObjectRef<SkeletonAnimationController> self,
                                                      int trackIndex, float timer) {
    co_await Engine::WaitForSeconds(timer);
    auto* c = self.Get();
    if (!c) co_return;
    // Cleared before the callback, which may start another timed animation and store its own
    // handle here.
    c->_timer = {};
    if (auto* figure = c->skeletonAnimation.Get(); figure && figure->state())
        figure->state()->SetEmptyAnimation(trackIndex, 0.0f);
    c->RunCallback();
}

void SkeletonAnimationController::AnimationLoop(int trackIndex, const std::string& animationName) {
    // Checked first, so a name the figure lacks leaves a running timer and the skip flag as they
    // were.
    if (!TakeFigure(animationName)) return;
    if (_timer) StopCoroutine(_timer);
    _timer = {};
    _allowSkip = false;
    _trackIndex = trackIndex;
    (void)Play(trackIndex, animationName, true);
}

void SkeletonAnimationController::AnimationStop(int trackIndex) {
    auto* figure = skeletonAnimation.Get();
    if (figure && figure->state()) figure->state()->SetEmptyAnimation(trackIndex, 0.0f);
}

void SkeletonAnimationController::RunCallback() {
    // Taken out before the call, since the callback may start a new animation and store the next
    // callback; clearing afterwards would lose that one.
    Callback done = std::move(_endCallback);
    _endCallback = nullptr;
    if (done) done();
}

void SkeletonAnimationController::SkipAnimation() {
    if (_allowSkip) RunCallback();
}

void SkeletonAnimationController::AnimationEnd(Platform::Skeleton::TrackEntry& entry) {
    (void)entry;
    // Unsubscribing first resets the token to 0, so a callback that calls AnimationStart registers
    // a handler of its own.
    Unsubscribe();
    RunCallback();
}

void SkeletonAnimationController::Unsubscribe() {
    if (_completeToken == 0) return;
    if (auto* figure = skeletonAnimation.Get(); figure && figure->state())
        figure->state()->RemoveComplete(_completeToken);
    _completeToken = 0;
}

float SkeletonAnimationController::TimeScale() const {
    auto* figure = skeletonAnimation.Get();
    return figure ? figure->timeScale : 0.0f;
}

void SkeletonAnimationController::SetTimeScale(float scale) {
    if (auto* figure = skeletonAnimation.Get()) figure->timeScale = scale;
}

void SkeletonAnimationController::Update() {
    if (_allowSkip && _endCallback && Engine::Input::GetMouseButtonDown(0)) RunCallback();
}

// A callback still pending is dropped, not run.
void SkeletonAnimationController::OnDestroy() {
    Unsubscribe();
}
