/*
 * Turns calls on a tween handle into reads and changes of the TweenData that Core owns. A method
 * first resolves the handle's index and generation; if the tween has died, queries give a neutral
 * answer and the other calls change nothing. Setters change the data in place for Core to use on
 * its next step, while Restart, Complete and Kill go through Core because they move the whole
 * tween. SetDelay, SetLoops, SetRelative and From also need a tween that has not started.
 */
#include "Tween/Tween.h"

#include <limits>

#include "Animation/AnimationCurve.h"
#include "Tween/TweenCore.h"

namespace Platform::Tween {

using Detail::Core;
using Detail::TweenData;

namespace {
TweenData* Live(std::uint32_t index, std::uint32_t generation) {
    return Core::Get().Resolve(index, generation);
}
}  // namespace

bool Tween::IsActive() const {
    return Live(_index, _generation) != nullptr;
}

// A tween still waiting out its delay counts as playing. One that finished with auto-kill off
// keeps its playing flag, so completion is tested as well.
bool Tween::IsPlaying() const {
    const TweenData* t = Live(_index, _generation);
    return t && t->playing && !t->complete;
}

bool Tween::IsComplete() const {
    const TweenData* t = Live(_index, _generation);
    return t && t->complete;
}

float Tween::Duration(bool includeLoops) const {
    const TweenData* t = Live(_index, _generation);
    if (!t) return 0.0f;
    return static_cast<float>(includeLoops ? t->FullDuration() : t->duration);
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenData* t = Live(_index, _generation);
    if (!t) return 0.0f;
    if (includeLoops) return static_cast<float>(t->position);
    // The last pass is already counted here, so the subtraction below would give 0 instead of a
    // full pass.
    if (t->complete) return static_cast<float>(t->duration);
    // Time inside the current pass: position 5 with a duration of 2 and 2 completed loops gives 1.
    return static_cast<float>(t->position - t->completedLoops * t->duration);
}

int Tween::CompletedLoops() const {
    const TweenData* t = Live(_index, _generation);
    return t ? t->completedLoops : 0;
}

int Tween::Loops() const {
    const TweenData* t = Live(_index, _generation);
    return t ? t->loops : 0;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenData* t = Live(_index, _generation)) {
        t->ease = ease == Ease::Unset ? Core::Get().defaultEase : ease;
        // Choosing an ease resets the overshoot, so a custom overshoot has to be written after
        // this call, as the overload below does.
        t->overshoot = DEFAULT_OVERSHOOT;
        t->curve.reset();
        t->easeFunction = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    SetEase(ease);
    if (TweenData* t = Live(_index, _generation)) t->overshoot = overshoot;
    return *this;
}

Tween& Tween::SetEase(const Engine::AnimationCurve& curve) {
    if (TweenData* t = Live(_index, _generation)) {
        // The tween keeps its own copy, so later changes to the caller's curve do not reach it.
        t->curve = std::make_shared<Engine::AnimationCurve>(curve);
        t->easeFunction = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
    if (TweenData* t = Live(_index, _generation)) {
        // EaseOf looks at the curve first, so one left here would hide the new function. An empty
        // function falls back to the stored ease.
        t->curve.reset();
        t->easeFunction = std::move(ease);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenData* t = Live(_index, _generation); t && !t->started) t->delay = seconds > 0.0f ? seconds : 0.0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenData* t = Live(_index, _generation); t && !t->started) {
        // Negative counts become -1, the mark for endless, and 0 becomes one pass: -5 gives -1, 0
        // gives 1.
        t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        t->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenData* t = Live(_index, _generation); t && !t->started) t->relative = relative;
    return *this;
}

Tween& Tween::From(bool relative) {
    TweenData* t = Live(_index, _generation);
    if (!t || t->started || t->isFrom || !t->plugin) return *this;
    t->isFrom = true;
    // The plugin swaps its ends now; isFrom then makes StartTween skip Startup, and blocks a
    // second swap.
    t->plugin->MakeFrom(relative);
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type) {
    if (TweenData* t = Live(_index, _generation)) t->updateType = type;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (TweenData* t = Live(_index, _generation)) t->timeScale = scale < 0.0f ? 0.0f : scale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenData* t = Live(_index, _generation)) t->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    if (TweenData* t = Live(_index, _generation)) t->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Engine::Object* target) {
    if (TweenData* t = Live(_index, _generation)) {
        t->target = Engine::ObjectRef<Engine::Object>(const_cast<Engine::Object*>(target));
        // Remembers that there was a target, so Step can tell a destroyed one from none at all.
        // Passing null removes the tie.
        t->hasTarget = target != nullptr;
    }
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
    if (TweenData* t = Live(_index, _generation)) t->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (TweenData* t = Live(_index, _generation)) t->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(TweenCallback callback) {
    if (TweenData* t = Live(_index, _generation)) t->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (TweenData* t = Live(_index, _generation)) t->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
    if (TweenData* t = Live(_index, _generation)) t->onKill = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (TweenData* t = Live(_index, _generation); t && t->parent == 0) t->playing = true;
}

void Tween::Pause() {
    if (TweenData* t = Live(_index, _generation); t && t->parent == 0) t->playing = false;
}

void Tween::TogglePause() {
    if (TweenData* t = Live(_index, _generation); t && t->parent == 0) t->playing = !t->playing;
}

void Tween::Restart(bool includeDelay) {
    // Core takes a bare index, and the slot may belong to another tween by now, so the generation
    // is checked first.
    if (Live(_index, _generation)) Core::Get().Restart(_index, includeDelay);
}

void Tween::Complete(bool withCallbacks) {
    if (Live(_index, _generation)) Core::Get().Complete(_index, withCallbacks);
}

void Tween::Kill(bool complete) {
    if (Live(_index, _generation)) Core::Get().Kill(_index, complete);
}

}  // namespace Platform::Tween
