/*
 * Turns creation requests into slots of the shared Core pool, and bulk commands into filtered
 * walks over its running list. Each factory hands Core::Create a plugin, or null when there is no
 * value to move, and returns the new index paired with its generation as a handle. The bulk
 * controls give ForEachRunning two lambdas: a predicate that picks tweens, and an action whose
 * true result adds one to the count. Time scale and default ease are stored in Core too, so one
 * setting serves the whole library.
 */
#include "Tween/Tweens.h"

#include "Core/Component.h"
#include "Core/GameObject.h"
#include "Tween/TweenCore.h"
#include "Tween/ValuePlugins.h"

namespace Platform::Tween {

using Detail::Core;
using Detail::Kind;
using Detail::TweenData;

namespace {

// A null `target` matches nothing, so a Kill on a null object leaves tweens without a target
// alone. A tween whose target reference no longer resolves is not matched either.
bool TargetMatches(const TweenData& t, const Engine::Object* target) {
    if (!target || !t.hasTarget) return false;
    Engine::Object* own = t.target.Get();
    if (!own) return false;
    if (own == target) return true;
    // A GameObject stands for the tweens of its components too.
    auto* component = dynamic_cast<Engine::Component*>(own);
    // This works one way: asking for a component does not find tweens that target its GameObject
    // or a sibling component.
    return component && component->GetGameObject() == target;
}

}  // namespace

// The type_identity_t parameters take no part in deduction, so lambdas convert to the
// std::function types and T comes from `endValue` alone: 5 picks int, 5.0f picks float.
template <class T>
Tween Tweens::To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T endValue,
                 float duration) {
    auto plugin = std::make_unique<Detail::ValuePlugin<T>>(std::move(getter), std::move(setter), endValue);
    return Wrap(Core::Get().Create(Kind::Tweener, duration, std::move(plugin)));
}

// The template body is in this source file, so other sources can link only against the types
// instantiated here. A further T needs its own line and arithmetic that ValueMath can do.
template Tween Tweens::To<float>(Getter<float>, Setter<float>, float, float);
template Tween Tweens::To<int>(Getter<int>, Setter<int>, int, float);
template Tween Tweens::To<Engine::Vector2>(Getter<Engine::Vector2>, Setter<Engine::Vector2>, Engine::Vector2,
                                           float);
template Tween Tweens::To<Engine::Vector3>(Getter<Engine::Vector3>, Setter<Engine::Vector3>, Engine::Vector3,
                                           float);
template Tween Tweens::To<Engine::Color>(Getter<Engine::Color>, Setter<Engine::Color>, Engine::Color, float);

Tween Tweens::ToAlpha(Getter<Engine::Color> getter, Setter<Engine::Color> setter, float endAlpha,
                      float duration) {
    auto plugin = std::make_unique<Detail::AlphaPlugin>(std::move(getter), std::move(setter), endAlpha);
    return Wrap(Core::Get().Create(Kind::Tweener, duration, std::move(plugin)));
}

Tween Tweens::ToText(Setter<std::string> setter, std::string text, float duration, bool richText) {
    auto plugin = std::make_unique<Detail::TextPlugin>(std::move(setter), std::move(text), richText);
    return Wrap(Core::Get().Create(Kind::Tweener, duration, std::move(plugin)));
}

Tween Tweens::Custom(std::unique_ptr<TweenPlugin> plugin, float duration) {
    return Wrap(Core::Get().Create(Kind::Tweener, duration, std::move(plugin)));
}

Sequence Tweens::NewSequence() {
    std::uint32_t index = Core::Get().Create(Kind::Sequence, 0.0, nullptr);
    return Sequence(index, Core::Get().GenerationOf(index));
}

Tween Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    // The wait is the tween's duration, not its `delay` field. With no plugin there is no value to
    // write, and the callback hangs on completion.
    Tween tween = Wrap(Core::Get().Create(Kind::Tweener, delay, nullptr));
    tween.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
    return tween;
}

// The exchange returns the old flag, so tweens that were already paused are not counted: three
// tweens with one paused give 2.
int Tweens::PauseAll() {
    return Core::Get().ForEachRunning(
        [](const TweenData&) { return true; },
        [](std::uint32_t, TweenData& t) { return std::exchange(t.playing, false); });
}

// The old flag is negated here, so the count covers the tweens that were paused before the call.
int Tweens::PlayAll() {
    return Core::Get().ForEachRunning(
        [](const TweenData&) { return true; },
        [](std::uint32_t, TweenData& t) { return !std::exchange(t.playing, true); });
}

int Tweens::CompleteAll(bool withCallbacks) {
    // Negative `loops` means an infinite FullDuration, so there is no end to move to. The test
    // runs when a tween's turn comes, so one that an earlier callback in this walk has completed
    // is skipped.
    return Core::Get().ForEachRunning([](const TweenData& t) { return t.loops >= 0 && !t.complete; },
                                      [withCallbacks](std::uint32_t index, TweenData&) {
                                          Core::Get().Complete(index, withCallbacks);
                                          return true;
                                      });
}

// ForEachRunning holds a Scope, so killed tweens are not freed until the outermost library call
// ends. A callback may therefore kill further tweens during the walk, which passes over them when
// it reaches them.
int Tweens::KillAll(bool complete) {
    return Core::Get().ForEachRunning([](const TweenData&) { return true; },
                                      [complete](std::uint32_t index, TweenData&) {
                                          Core::Get().Kill(index, complete);
                                          return true;
                                      });
}

int Tweens::Kill(const TweenId& id, bool complete) {
    // Without the IsSet test, an unset id could equal the id of tweens that were never given one,
    // and the call would kill them.
    return Core::Get().ForEachRunning([&](const TweenData& t) { return id.IsSet() && t.id == id; },
                                      [complete](std::uint32_t index, TweenData&) {
                                          Core::Get().Kill(index, complete);
                                          return true;
                                      });
}

int Tweens::Kill(const Engine::Object* target, bool complete) {
    return Core::Get().ForEachRunning([&](const TweenData& t) { return TargetMatches(t, target); },
                                      [complete](std::uint32_t index, TweenData&) {
                                          Core::Get().Kill(index, complete);
                                          return true;
                                      });
}

// Endless tweens with this id are neither completed nor counted, so a result of 0 does not prove
// that the id is unused.
int Tweens::Complete(const TweenId& id, bool withCallbacks) {
    return Core::Get().ForEachRunning(
        [&](const TweenData& t) { return id.IsSet() && t.id == id && t.loops >= 0 && !t.complete; },
        [withCallbacks](std::uint32_t index, TweenData&) {
            Core::Get().Complete(index, withCallbacks);
            return true;
        });
}

int Tweens::Complete(const Engine::Object* target, bool withCallbacks) {
    return Core::Get().ForEachRunning(
        [&](const TweenData& t) { return TargetMatches(t, target) && t.loops >= 0 && !t.complete; },
        [withCallbacks](std::uint32_t index, TweenData&) {
            Core::Get().Complete(index, withCallbacks);
            return true;
        });
}

int Tweens::Pause(const TweenId& id) {
    return Core::Get().ForEachRunning(
        [&](const TweenData& t) { return id.IsSet() && t.id == id; },
        [](std::uint32_t, TweenData& t) { return std::exchange(t.playing, false); });
}

int Tweens::Pause(const Engine::Object* target) {
    return Core::Get().ForEachRunning(
        [&](const TweenData& t) { return TargetMatches(t, target); },
        [](std::uint32_t, TweenData& t) { return std::exchange(t.playing, false); });
}

int Tweens::Play(const TweenId& id) {
    return Core::Get().ForEachRunning(
        [&](const TweenData& t) { return id.IsSet() && t.id == id; },
        [](std::uint32_t, TweenData& t) { return !std::exchange(t.playing, true); });
}

int Tweens::Play(const Engine::Object* target) {
    return Core::Get().ForEachRunning(
        [&](const TweenData& t) { return TargetMatches(t, target); },
        [](std::uint32_t, TweenData& t) { return !std::exchange(t.playing, true); });
}

// The action changes nothing and just counts matches. A paused tween still matches unless
// `alsoCheckIfPlaying` is set; a completed one does not.
bool Tweens::IsTweening(const TweenId& id, bool alsoCheckIfPlaying) {
    return Core::Get().ForEachRunning(
               [&](const TweenData& t) {
                   return id.IsSet() && t.id == id && !t.complete && (!alsoCheckIfPlaying || t.playing);
               },
               [](std::uint32_t, TweenData&) { return true; }) > 0;
}

bool Tweens::IsTweening(const Engine::Object* target, bool alsoCheckIfPlaying) {
    return Core::Get().ForEachRunning(
               [&](const TweenData& t) {
                   return TargetMatches(t, target) && !t.complete && (!alsoCheckIfPlaying || t.playing);
               },
               [](std::uint32_t, TweenData&) { return true; }) > 0;
}

// Paused tweens count here. A sequence counts as one, because its parts have a parent and are
// skipped by the walk.
int Tweens::TotalActiveTweens() {
    return Core::Get().ForEachRunning([](const TweenData&) { return true; },
                                      [](std::uint32_t, TweenData&) { return true; });
}

int Tweens::TotalPlayingTweens() {
    return Core::Get().ForEachRunning([](const TweenData& t) { return t.playing && !t.complete; },
                                      [](std::uint32_t, TweenData&) { return true; });
}

float Tweens::TimeScale() {
    return Core::Get().timeScale;
}

void Tweens::SetTimeScale(float scale) {
    // Clamped so that scaled time cannot run backwards: -0.5 is stored as 0, which holds scaled
    // tweens still.
    Core::Get().timeScale = scale < 0.0f ? 0.0f : scale;
}

Ease Tweens::DefaultEase() {
    return Core::Get().defaultEase;
}

void Tweens::SetDefaultEase(Ease ease) {
    // Passing Unset restores DEFAULT_EASE, so Unset itself is not stored as the default.
    Core::Get().defaultEase = ease == Ease::Unset ? DEFAULT_EASE : ease;
}

void Tweens::Step() {
    Core::Get().Step();
}

// Call this with an index just returned by Create, as GenerationOf does no bounds check. The
// generation lets Alive reject the handle once the slot's generation has moved on.
Tween Tweens::Wrap(std::uint32_t index) {
    return Tween(index, Core::Get().GenerationOf(index));
}

void Tweens::Reset() {
    Core& core = Core::Get();
    core.Clear();
    core.timeScale = 1.0f;
    core.defaultEase = DEFAULT_EASE;
}

}  // namespace Platform::Tween
