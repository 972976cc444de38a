#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "Animation/AnimationCurve.h"
#include "Core/Object.h"
#include "Tween/Tween.h"
#include "Tween/TweenPlugin.h"

// Internal to the tween library: the pool behind the handles and the stepping.
namespace Platform::Tween::Detail {

enum class Kind { Tweener, Sequence };

struct SequenceItem {
    double start = 0.0;
    std::uint32_t tween = 0;  // a part, or 0 for a callback
    TweenCallback callback;
};

struct TweenData {
    Kind kind = Kind::Tweener;
    bool killed = false;
    // Timing.
    double duration = 0.0;
    double delay = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    float overshoot = DEFAULT_OVERSHOOT;
    std::shared_ptr<Engine::AnimationCurve> curve;
    EaseFunction easeFunction;
    UpdateType updateType = UpdateType::Normal;
    float timeScale = 1.0f;
    bool autoKill = true;
    bool relative = false;
    bool isFrom = false;
    // State.
    bool playing = true;
    bool started = false;
    bool delayDone = false;
    bool complete = false;
    double delayElapsed = 0.0;
    double position = 0.0;  // seconds played, loops included, delay excluded
    int completedLoops = 0;
    std::uint32_t parent = 0;  // the sequence that drives this part
    // Target and grouping.
    Engine::ObjectRef<Engine::Object> target;
    bool hasTarget = false;
    TweenId id;
    // Callbacks.
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
    // Value or timeline.
    std::unique_ptr<TweenPlugin> plugin;
    std::vector<SequenceItem> items;
    double lastItemStart = 0.0;
    double sequenceTime = 0.0;
    int sequencePass = 0;
    bool sequenceFresh = true;  // callbacks exactly at sequenceTime are still owed
    bool sequenceSorted = true;
    double lastLocal = -1.0;  // as a part: the local time last evaluated

    [[nodiscard]] double FullDuration() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return duration * loops;
    }
};

class Core {
public:
    static Core& Get();

    std::uint32_t Create(Kind kind, double duration, std::unique_ptr<TweenPlugin> plugin);
    // The live tween of a handle, or null.
    TweenData* Resolve(std::uint32_t index, std::uint32_t generation);
    TweenData* At(std::uint32_t index) { return index < _slots.size() ? _slots[index].get() : nullptr; }
    [[nodiscard]] std::uint32_t GenerationOf(std::uint32_t index) const { return _generations[index]; }
    [[nodiscard]] bool Alive(std::uint32_t index, std::uint32_t generation) const {
        return index < _slots.size() && _generations[index] == generation && _slots[index] &&
               !_slots[index]->killed;
    }

    void Step();
    void Complete(std::uint32_t index, bool withCallbacks);
    void Kill(std::uint32_t index, bool complete);
    void Restart(std::uint32_t index, bool includeDelay);
    // Removes a part from the running list: the sequence drives it now.
    void Adopt(std::uint32_t sequence, std::uint32_t part);

    template <class Predicate, class Action>
    int ForEachRunning(Predicate&& predicate, Action&& action) {
        Scope scope(*this);
        std::vector<std::uint32_t> snapshot = _active;
        int count = 0;
        for (std::uint32_t index : snapshot) {
            TweenData* t = At(index);
            if (!t || t->killed || t->parent != 0) continue;
            if (!predicate(*t)) continue;
            if (action(index, *t)) ++count;
        }
        return count;
    }

    void Clear();
    void RunnerGone();

    float timeScale = 1.0f;
    Ease defaultEase = DEFAULT_EASE;

    // Frees killed tweens once no call into the library is running.
    class Scope {
    public:
        explicit Scope(Core& core) : _core(core) { ++_core._depth; }
        ~Scope() {
            if (--_core._depth == 0) _core.Flush();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Core& _core;
    };

private:
    void EnsureRunner();
    void Flush();
    void MarkKilled(std::uint32_t index, bool callbacks);
    void Advance(std::uint32_t index, double seconds);
    // False when the tween died in a callback.
    bool StartTween(std::uint32_t index, bool callbacks);
    void GotoPosition(std::uint32_t index, double position, bool callbacks);
    bool Render(std::uint32_t index, int pass, double raw, bool callbacks);
    bool EvaluateSequence(std::uint32_t index, double time, bool callbacks);
    bool EvaluateSequenceOnce(std::uint32_t index, double time, bool callbacks);
    void RewindSequence(std::uint32_t index);
    bool GotoPart(std::uint32_t index, double local, bool callbacks);
    [[nodiscard]] float EaseOf(const TweenData& t, float raw) const;
    // Calls a callback member of a tween; false when the tween died meanwhile.
    bool Fire(std::uint32_t index, TweenCallback TweenData::*which);

    std::vector<std::unique_ptr<TweenData>> _slots{1};
    std::vector<std::uint32_t> _generations{1};
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _active;
    std::vector<std::uint32_t> _killed;
    int _depth = 0;
    Engine::ObjectRef<Engine::Object> _runner;
    int _hookToken = 0;
    bool _adopted = false;
};

}  // namespace Platform::Tween::Detail
