#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "Tween/Ease.h"

namespace Engine {
class Object;
class AnimationCurve;
}  // namespace Engine

namespace Platform::Tween {

enum class LoopType {
    Restart = 0,      // every pass runs start to end
    Yoyo = 1,         // every other pass runs back
    Incremental = 2,  // every pass continues from where the last ended (sequences restart)
};

// Which frame time drives a tween.
enum class UpdateType {
    Normal = 0,    // scaled: Engine time scale × Tweens time scale
    Realtime = 1,  // real frame time: ignores both time scales
};

// Groups tweens for the "by id" controls: an int or a text.
class TweenId {
public:
    TweenId() = default;
    TweenId(int id) : _value(id) {}
    TweenId(std::string id) : _value(std::move(id)) {}
    TweenId(const char* id) : _value(std::string(id)) {}
    [[nodiscard]] bool IsSet() const { return !std::holds_alternative<std::monostate>(_value); }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, int, std::string> _value;
};

using TweenCallback = std::function<void()>;
using EaseFunction = std::function<float(float t)>;

// A handle to a tween: an index and a generation, safe to keep after the tween died (every
// call on a dead handle does nothing and the queries answer "inactive"). Setters return the
// handle for chaining and take effect only before the tween starts, except where noted.
// A tween placed in a sequence is driven by it: the controls do nothing on it.
class Tween {
public:
    Tween() = default;

    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const;
    // Seconds; a tween looping without end answers infinity with loops included.
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    // Seconds played, not counting the delay.
    [[nodiscard]] float Elapsed(bool includeLoops = true) const;
    [[nodiscard]] int CompletedLoops() const;
    [[nodiscard]] int Loops() const;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);
    // The curve is read over time 0..1.
    Tween& SetEase(const Engine::AnimationCurve& curve);
    Tween& SetEase(EaseFunction ease);
    Tween& SetDelay(float seconds);
    // `loops` -1 loops without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetRelative(bool relative = true);
    // Runs from the end value given at creation to the current one, written at once.
    Tween& From(bool relative = false);
    Tween& SetUpdate(UpdateType type);
    Tween& SetUpdate(bool ignoreTimeScale) {
        return SetUpdate(ignoreTimeScale ? UpdateType::Realtime : UpdateType::Normal);
    }
    // A per-tween speed factor; may be changed while running.
    Tween& SetTimeScale(float scale);
    // When off, a completed tween stays alive (to be restarted) until killed.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetId(TweenId id);
    // The tween dies (without callbacks) once `target` is destroyed. Shortcuts set it.
    Tween& SetTarget(const Engine::Object* target);

    // Callbacks; one of each kind, a later one replaces the earlier. May be set while running.
    Tween& OnStart(TweenCallback callback);         // once, when the delay is over
    Tween& OnUpdate(TweenCallback callback);        // after every step that wrote a value
    Tween& OnStepComplete(TweenCallback callback);  // at the end of every loop pass
    Tween& OnComplete(TweenCallback callback);      // when the last pass ends
    Tween& OnKill(TweenCallback callback);          // when killed, also after completing

    void Play();
    void Pause();
    void TogglePause();
    // Back to the start values and playing; needs the tween alive (autoKill off, or unfinished).
    void Restart(bool includeDelay = true);
    // Jumps to the end, with OnComplete (and OnKill when auto-killed). No effect on a tween that
    // loops without end.
    void Complete(bool withCallbacks = true);
    // Kills the tween: OnKill runs; with `complete`, it first completes (when it can end).
    void Kill(bool complete = false);

    bool operator==(const Tween&) const = default;
    [[nodiscard]] std::uint32_t Index() const { return _index; }
    [[nodiscard]] std::uint32_t Generation() const { return _generation; }

protected:
    friend class Tweens;
    friend class Sequence;
    Tween(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

}  // namespace Platform::Tween
