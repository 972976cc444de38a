/*
 * Keeps the tweens in reusable slots and advances them once per frame from a frame hook. Step
 * hands the frame time to Advance, which uses up the delay, starts the tween and calls
 * GotoPosition; that finds the loop pass, and Render applies a tweener's value or walks a
 * sequence, whose parts come back through GotoPosition. A killed tween's handles go stale at once,
 * but its data stays until Flush, so callers up the stack can still read it. Callbacks may kill
 * the tween that runs them, so liveness is checked again afterwards. Index 0 stands for no tween.
 */
#include "Tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "Core/Application.h"
#include "Core/Component.h"
#include "Core/GameObject.h"
#include "Time/Time.h"

namespace Platform::Tween::Detail {
namespace {

// Lives on the hidden keep-alive object: when the application tears the scenes down, the
// tweens and the frame hook go with it.
class TweenRunner final : public Engine::Component {
public:
    ~TweenRunner() override { Core::Get().RunnerGone(); }
};

// With inclusive off the range leaves out its lower end, so steps 0 to 1 and 1 to 2 count an item
// at 1 once, in the first step.
bool InRange(double value, double from, double to, bool inclusive) {
    return (inclusive ? value >= from : value > from) && value <= to;
}

}  // namespace

Core& Core::Get() {
    // Never destroyed: the engine may tear its objects down after static destructors ran.
    static Core* core = new Core();
    return *core;
}

// Called by Create, so the runner and its hook exist from the first tween on, and are made anew if
// a tween is created after RunnerGone.
void Core::EnsureRunner() {
    if (_runner) return;
    auto* go = Engine::GameObject::Create("[Tweens]");
    Engine::Object::DontDestroyOnLoad(go);
    _runner = Engine::ObjectRef<Engine::Object>(go->AddComponent<TweenRunner>());
    _hookToken = Engine::Application::AddFrameHook(
        Engine::FramePhase::Input, [] { Core::Get().Step(); }, Engine::FRAME_ORDER_TWEENS);
}

// Runs from the runner's destructor. The hook goes first, so Step is not called without a runner;
// the remaining tweens then die without OnKill.
void Core::RunnerGone() {
    if (_hookToken != 0) Engine::Application::RemoveFrameHook(_hookToken);
    _hookToken = 0;
    _runner.Reset();
    Clear();
}

std::uint32_t Core::Create(Kind kind, double duration, std::unique_ptr<TweenPlugin> plugin) {
    EnsureRunner();
    std::uint32_t index = 0;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
        _generations.push_back(0);
    }
    // The generation rises here and again in MarkKilled. A handle from the slot's previous tween
    // therefore never matches the new one: created at 1, killed at 2, reused at 3.
    ++_generations[index];
    auto t = std::make_unique<TweenData>();
    t->kind = kind;
    t->duration = duration > 0.0 ? duration : 0.0;
    // Sequences start out linear because their ease bends the whole timeline, and with it the
    // moments at which parts begin.
    t->ease = kind == Kind::Tweener ? defaultEase : Ease::Linear;
    if (t->ease == Ease::Unset) t->ease = DEFAULT_EASE;
    t->plugin = std::move(plugin);
    _slots[index] = std::move(t);
    _active.push_back(index);
    return index;
}

TweenData* Core::Resolve(std::uint32_t index, std::uint32_t generation) {
    return Alive(index, generation) ? _slots[index].get() : nullptr;
}

// Drops dead and adopted entries from _active before any slot is freed. The order matters: a freed
// index can be handed out again, and a leftover entry would then step the new tween twice per
// frame.
void Core::Flush() {
    if (_killed.empty() && !_adopted) return;
    std::erase_if(_active, [this](std::uint32_t i) {
        TweenData* t = At(i);
        return !t || t->killed || t->parent != 0;
    });
    _adopted = false;
    // Taking the list out first lets anything killed while the slots are being reset land in a
    // fresh list.
    std::vector<std::uint32_t> killed = std::move(_killed);
    _killed.clear();
    for (std::uint32_t i : killed) {
        // Parts of a dead sequence were listed with it; free each slot once.
        if (!_slots[i]) continue;
        _slots[i].reset();
        _free.push_back(i);
    }
}

void Core::Clear() {
    Scope scope(*this);
    for (std::uint32_t i = 1; i < _slots.size(); ++i) {
        if (_slots[i] && !_slots[i]->killed) MarkKilled(i, false);
    }
}

// Makes the tween dead to its handles now and leaves freeing the slot to Flush. Parts of a
// sequence die with it, without their own OnKill.
void Core::MarkKilled(std::uint32_t index, bool callbacks) {
    TweenData* t = At(index);
    if (!t || t->killed) return;
    t->killed = true;
    ++_generations[index];
    _killed.push_back(index);
    if (t->kind == Kind::Sequence) {
        for (const auto& item : t->items) {
            if (item.tween != 0) MarkKilled(item.tween, false);
        }
    }
    if (callbacks && t->onKill) {
        // Moved out before the call, and run when the handle is already inactive, so a Kill from
        // inside the callback does nothing.
        TweenCallback onKill = std::move(t->onKill);
        onKill();
    }
}

// Hands a tween over to a sequence. With a parent set, Step skips it and Flush takes it off
// _active, so only the sequence moves it. Inside a running step the flush has to wait, since Step
// is walking _active by position.
void Core::Adopt(std::uint32_t sequence, std::uint32_t part) {
    if (TweenData* p = At(part)) {
        p->parent = sequence;
        p->playing = true;
        _adopted = true;
    }
    if (_depth == 0) Flush();
}

// Runs one callback and tells whether the tween outlived it. On false the caller must stop working
// on that tween.
bool Core::Fire(std::uint32_t index, TweenCallback TweenData::*which) {
    TweenData* t = At(index);
    if (!t || t->killed) return false;
    if (!(t->*which)) return true;
    std::uint32_t generation = _generations[index];
    TweenCallback callback = t->*which;  // it may replace itself
    callback();
    return Alive(index, generation);
}

// A curve wins over a function, and a function over the named ease. Their results are used as they
// are, even at the ends: a curve that reads 0.9 at time 1 leaves the tween at 0.9.
float Core::EaseOf(const TweenData& t, float raw) const {
    if (t.curve) return t.curve->Evaluate(raw);
    if (t.easeFunction) return t.easeFunction(raw);
    // Exact ends: an ease's formula may land a hair off 0 or 1.
    if (raw <= 0.0f) return 0.0f;
    if (raw >= 1.0f) return 1.0f;
    return EvaluateEase(t.ease, raw, t.overshoot);
}

void Core::Step() {
    Scope scope(*this);
    double scaled = static_cast<double>(Engine::Time::DeltaTime()) * timeScale;
    double unscaled = Engine::Time::UnscaledDeltaTime();
    // Tweens made during this pass are appended and wait for the next.
    std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t index = _active[i];
        TweenData* t = At(index);
        if (!t || t->killed || t->parent != 0) continue;
        // A destroyed target ends the tween even while it is paused, and before anything can be
        // written to the lost object.
        if (t->hasTarget && !t->target) {
            MarkKilled(index, false);
            continue;
        }
        if (!t->playing || t->complete) continue;
        // The tween's own factor applies to both kinds of time: a scaled frame of 0.02 at factor 2
        // advances it by 0.04.
        double seconds = (t->updateType == UpdateType::Realtime ? unscaled : scaled) * t->timeScale;
        Advance(index, seconds);
    }
}

void Core::Advance(std::uint32_t index, double seconds) {
    TweenData* t = At(index);
    if (!t->delayDone) {
        t->delayElapsed += seconds;
        if (t->delayElapsed < t->delay) return;
        // Time left over from the delay goes into the first pass: with a delay of 0.5, 0.4 already
        // waited and a step of 0.2, the tween starts 0.1 in.
        seconds = t->delayElapsed - t->delay;
        t->delayDone = true;
    }
    if (!t->started && !StartTween(index, true)) return;
    t = At(index);
    GotoPosition(index, t->position + seconds, true);
}

bool Core::StartTween(std::uint32_t index, bool callbacks) {
    TweenData* t = At(index);
    // Set before OnStart runs, so delay, loops and relative can no longer change from within that
    // callback. Restart leaves it set, so start values are read once and OnStart does not run
    // again.
    t->started = true;
    if (t->kind == Kind::Tweener && t->plugin && !t->isFrom) t->plugin->Startup(t->relative);
    return callbacks ? Fire(index, &TweenData::onStart) : true;
}

// Moves the tween to an absolute position, delay excluded, and derives pass and time within the
// pass from it. State is stored before Render and the callbacks, so queries made from them see the
// new position.
void Core::GotoPosition(std::uint32_t index, double position, bool callbacks) {
    TweenData* t = At(index);
    std::uint32_t generation = _generations[index];
    bool wasComplete = t->complete;
    int previousLoops = t->completedLoops;
    double full = t->FullDuration();
    bool complete = false;
    if (position < 0.0) position = 0.0;
    if (position >= full) {
        position = full;
        complete = true;
    }
    int completed = 0;
    double loopTime = 0.0;
    if (t->duration <= 0.0) {
        completed = complete ? t->loops : 0;
    } else if (complete) {
        completed = t->loops;
        loopTime = t->duration;
    } else {
        completed = static_cast<int>(std::floor(position / t->duration));
        loopTime = position - completed * t->duration;
    }
    t->position = position;
    t->completedLoops = completed;
    t->complete = complete;
    // The final position belongs to the last pass, not to the one after it: 3 loops end in pass 2
    // at raw 1. With Yoyo and 2 loops, pass 1 runs back, so the tween ends at its start value.
    int pass = complete ? std::max(t->loops - 1, 0) : completed;
    double raw = t->duration > 0.0 ? loopTime / t->duration : 1.0;
    if (!complete && completed > 0 && loopTime == 0.0 && t->duration > 0.0) {
        // Exactly on a loop boundary: show the pass that just ended at its end.
        pass = completed - 1;
        raw = 1.0;
    }
    if (!Render(index, pass, raw, callbacks)) return;
    if (callbacks && !Fire(index, &TweenData::onUpdate)) return;
    if (callbacks) {
        // One long step can finish several passes, and each gets its call: going from 0.5 to 2.5
        // with a duration of 1 fires twice. Going back fires none.
        for (int k = previousLoops; k < completed; ++k) {
            if (!Fire(index, &TweenData::onStepComplete)) return;
        }
    }
    if (complete && !wasComplete) {
        if (callbacks && !Fire(index, &TweenData::onComplete)) return;
        if (!Alive(index, generation)) return;
        t = At(index);
        // Parts stay alive after completing, because their sequence may rewind them or run them
        // backwards.
        if (t->parent == 0 && t->autoKill) MarkKilled(index, true);
    }
}

bool Core::Render(std::uint32_t index, int pass, double raw, bool callbacks) {
    TweenData* t = At(index);
    std::uint32_t generation = _generations[index];
    auto reversed = [t](int p) { return t->loopType == LoopType::Yoyo && p % 2 == 1; };
    double r = reversed(pass) ? 1.0 - raw : raw;
    float eased = EaseOf(*t, static_cast<float>(r));
    if (t->kind == Kind::Tweener) {
        // Only Incremental passes the pass number on, which lets the plugin shift the value by the
        // passes already done.
        if (t->plugin) t->plugin->Apply(eased, t->loopType == LoopType::Incremental ? pass : 0);
        return Alive(index, generation);
    }
    if (pass != t->sequencePass) {
        // The pass that was running ends first, so its callbacks and parts finish.
        double end = reversed(t->sequencePass) ? 0.0 : t->duration;
        if (!EvaluateSequence(index, end, callbacks)) return false;
        // Yoyo needs no rewind, since the next pass begins at the time where the last one ended.
        // Otherwise, with a duration of 2, a step from 1.9 to 2.3 plays to 2, rewinds, then plays
        // to 0.3.
        if (t->loopType != LoopType::Yoyo) RewindSequence(index);
        t->sequencePass = pass;
    }
    return EvaluateSequence(index, static_cast<double>(eased) * t->duration, callbacks);
}

bool Core::EvaluateSequence(std::uint32_t index, double time, bool callbacks) {
    TweenData* t = At(index);
    std::uint32_t generation = _generations[index];
    if (!t->sequenceSorted) {
        // Stable, so parts with equal starts keep the order they were added in, and going forward
        // the later one writes last.
        std::stable_sort(t->items.begin(), t->items.end(),
                         [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
        t->sequenceSorted = true;
    }
    // A long step forward stops at every start and end it passes, so parts start, end and call
    // back in the order of the timeline.
    double from = t->sequenceTime;
    if (time > from) {
        std::vector<double> stops;
        for (const auto& item : t->items) {
            double end = item.start;
            if (item.tween != 0) {
                if (const TweenData* p = At(item.tween)) end += p->delay + p->FullDuration();
            }
            for (double at : {item.start, end}) {
                // Both ends are left out: from was handled by the last step and time by the final
                // call. With parts at 0 to 1 and 1 to 2, a step from 0.5 to 1.6 stops at 1, then
                // goes to 1.6.
                if (at > from && at < time) stops.push_back(at);
            }
        }
        std::sort(stops.begin(), stops.end());
        stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
        for (double at : stops) {
            if (!EvaluateSequenceOnce(index, at, callbacks) || !Alive(index, generation)) return false;
        }
    }
    return EvaluateSequenceOnce(index, time, callbacks);
}

bool Core::EvaluateSequenceOnce(std::uint32_t index, double time, bool callbacks) {
    TweenData* t = At(index);
    std::uint32_t generation = _generations[index];
    double from = t->sequenceTime;
    // On the first evaluation after a start or rewind the lower end counts too, otherwise a
    // callback placed at 0 would never run.
    bool inclusive = t->sequenceFresh;
    bool forward = time >= from;
    t->sequenceFresh = false;
    t->sequenceTime = time;
    // Parts cannot be added once the sequence runs, so the list stays put. Going back, the
    // later parts go first so the earlier ones have the last word on a shared property.
    std::size_t count = t->items.size();
    for (std::size_t n = 0; n < count; ++n) {
        const SequenceItem& item = t->items[forward ? n : count - 1 - n];
        if (item.tween == 0) {
            if (callbacks && forward && item.callback && InRange(item.start, from, time, inclusive)) {
                TweenCallback callback = item.callback;
                callback();
                if (!Alive(index, generation)) return false;
            }
            continue;
        }
        GotoPart(item.tween, time - item.start, callbacks);
        if (!Alive(index, generation)) return false;
    }
    return true;
}

// Puts the parts back to their start values without callbacks. Parts that never started have
// written nothing and are skipped; the others stay started and keep the start values they read.
void Core::RewindSequence(std::uint32_t index) {
    TweenData* t = At(index);
    t->sequenceTime = 0.0;
    t->sequenceFresh = true;
    // Last to first, so the earliest part's start value is the one left on a shared property.
    for (auto it = t->items.rbegin(); it != t->items.rend(); ++it) {
        if (it->tween == 0) continue;
        TweenData* part = At(it->tween);
        if (!part || part->killed || !part->started) continue;
        if (part->hasTarget && !part->target) continue;
        part->lastLocal = 0.0;
        if (part->kind == Kind::Sequence) {
            RewindSequence(it->tween);
            part->sequencePass = 0;
        } else {
            Render(it->tween, 0, 0.0, false);
        }
        part->position = 0.0;
        part->completedLoops = 0;
        part->complete = false;
    }
}

// Moves a part to a time measured from its place in the sequence, delay included. With a delay of
// 0.5 and a duration of 1, local 0.3 is still waiting, 1.0 is position 0.5, and 4 is clamped to
// 1.5.
bool Core::GotoPart(std::uint32_t index, double local, bool callbacks) {
    TweenData* p = At(index);
    if (!p || p->killed) return true;
    if (p->hasTarget && !p->target) return true;  // its object is gone: skipped
    if (local < 0.0 && !p->started) return true;  // not reached yet
    double full = p->delay + p->FullDuration();
    double clamped = std::clamp(local, 0.0, full);
    // A finished part stays clamped to the same time, so it stops writing and leaves a shared
    // property to the parts after it.
    if (clamped == p->lastLocal) return true;
    p->lastLocal = clamped;
    double position = clamped - p->delay;
    if (!p->started) {
        if (position < 0.0) return true;  // inside its own delay
        p->delayDone = true;
        if (!StartTween(index, callbacks)) return true;
    }
    GotoPosition(index, std::max(position, 0.0), callbacks);
    return true;
}

void Core::Complete(std::uint32_t index, bool withCallbacks) {
    Scope scope(*this);
    TweenData* t = At(index);
    // Endless tweens have no end to jump to, and parts belong to their sequence, so both are left
    // alone.
    if (!t || t->killed || t->parent != 0 || t->loops < 0 || t->complete) return;
    t->delayDone = true;
    if (!t->started && !StartTween(index, withCallbacks)) return;
    t = At(index);
    if (t->killed) return;
    GotoPosition(index, t->FullDuration(), withCallbacks);
}

void Core::Kill(std::uint32_t index, bool complete) {
    Scope scope(*this);
    TweenData* t = At(index);
    if (!t || t->killed || t->parent != 0) return;
    std::uint32_t generation = _generations[index];
    if (complete) Complete(index, true);
    // Completing may already have auto-killed the tween and run OnKill, so it is killed here only
    // if still alive.
    if (Alive(index, generation)) MarkKilled(index, true);
}

void Core::Restart(std::uint32_t index, bool includeDelay) {
    Scope scope(*this);
    TweenData* t = At(index);
    if (!t || t->killed || t->parent != 0) return;
    t->playing = true;
    if (includeDelay) {
        t->delayDone = false;
        t->delayElapsed = 0.0;
    }
    // Nothing has been written yet, so there are no start values to go back to.
    if (!t->started) return;
    t->position = 0.0;
    t->completedLoops = 0;
    t->complete = false;
    if (t->kind == Kind::Sequence) {
        RewindSequence(index);
        t->sequencePass = 0;
    } else {
        Render(index, 0, 0.0, false);
    }
}

}  // namespace Platform::Tween::Detail
