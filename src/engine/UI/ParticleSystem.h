#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Math/Color.h"
#include "Math/Vector.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// An effect authored as a few particles at fixed places (no simulation): each particle shows
// from its start time for its lifetime, measured on the system's own clock, which runs only while
// it plays. A looping system restarts its clock every `duration` seconds; a system that does not
// loop stops once its last particle is gone. Drawn by a ParticleSystemRenderer on the same object.
class ParticleSystem : public Copyable<ParticleSystem, Behaviour> {
public:
    struct Particle {
        Vector3 position{};  // local
        float size = 1.0f;   // world units, square
        Color color = Color::white();
        float startTime = 0.0f;
        // Negative: until the system stops.
        float lifetime = -1.0f;
    };

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;
    std::vector<Particle> particles;

    [[nodiscard]] bool IsPlaying() const { return _state == State::Playing; }
    [[nodiscard]] bool IsPaused() const { return _state == State::Paused; }
    [[nodiscard]] bool IsStopped() const { return _state == State::Stopped; }
    [[nodiscard]] bool IsEmitting() const { return _state == State::Playing; }
    // Seconds on the system's clock (within the current loop).
    [[nodiscard]] float GetTime() const { return _time; }

    // "With children" also reaches every particle system below this object, active or not.
    // Play from stopped starts the clock at 0; from paused it goes on.
    void Play(bool withChildren = true);
    // Keeps the clock and the particles shown where they are.
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmittingAndClear);

    // The particles shown now; none when stopped.
    [[nodiscard]] std::vector<const Particle*> AliveParticles() const;

protected:
    void Start() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForEachSystem(bool withChildren, F&& f);

    State _state = State::Stopped;
    float _time = 0.0f;
    bool _playedOnce = false;
};

}  // namespace Engine
