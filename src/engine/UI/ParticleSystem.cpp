/*
 * Runs a clock per particle system and derives the shown particles from it on request, storing no
 * per-particle state. Play, Pause and Stop switch the state, and Update advances the clock while
 * playing, then wraps it or stops the system.
 */
#include "UI/ParticleSystem.h"

#include "Base/ScreenVersion.h"

#include <algorithm>

#include "Core/GameObject.h"
#include "Time/Time.h"

namespace Engine {

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (auto* system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        f(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        if (s._state == State::Stopped) s._time = 0.0f;
        s._state = State::Playing;
        // Keeps Start from playing again a system that code has already played, even if it was
        // stopped since.
        s._playedOnce = true;
    });
    ScreenVersion::Bump();
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        if (s._state == State::Playing) s._state = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    (void)behavior;  // particles are never left behind to fade: both behaviours clear them
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        s._state = State::Stopped;
        s._time = 0.0f;
    });
    ScreenVersion::Bump();
}

std::vector<const ParticleSystem::Particle*> ParticleSystem::AliveParticles() const {
    std::vector<const Particle*> alive;
    // Stop sets the clock to 0, where particles with start time 0 would otherwise count as alive.
    if (_state == State::Stopped) return alive;
    for (const auto& p : particles) {
        if (_time < p.startTime) continue;
        // The end is exclusive: start 1 and lifetime 2 show from 1 up to, but not at, 3.
        if (p.lifetime >= 0.0f && _time >= p.startTime + p.lifetime) continue;
        alive.push_back(&p);
    }
    return alive;
}

void ParticleSystem::Start() {
    if (playOnAwake && !_playedOnce) Play(false);
}

void ParticleSystem::Update() {
    if (_state != State::Playing) return;
    _time += Time::DeltaTime() * simulationSpeed;
    // Which particles are alive follows the time.
    if (!particles.empty()) ScreenVersion::Bump();
    if (loop) {
        // Drops whole loops at once, so a long frame is fine: 12 with duration 5 becomes 2. A zero
        // duration must not reach the division.
        if (duration > 0.0f && _time >= duration)
            _time -= duration * static_cast<float>(static_cast<int>(_time / duration));
        return;
    }
    // The duration is a lower bound: with 5, a particle ending at 7 extends the run to 7, one
    // ending at 3 leaves it at 5.
    float end = duration;
    for (const auto& p : particles) {
        if (p.lifetime < 0.0f) return;  // shown until stopped
        end = std::max(end, p.startTime + p.lifetime);
    }
    if (_time >= end) Stop(false);
}

}  // namespace Engine
