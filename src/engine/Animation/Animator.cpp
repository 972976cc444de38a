/*
 * Runs a controller's layers as state machines over normalised time. Setting a controller compiles
 * its name-based transitions into state indices and sorted event lists; Step then takes each layer
 * in turn, moving its playheads, firing the events passed and perhaps taking a transition, before
 * ApplyPose samples the tracks and writes the merged result. Event handlers can re-enter the
 * animator in the middle of a step, so the layer's epoch and a weak self reference are tested
 * after each event. The compiled data and track bindings hold pointers into the controller and
 * have to be rebuilt or cleared when it changes.
 */
#include "Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Time/Time.h"

namespace Engine {
namespace {

// A looping state passed this many times in one frame fires events for the last passes only.
constexpr double MAX_PASSES_PER_ADVANCE = 64.0;

// Wording for the type mismatch warning; a value outside the enumerators drops out of the switch
// to "?".
const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}

// The range is normally open at `from` and closed at `to`, so an event on the border of two frames
// fires in the first one only. With steps 0.2 to 0.5 and 0.5 to 0.8, an event at 0.5 belongs to
// the first step. `inclusive` closes the start for a playhead that was just placed there.
bool InRange(double value, double from, double to, bool inclusive) {
    return (inclusive ? value >= from : value > from) && value <= to;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (stateName == name) return true;
    // The length test comes first because it makes the index of the dot valid and rules out
    // overlap of the two names. For layer "Base" and state "Run", "Base.Run" has 4 + 1 + 3 = 8
    // characters and its dot is at index 4.
    return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
           stateName[layerName.size()] == '.' && stateName.ends_with(name);
}

Animator::Animator() = default;

// Parameters, playheads and compiled data are built afresh instead of copied. Track bindings stay
// empty too, as they refer to objects found under the other animator; the copy looks up its own on
// its first pose.
Animator::Animator(const Animator& other)
    : Copyable(other),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      _controller(other._controller),
      _endEvents(other._endEvents),
      _speed(other._speed),
      _updateMode(other._updateMode) {
    Compile();
    ResetParameters();
    ResetLayers();
}

Animator::~Animator() = default;

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Bindings are keyed by the address of a track inside the controller, so they must not outlive
    // the controller they were made for.
    _bindings.clear();
    // Compile has to run before ResetLayers, which takes the layer count and entry states from the
    // compiled data.
    Compile();
    ResetParameters();
    ResetLayers();
}

// Resolves state names once so that a step works with indices. The result keeps pointers to the
// controller's transitions, which stay valid because `_controller` shares ownership of it.
void Animator::Compile() {
    _compiled.clear();
    if (!_controller) return;
    for (const auto& layer : _controller->layers) {
        CompiledLayer compiled;
        // An empty default name selects the first state; an unknown one does the same after a
        // warning.
        compiled.entry = layer.defaultState.empty() ? 0 : layer.StateIndex(layer.defaultState);
        if (compiled.entry < 0) {
            Debug::LogWarning("Animator: the entry state '" + layer.defaultState + "' of layer '" +
                              layer.name + "' does not exist.");
            compiled.entry = 0;
        }
        // The argument has to be a reference to the controller's own element, since its address is
        // stored. An empty destination leads to the layer's entry state, and -1 marks an unknown
        // one for the loops below to drop.
        auto compile = [&](const AnimatorStateTransition& t) {
            CompiledTransition c{&t, -1};
            if (t.destinationState.empty()) {
                c.destination = compiled.entry;
            } else {
                c.destination = layer.StateIndex(t.destinationState);
                if (c.destination < 0) {
                    Debug::LogWarning("Animator: transition to unknown state '" + t.destinationState +
                                      "' in layer '" + layer.name + "' is ignored.");
                }
            }
            return c;
        };
        for (const auto& t : layer.anyStateTransitions) {
            auto c = compile(t);
            if (c.destination >= 0) compiled.anyState.push_back(c);
        }
        for (const auto& state : layer.states) {
            CompiledState cs;
            for (const auto& t : state.transitions) {
                auto c = compile(t);
                if (c.destination >= 0) cs.transitions.push_back(c);
            }
            // One compiled state is pushed for each authored state, even without transitions, so
            // the same index is good for both lists.
            compiled.states.push_back(std::move(cs));
        }
        // -1 is an index StateOf rejects, so a layer without states advances and poses nothing.
        if (layer.states.empty()) compiled.entry = -1;
        _compiled.push_back(std::move(compiled));
    }
    RebuildEvents();
}

// Starts again from the controller's authored events each time, so repeated calls do not pile up
// end events. Needs `_compiled` to match the controller's layers and states.
void Animator::RebuildEvents() {
    if (!_controller) return;
    for (std::size_t l = 0; l < _compiled.size(); ++l) {
        const auto& layer = _controller->layers[l];
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            auto& events = _compiled[l].states[s].events;
            events = layer.states[s].events;
            // The sort is stable to keep the authored order of events that share a time; the end
            // events are appended afterwards so they follow authored ones at 1.0.
            std::stable_sort(
                events.begin(), events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            for (const auto& name : _endEvents)
                events.push_back({1.0f, name, 0, 0.0f, {}});
        }
    }
}

void Animator::ResetParameters() {
    _parameters.clear();
    if (!_controller) return;
    for (const auto& p : _controller->parameters)
        _parameters.push_back({p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
}

// Puts each layer at its entry state while carrying its epoch forward. A layer at epoch 3 restarts
// at 4, not at 0, so an AdvancePlayhead that is still on the stack sees that its layer was
// replaced under it.
void Animator::ResetLayers() {
    std::vector<unsigned> epochs;
    for (auto& l : _layers)
        epochs.push_back(l.epoch);
    _layers.assign(_compiled.size(), LayerRuntime{});
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        _layers[i].epoch = (i < epochs.size() ? epochs[i] : 0) + 1;
        _layers[i].current.state = _compiled[i].entry;
    }
}

void Animator::Rebind() {
    ResetParameters();
    ResetLayers();
}

// Lookup for the setters: the first parameter of that name decides, and a missing name or another
// type gives a warning and null. `action` is the setter's name for the warning text.
Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type,
                                             const char* action) {
    for (auto& p : _parameters) {
        if (p.name != name) continue;
        if (p.type == type) return &p;
        Debug::LogWarning(std::string("Animator.") + action + ": parameter '" + std::string(name) +
                          "' is a " + TypeName(p.type) + ", not a " + TypeName(type) + ".");
        return nullptr;
    }
    Debug::LogWarning("Parameter '" + std::string(name) + "' does not exist.");
    return nullptr;
}

// Silent lookup for the getters and conditions, which treat a missing parameter as 0, false or a
// condition that fails.
const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    for (const auto& p : _parameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger"))
        p->boolValue = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger"))
        p->boolValue = false;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Int, "SetInteger"))
        p->intValue = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, "SetBool")) p->boolValue = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Float, "SetFloat"))
        p->floatValue = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p && p->type == AnimatorControllerParameterType::Int ? p->intValue : 0;
}

// Triggers are readable as booleans too: true while set and not yet consumed by a transition.
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p && (p->type == AnimatorControllerParameterType::Bool ||
                 p->type == AnimatorControllerParameterType::Trigger)
               ? p->boolValue
               : false;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    return p && p->type == AnimatorControllerParameterType::Float ? p->floatValue : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    return FindParameter(name) != nullptr;
}

// The bounds check for both indices. Callers rely on null for an unset controller, an empty layer
// or a playhead with state -1.
const AnimatorState* Animator::StateOf(int layer, int state) const {
    if (!_controller || layer < 0 || layer >= static_cast<int>(_controller->layers.size())) return nullptr;
    const auto& states = _controller->layers[layer].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    return &states[state];
}

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
    if (!_controller) {
        Debug::LogWarning("Animator.Play: no controller is set.");
        return;
    }
    int first = layer < 0 ? 0 : layer;
    int last = layer < 0 ? LayerCount() - 1 : layer;
    for (int l = first; l <= last && l < LayerCount(); ++l) {
        int index = _controller->layers[l].StateIndex(stateName);
        if (index < 0) continue;
        LayerRuntime& runtime = _layers[l];
        // A state that is fading out does not count as already playing, so playing it again during
        // its cross-fade restarts it from 0.
        bool same = runtime.current.state == index && !runtime.fading;
        runtime.fading = false;
        runtime.next = {};
        if (!normalizedTime && same) return;
        runtime.current = {};
        runtime.current.state = index;
        runtime.current.time = normalizedTime.value_or(0.0f);
        // Events at exactly the start time are still owed, so the next advance must include its
        // lower end.
        runtime.current.inclusive = true;
        // Tells an advance that is firing events for this layer to stop, because its playhead now
        // belongs to another state or time.
        ++runtime.epoch;
        return;
    }
    Debug::LogWarning("Animator.Play: state '" + std::string(stateName) + "' could not be found.");
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playhead& playhead) const {
    AnimatorStateInfo info;
    const AnimatorState* state = StateOf(layer, playhead.state);
    if (!state) return info;
    info.layerName = _controller->layers[layer].name;
    info.name = state->name;
    info.normalizedTime = static_cast<float>(playhead.time);
    info.length = state->length;
    info.loop = state->loop;
    info.speed = state->speed;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return InfoOf(layer, _layers[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount() || !_layers[layer].fading) return {};
    return InfoOf(layer, _layers[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && _layers[layer].fading;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return _controller && layer >= 0 && layer < LayerCount() &&
           _controller->layers[layer].StateIndex(stateName) >= 0;
}

// Tokens count up from 1 and are not reused when a handler is removed.
int Animator::AddEventHandler(std::string functionName, EventHandler handler, ObjectRef<Object> owner) {
    int token = _nextToken++;
    // Remembered separately because an empty reference alone cannot tell a handler that had no
    // owner from one whose owner has been destroyed.
    bool hasOwner = static_cast<bool>(owner);
    _handlers.push_back({token, std::move(functionName), std::move(handler), owner, hasOwner});
    return token;
}

int Animator::AddEventHandler(std::string functionName, Callback handler, ObjectRef<Object> owner) {
    return AddEventHandler(std::move(functionName),
                           EventHandler([handler = std::move(handler)](const AnimationEvent&) {
                               // The wrapper itself counts as a filled handler, so an empty
                               // callback has to be caught here.
                               if (handler) handler();
                           }),
                           owner);
}

void Animator::RemoveEventHandler(int token) {
    std::erase_if(_handlers, [token](const HandlerEntry& e) { return e.token == token; });
}

void Animator::AddEndEventToAllStates(std::string functionName) {
    if (std::find(_endEvents.begin(), _endEvents.end(), functionName) != _endEvents.end()) return;
    _endEvents.push_back(std::move(functionName));
    RebuildEvents();
}

// The restart waits for the next activation, so parameters set or states played while the object
// was inactive are replaced by the defaults.
void Animator::OnEnable() {
    if (_restartOnEnable) {
        _restartOnEnable = false;
        Rebind();
    }
}

void Animator::OnDisable() {
    // Still enabled here means the object was deactivated, not the animator disabled.
    if (Enabled() && !IsDestroyPending() && !keepAnimatorStateOnDisable) _restartOnEnable = true;
}

void Animator::LateUpdate() {
    float delta =
        _updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Step(delta);
}

void Animator::Advance(float seconds) {
    Step(seconds);
}

// Shared by LateUpdate and Advance. Each layer finishes its events and transition before the next
// one starts, so a trigger consumed by one layer is already cleared for those after it.
void Animator::Step(double seconds) {
    if (!_controller) return;
    // A handler may destroy this animator; the weak reference is checked before members are
    // touched again.
    ObjectRef<Animator> self(this);
    double delta = seconds * _speed;
    for (int l = 0; l < LayerCount(); ++l) {
        // Paused by an event handler of an earlier layer.
        if (l > 0 && IsPaused()) break;
        LayerRuntime& runtime = _layers[l];
        unsigned epoch = runtime.epoch;
        // False also covers a switched or paused layer. The layer then skips its fade and
        // transitions for this step, while the remaining layers go on if the animator is alive.
        if (!AdvancePlayhead(l, runtime.current, delta)) {
            if (!self) return;
            continue;
        }
        if (runtime.fading) {
            if (!AdvancePlayhead(l, runtime.next, delta)) {
                if (!self) return;
                continue;
            }
            // Fade time is scaled by the animator's speed but not by that of either state. At
            // speed 2, a fade of 0.5 lasts 0.25 seconds.
            runtime.fadeElapsed += static_cast<float>(delta);
            if (runtime.fadeElapsed >= runtime.fadeDuration) {
                // The destination becomes current with its time and last range intact. Transitions
                // are looked at from the next step on, because this branch excludes
                // EvaluateTransitions; a running fade is therefore not interrupted by another
                // transition.
                runtime.current = runtime.next;
                runtime.next = {};
                runtime.fading = false;
            }
        } else if (runtime.epoch == epoch) {
            EvaluateTransitions(l);
        }
    }
    if (self) ApplyPose();
}

// Moves one playhead and fires the events it passed. The new time is stored before any handler
// runs, so handlers that ask for state info see it, and a Play from a handler is not overwritten
// afterwards.
bool Animator::AdvancePlayhead(int layer, Playhead& playhead, double seconds) {
    const AnimatorState* state = StateOf(layer, playhead.state);
    if (!state) return true;
    double from = playhead.time;
    double to = from;
    if (state->length > 0.0f) {
        // Converts seconds to passes: 0.1 seconds at state speed 1.5 in a state of length 2 adds
        // 0.075.
        to = from + seconds * state->speed / state->length;
    } else if (!state->loop) {
        // A non-looping state without length ends at once, which lets its events and exit times up
        // to 1.0 be reached. A looping one stays where it is.
        to = std::max(from, 1.0);
    }
    bool inclusive = playhead.inclusive;
    playhead.time = to;
    playhead.inclusive = false;
    // Kept for ExitTimeReached, which runs after the events and needs the range this advance
    // covered.
    playhead.lastFrom = from;
    playhead.lastTo = to;
    playhead.lastInclusive = inclusive;
    playhead.advanced = true;

    const auto& events = _compiled[layer].states[playhead.state].events;
    if (events.empty()) return true;
    unsigned epoch = _layers[layer].epoch;
    // Copied: a handler may change the end events or the controller.
    // Each with the playhead time it fires at.
    std::vector<std::pair<double, AnimationEvent>> due;
    if (state->loop) {
        // Starts one pass early because an event at 1.0 of the previous pass coincides with the
        // start of this one. Going from 0.9 to 2.3, an event at 0.5 is tried at 0.5, 1.5 and 2.5
        // and fires once, at 1.5.
        double firstPass = std::max(0.0, std::floor(from) - 1.0);
        firstPass = std::max(firstPass, std::floor(to) - MAX_PASSES_PER_ADVANCE);
        for (double pass = firstPass; pass <= std::floor(to); pass += 1.0) {
            for (const auto& e : events) {
                if (InRange(pass + e.time, from, to, inclusive)) due.emplace_back(pass + e.time, e);
            }
        }
    } else {
        for (const auto& e : events) {
            if (InRange(e.time, from, to, inclusive)) due.emplace_back(e.time, e);
        }
    }
    ObjectRef<Animator> self(this);
    for (const auto& [at, e] : due) {
        if (!FireEvent(layer, e)) return false;
        // Order matters: the animator must be alive before `_layers` is read, and the layer must
        // exist before its epoch is. After a reset `playhead` may refer to replaced storage, so it
        // is not touched on this path.
        if (!self || _layers.size() <= static_cast<std::size_t>(layer) || _layers[layer].epoch != epoch)
            return false;
        if (IsPaused()) {
            // A handler paused the animator: the rest of this frame's time is not applied, so
            // later events do not fire early.
            playhead.time = at;
            // Exit times must see the shortened range too. If a step from 0.2 to 0.8 is paused by
            // an event at 0.5, the playhead resumes from 0.5.
            playhead.lastTo = at;
            return false;
        }
    }
    return true;
}

bool Animator::IsPaused() const {
    return _speed == 0.0f || !Enabled() || !GetGameObject() || !GetGameObject()->ActiveInHierarchy();
}

// Calls the handlers registered for the event's name and returns false once the animator is gone.
// A handler that switches the layer does not stop the others of the same event; the caller notices
// the switch afterwards.
bool Animator::FireEvent(int layer, const AnimationEvent& event) {
    (void)layer;
    ObjectRef<Animator> self(this);
    std::erase_if(_handlers, [](const HandlerEntry& e) { return e.hasOwner && !e.owner; });
    // A snapshot: handlers may add or remove handlers.
    std::vector<HandlerEntry> calls;
    for (const auto& h : _handlers) {
        if (h.name == event.functionName) calls.push_back(h);
    }
    if (calls.empty()) {
        // An event without a receiver is reported once per name, since a looping state would
        // otherwise repeat the warning on every pass.
        if (std::find(_warnedEvents.begin(), _warnedEvents.end(), event.functionName) ==
            _warnedEvents.end()) {
            _warnedEvents.push_back(event.functionName);
            Debug::LogWarning("AnimationEvent '" + event.functionName + "' on animator " +
                              (GetGameObject() ? GetGameObject()->Name() : Name()) + " has no receiver!");
        }
        return true;
    }
    for (const auto& call : calls) {
        if (!self) return false;
        if (call.hasOwner && !call.owner) continue;
        // The snapshot may hold a handler that an earlier one has just removed; it must not run
        // any more. Handlers added meanwhile wait for the next event.
        bool registered = std::any_of(_handlers.begin(), _handlers.end(),
                                      [&](const HandlerEntry& e) { return e.token == call.token; });
        if (!registered) continue;
        if (call.handler) call.handler(event);
    }
    return static_cast<bool>(self);
}

// All conditions have to hold, so an empty list passes. A missing parameter, or a mode that does
// not fit the parameter's type, such as If on a Float, fails the transition.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    for (const auto& c : transition.conditions) {
        const Parameter* p = FindParameter(c.parameter);
        if (!p) return false;
        bool holds = false;
        switch (p->type) {
            case AnimatorControllerParameterType::Float:
                holds = (c.mode == AnimatorConditionMode::Greater && p->floatValue > c.threshold) ||
                        (c.mode == AnimatorConditionMode::Less && p->floatValue < c.threshold) ||
                        (c.mode == AnimatorConditionMode::Equals && p->floatValue == c.threshold) ||
                        (c.mode == AnimatorConditionMode::NotEqual && p->floatValue != c.threshold);
                break;
            case AnimatorControllerParameterType::Int: {
                // Only the equality modes use the rounded threshold; Greater and Less compare with
                // the fraction. With 2.6, a value of 3 satisfies both Equals and Greater.
                auto threshold = static_cast<int>(std::lround(c.threshold));
                holds = (c.mode == AnimatorConditionMode::Greater && p->intValue > c.threshold) ||
                        (c.mode == AnimatorConditionMode::Less && p->intValue < c.threshold) ||
                        (c.mode == AnimatorConditionMode::Equals && p->intValue == threshold) ||
                        (c.mode == AnimatorConditionMode::NotEqual && p->intValue != threshold);
                break;
            }
            case AnimatorControllerParameterType::Bool:
            case AnimatorControllerParameterType::Trigger:
                holds = (c.mode == AnimatorConditionMode::If && p->boolValue) ||
                        (c.mode == AnimatorConditionMode::IfNot && !p->boolValue);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Asks whether the last advance passed the exit time. A playhead that has not advanced since it
// was entered cannot leave by exit time.
bool Animator::ExitTimeReached(int layer, const Playhead& playhead, float exitTime) const {
    const AnimatorState* state = StateOf(layer, playhead.state);
    if (!state || !playhead.advanced) return false;
    // Stays true once the time is behind, so a condition that becomes true later can still take
    // the transition.
    if (!state->loop) return playhead.lastTo >= exitTime;
    // Looping: the state passes exitTime, exitTime + 1, exitTime + 2 ...
    double from = playhead.lastFrom;
    double first = std::floor(from - exitTime);
    // Finds the first crossing after the start of the range. From 0.9 to 1.3 with exit time 0.2,
    // pass 0 gives 0.2, which is already behind, so pass 1 is used and 1.2 is reached. A crossing
    // exactly at the start counts only when that start was inclusive.
    if (!playhead.lastInclusive || exitTime + first < from) first += 1.0;
    // Keeps exit times above 1 from matching too early: with 1.5 and a start of 0.2, pass -1 would
    // give 0.5.
    first = std::max(first, 0.0);
    return exitTime + first <= playhead.lastTo;
}

void Animator::EvaluateTransitions(int layer) {
    const CompiledLayer& compiled = _compiled[layer];
    const Playhead& current = _layers[layer].current;
    auto ready = [&](const CompiledTransition& t) {
        if (t.definition->hasExitTime && !ExitTimeReached(layer, current, t.definition->exitTime))
            return false;
        return ConditionsHold(*t.definition);
    };
    for (const auto& t : compiled.anyState) {
        // Without this, an any-state transition whose condition stays true would restart its own
        // destination again and again.
        if (!t.definition->canTransitionToSelf && t.destination == current.state) continue;
        if (ready(t)) {
            TakeTransition(layer, t);
            // `current` refers to the live playhead, which an instant transition has just
            // replaced, so no further transition may be tested against it.
            return;
        }
    }
    if (current.state < 0 || current.state >= static_cast<int>(compiled.states.size())) return;
    for (const auto& t : compiled.states[current.state].transitions) {
        if (ready(t)) {
            TakeTransition(layer, t);
            return;
        }
    }
}

// Consumes the triggers among the transition's conditions, then places a new playhead at the
// destination. The epoch is left alone because this runs after the layer's events have fired.
void Animator::TakeTransition(int layer, const CompiledTransition& transition) {
    const AnimatorStateTransition& def = *transition.definition;
    for (const auto& c : def.conditions) {
        for (auto& p : _parameters) {
            if (p.name == c.parameter && p.type == AnimatorControllerParameterType::Trigger)
                p.boolValue = false;
        }
    }
    LayerRuntime& runtime = _layers[layer];
    Playhead entered;
    entered.state = transition.destination;
    // The offset is in normalised time of the destination, unlike the duration, which is compared
    // with elapsed seconds.
    entered.time = def.offset;
    entered.inclusive = true;
    if (def.duration > 0.0f) {
        runtime.next = entered;
        runtime.fading = true;
        runtime.fadeElapsed = 0.0f;
        runtime.fadeDuration = def.duration;
    } else {
        runtime.current = entered;
    }
}

// Collects one value per binding before writing, so a property animated by several layers is
// written once with the last layer's value.
void Animator::ApplyPose() {
    _pose.clear();
    // Maps playhead time to the 0 to 1 range of the tracks: 2.5 becomes 0.5 in a looping state and
    // 1.0 in a finished one. A loop at exactly 1.0 samples its start.
    auto sampleTime = [](const AnimatorState& state, double time) {
        if (!state.loop) return static_cast<float>(std::clamp(time, 0.0, 1.0));
        double f = time - std::floor(time);
        return static_cast<float>(f);
    };
    auto merge = [](std::vector<std::pair<const AnimationTrack*, TrackValue>>& into,
                    const AnimationTrack* track, TrackValue value) {
        for (auto& entry : into) {
            if (entry.first->SameBinding(*track)) {
                entry = {track, std::move(value)};
                return;
            }
        }
        into.emplace_back(track, std::move(value));
    };
    for (int l = 0; l < LayerCount(); ++l) {
        const LayerRuntime& runtime = _layers[l];
        _layerPose.clear();
        if (const AnimatorState* state = StateOf(l, runtime.current.state)) {
            float t = sampleTime(*state, runtime.current.time);
            for (const auto& track : state->tracks)
                _layerPose.emplace_back(&track, track.Sample(t));
        }
        if (runtime.fading) {
            if (const AnimatorState* state = StateOf(l, runtime.next.state)) {
                float t = sampleTime(*state, runtime.next.time);
                // With 0.1 of a 0.25 fade elapsed the weight is 0.4.
                float weight =
                    runtime.fadeDuration > 0.0f ? runtime.fadeElapsed / runtime.fadeDuration : 1.0f;
                for (const auto& track : state->tracks) {
                    TrackValue value = track.Sample(t);
                    bool blended = false;
                    for (auto& entry : _layerPose) {
                        if (entry.first->SameBinding(track)) {
                            entry = {&track, BlendTrackValues(entry.second, value, weight)};
                            blended = true;
                            break;
                        }
                    }
                    // A property that only the destination animates has nothing to blend from and
                    // takes its full value at once.
                    if (!blended) _layerPose.emplace_back(&track, std::move(value));
                }
            }
        }
        for (auto& [track, value] : _layerPose)
            merge(_pose, track, std::move(value));
    }
    GameObject* self = GetGameObject();
    if (!self) return;
    ObjectRef<Animator> alive(this);
    for (const auto& [track, value] : _pose) {
        // Caches the object found for a track to avoid a path search every frame. When the
        // reference is empty, because the object was destroyed or not found so far, the search is
        // repeated, so a child created later is picked up.
        auto& binding = _bindings[track];
        GameObject* target = binding.Get();
        if (!target) {
            Transform* t =
                track->path.empty() ? self->GetTransform() : self->GetTransform()->Find(track->path);
            if (!t) continue;
            target = t->GetGameObject();
            binding = ObjectRef<GameObject>(target);
        }
        track->Apply(*target, value);
        // Applying a value can run a track's setter or change the active state of an object, so
        // the animator may be gone afterwards.
        if (!alive) return;
    }
}

}  // namespace Engine
