#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "Math/Color.h"
#include "Math/Vector.h"
#include "Tween/Sequence.h"
#include "Tween/Tween.h"
#include "Tween/TweenPlugin.h"

namespace Engine {
class Object;
}

namespace Platform::Tween {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// The tween engine: creation, the controls over all tweens, the settings.
//
// Where tweens run: once per frame, in the engine's Input phase, after the pointer events of the
// frame and before Start and Update (a frame hook, installed with the first tween; a hidden
// keep-alive object "[Tweens]" ties it to the application's life). What Update reads is this
// frame's tween values. A tween made during a step (in a callback) first steps in the next one;
// one made elsewhere steps in the next step that comes.
//
// A tween reads its start value when it starts (its first step past the delay) and writes its
// first value in that same step. Scaled tweens run on Engine::Time::DeltaTime() times
// Tweens::TimeScale(); real-time tweens on the unscaled frame time, ignoring both scales.
class Tweens {
public:
    // Supported T: float, int (rounded), Engine::Vector2, Engine::Vector3, Engine::Color.
    template <class T>
    static Tween To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter,
                    T endValue, float duration);
    // Only the alpha of the colour moves.
    static Tween ToAlpha(Getter<Engine::Color> getter, Setter<Engine::Color> setter, float endAlpha,
                         float duration);
    // A typewriter: writes the first characters of `text` (UTF-8), more as time passes. With
    // `richText`, tags (<b>, <i>, <color=…>, <size=…>, <material=…>, <quad …>) are never cut and
    // the tags still open are closed at the end of each partial text.
    static Tween ToText(Setter<std::string> setter, std::string text, float duration, bool richText = true);
    static Tween Custom(std::unique_ptr<TweenPlugin> plugin, float duration);
    static Sequence NewSequence();
    // Calls `callback` after `delay` seconds, scaled unless `ignoreTimeScale`.
    static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = false);

    // The controls below act on running tweens (not parts of sequences) and return how many
    // tweens they changed.
    static int PauseAll();
    static int PlayAll();
    // Completes every tween that can end (OnComplete runs): delayed calls and finite sequences
    // too. Tweens looping without end are left running as they are, and so is every tween a
    // completion callback starts during the call (the running list is taken before it begins).
    static int CompleteAll(bool withCallbacks = true);
    // Kills every tween, OnKill included; with `complete`, those that can end complete first.
    static int KillAll(bool complete = false);
    static int Kill(const TweenId& id, bool complete = false);
    // Tweens whose target is `target`, or (for a GameObject) one of its components.
    static int Kill(const Engine::Object* target, bool complete = false);
    static int Complete(const TweenId& id, bool withCallbacks = true);
    static int Complete(const Engine::Object* target, bool withCallbacks = true);
    static int Pause(const TweenId& id);
    static int Pause(const Engine::Object* target);
    static int Play(const TweenId& id);
    static int Play(const Engine::Object* target);
    [[nodiscard]] static bool IsTweening(const TweenId& id, bool alsoCheckIfPlaying = false);
    [[nodiscard]] static bool IsTweening(const Engine::Object* target, bool alsoCheckIfPlaying = false);
    [[nodiscard]] static int TotalActiveTweens();
    [[nodiscard]] static int TotalPlayingTweens();

    // The global speed of scaled tweens (a play's fast-forward); real-time tweens ignore it.
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);
    // Applies to tweens created afterwards.
    [[nodiscard]] static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    // One step of every running tween. The frame hook calls it; benchmarks may call it directly.
    static void Step();
    // Drops every tween without callbacks and restores the settings.
    static void Reset();

private:
    static Tween Wrap(std::uint32_t index);
};

}  // namespace Platform::Tween
