#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Animation/AnimatorController.h"
#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {

enum class AnimatorUpdateMode {
    Normal = 0,        // scaled frame time
    UnscaledTime = 2,  // real frame time, ignoring the time scale
};

// A snapshot of one layer's state.
struct AnimatorStateInfo {
    std::string layerName;
    std::string name;
    // Passes so far: grows past 1 on looping states (2.5 is half way through the third pass) and
    // keeps growing past 1 on a finished non-looping state.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;

    // Matches "State" or "Layer.State".
    [[nodiscard]] bool IsName(std::string_view stateName) const;
};

// Plays an AnimatorController on its object.
//
// Frame semantics:
// - The animator advances once per frame in its own LateUpdate, after every Update and routine,
//   by the frame's scaled (or, in UnscaledTime mode, real) delta times the animator's and the
//   state's speed. A disabled animator does not advance; deactivating its object restarts it at
//   the entry states with default parameters on the next activation, unless
//   keepAnimatorStateOnDisable is set.
// - Per layer, in order: the current state's time moves on and its events whose normalised time
//   was passed fire in time order (a looping state fires them on every pass; an event at exactly
//   1.0 of a non-looping state fires once, when the end is reached); during a cross-fade the
//   destination state advances and fires too; then at most one transition is taken (any-state
//   transitions first, then the current state's, each in authored order). So a trigger set in an
//   Update transitions in the same frame, after the source state's events of that frame.
// - Entering a state (by transition, Play or at the entry) places it at its start time; its
//   events at exactly that time fire with its first advance, which is the next frame after a
//   transition and the same frame after a Play made before the animator's LateUpdate.
// - Triggers stay set until a transition that tests them is taken, or ResetTrigger.
// - Property tracks are written after all layers advanced; later layers win; a cross-fade blends
//   numbers and colours by its progress and takes flags from the destination. Properties a state
//   does not animate keep their last value.
class Animator final : public Copyable<Animator, Behaviour> {
public:
    using EventHandler = std::function<void(const AnimationEvent& event)>;
    using Callback = std::function<void()>;

    Animator();
    // The copy plays the same controller from its entry states; handlers are not copied (they
    // belong to the components of the original).
    Animator(const Animator& other);
    ~Animator() override;

    [[nodiscard]] const std::shared_ptr<const AnimatorController>& RuntimeAnimatorController() const {
        return _controller;
    }
    // Starts the controller's layers at their entry states with default parameters.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    // Unknown names and parameters of another type are reported as warnings and ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] bool HasParameter(std::string_view name) const;

    // Switches at once (state info answers the new state right away) and cancels a cross-fade.
    // `layer` -1 means the first layer that has the state. Without a normalised time the state
    // starts from 0, or keeps its time when it is already playing.
    void Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = {});
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of a cross-fade in progress; empty name otherwise.
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;
    [[nodiscard]] bool HasState(int layer, std::string_view stateName) const;
    [[nodiscard]] int LayerCount() const { return static_cast<int>(_layers.size()); }

    [[nodiscard]] float Speed() const { return _speed; }
    // Speed 0, disabled, or its object inactive.
    [[nodiscard]] bool IsPaused() const;
    void SetSpeed(float speed) { _speed = speed < 0.0f ? 0.0f : speed; }
    [[nodiscard]] AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    bool keepAnimatorStateOnDisable = false;

    // Handlers run when a state passes an event of that name, in registration order. With an
    // owner, the handler is dropped once the owner is destroyed. Returns a token for removal.
    int AddEventHandler(std::string functionName, EventHandler handler, ObjectRef<Object> owner = {});
    int AddEventHandler(std::string functionName, Callback handler, ObjectRef<Object> owner = {});
    void RemoveEventHandler(int token);
    // Adds, for this animator only, an event `functionName` at the end (1.0) of every state of
    // every layer; it fires after the state's own events at 1.0. Adding a name twice adds it once.
    void AddEndEventToAllStates(std::string functionName);

    // Advances by `seconds` of the update mode's time now, as a frame would (the animator's
    // speed still applies).
    void Advance(float seconds);
    // Back to the entry states and default parameters.
    void Rebind();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };
    struct CompiledTransition {
        const AnimatorStateTransition* definition = nullptr;
        int destination = -1;
    };
    struct CompiledState {
        std::vector<CompiledTransition> transitions;
        std::vector<AnimationEvent> events;  // sorted by time, end events last at 1.0
    };
    struct CompiledLayer {
        int entry = 0;
        std::vector<CompiledState> states;
        std::vector<CompiledTransition> anyState;
    };
    struct Playhead {
        int state = -1;
        double time = 0.0;
        bool inclusive = true;  // events at exactly `time` are still owed
        double lastFrom = 0.0;  // the range of the last advance, for exit times
        double lastTo = 0.0;
        bool lastInclusive = false;
        bool advanced = false;
    };
    struct LayerRuntime {
        Playhead current;
        Playhead next;
        bool fading = false;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        unsigned epoch = 0;  // moves on whenever the layer is switched from outside
    };
    struct HandlerEntry {
        int token;
        std::string name;
        EventHandler handler;
        ObjectRef<Object> owner;
        bool hasOwner;
    };

    void Compile();
    void RebuildEvents();
    void ResetLayers();
    void ResetParameters();
    [[nodiscard]] Parameter* FindParameter(std::string_view name, AnimatorControllerParameterType type,
                                           const char* action);
    [[nodiscard]] const Parameter* FindParameter(std::string_view name) const;
    [[nodiscard]] const AnimatorState* StateOf(int layer, int state) const;
    [[nodiscard]] AnimatorStateInfo InfoOf(int layer, const Playhead& playhead) const;

    // False when the animator died or the layer was switched from an event handler.
    bool AdvancePlayhead(int layer, Playhead& playhead, double seconds);
    bool FireEvent(int layer, const AnimationEvent& event);
    void EvaluateTransitions(int layer);
    [[nodiscard]] bool ConditionsHold(const AnimatorStateTransition& transition) const;
    [[nodiscard]] bool ExitTimeReached(int layer, const Playhead& playhead, float exitTime) const;
    void TakeTransition(int layer, const CompiledTransition& transition);
    void ApplyPose();
    void Step(double seconds);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<CompiledLayer> _compiled;
    std::vector<LayerRuntime> _layers;
    std::vector<Parameter> _parameters;
    std::vector<std::string> _endEvents;
    std::vector<HandlerEntry> _handlers;
    std::vector<std::string> _warnedEvents;
    std::unordered_map<const AnimationTrack*, ObjectRef<GameObject>> _bindings;
    std::vector<std::pair<const AnimationTrack*, TrackValue>> _pose;
    std::vector<std::pair<const AnimationTrack*, TrackValue>> _layerPose;
    int _nextToken = 1;
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _restartOnEnable = false;
};

}  // namespace Engine
