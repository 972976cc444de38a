#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Animation/AnimationTrack.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

enum class AnimatorConditionMode {
    If = 1,     // bool or trigger set
    IfNot = 2,  // bool clear
    Greater = 3,
    Less = 4,
    Equals = 6,  // int
    NotEqual = 7,
};

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A call made when a state's normalised time passes `time`: the handlers registered under
// `functionName` on the animator receive the whole event.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

struct AnimatorStateTransition {
    // Empty: leave through the exit, back to the layer's entry state.
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state; below 1 on a looping state it holds once per loop.
    float exitTime = 1.0f;
    // Seconds of cross-fade; 0 switches at once.
    float duration = 0.0f;
    // Normalised time the destination starts at.
    float offset = 0.0f;
    // For transitions from any state: whether it may restart the state already playing.
    bool canTransitionToSelf = true;

    AnimatorStateTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0.0f) {
        conditions.push_back({mode, std::move(parameter), threshold});
        return *this;
    }
    AnimatorStateTransition& ExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorStateTransition& Duration(float seconds) {
        duration = seconds;
        return *this;
    }
    AnimatorStateTransition& Offset(float normalizedTime) {
        offset = normalizedTime;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    // Seconds one pass takes at speed 1.
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    // Stable addresses: authoring code keeps references while adding more.
    std::deque<AnimatorStateTransition> transitions;

    AnimatorStateTransition& AddTransition(std::string destination) {
        auto& t = transitions.emplace_back();
        t.destinationState = std::move(destination);
        return t;
    }
    AnimatorStateTransition& AddExitTransition() { return transitions.emplace_back(); }
    AnimatorState& AddTrack(AnimationTrack track) {
        tracks.push_back(std::move(track));
        return *this;
    }
    AnimatorState& AddEvent(float time, std::string functionName) {
        events.push_back({time, std::move(functionName), 0, 0.0f, {}});
        return *this;
    }
    AnimatorState& AddEvent(AnimationEvent event) {
        events.push_back(std::move(event));
        return *this;
    }
};

struct AnimatorControllerLayer {
    std::string name;
    std::deque<AnimatorState> states;
    std::deque<AnimatorStateTransition> anyStateTransitions;
    // The entry state; empty means the first state.
    std::string defaultState;

    AnimatorState& AddState(std::string stateName, float length = 1.0f, bool loop = false) {
        auto& s = states.emplace_back();
        s.name = std::move(stateName);
        s.length = length;
        s.loop = loop;
        return s;
    }
    AnimatorStateTransition& AddAnyStateTransition(std::string destination) {
        auto& t = anyStateTransitions.emplace_back();
        t.destinationState = std::move(destination);
        return t;
    }
    // -1 when there is no state of that name.
    [[nodiscard]] int StateIndex(std::string_view stateName) const;
};

// A state machine asset, authored in code by a template and shared by the animators that use it.
// Layers run in order; a later layer's tracks override an earlier one's on the same property.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::deque<AnimatorControllerLayer> layers;

    AnimatorControllerLayer& AddLayer(std::string layerName) {
        auto& layer = layers.emplace_back();
        layer.name = std::move(layerName);
        return layer;
    }
    void AddParameter(std::string parameterName, AnimatorControllerParameterType type) {
        parameters.push_back({std::move(parameterName), type, 0.0f, 0, false});
    }
    void AddParameter(AnimatorControllerParameter parameter) { parameters.push_back(std::move(parameter)); }
};

}  // namespace Engine
