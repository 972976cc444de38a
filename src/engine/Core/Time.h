#pragma once

#include <cstdint>

namespace Engine {

// Frame time, advanced once per frame by the loop. Headless runs advance a fixed step.
class Time {
public:
    [[nodiscard]] static float deltaTime() { return _deltaTime; }
    [[nodiscard]] static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    // Scaled seconds since start.
    [[nodiscard]] static float time() { return static_cast<float>(_time); }
    [[nodiscard]] static double timeAsDouble() { return _time; }
    [[nodiscard]] static float unscaledTime() { return static_cast<float>(_unscaledTime); }
    [[nodiscard]] static float realtimeSinceStartup() { return static_cast<float>(_realtime); }
    [[nodiscard]] static double realtimeSinceStartupAsDouble() { return _realtime; }
    [[nodiscard]] static std::uint64_t frameCount() { return _frameCount; }
    [[nodiscard]] static float timeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    [[nodiscard]] static float fixedDeltaTime() { return _fixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { _fixedDeltaTime = step; }
    // Longest frame counted, so a stall (debugger, suspended laptop) does not jump timers.
    [[nodiscard]] static float maximumDeltaTime() { return _maximumDeltaTime; }
    static void SetMaximumDeltaTime(float value) { _maximumDeltaTime = value; }

    // Starts a new frame lasting `unscaledSeconds` of real time.
    static void BeginFrame(double unscaledSeconds, double realSeconds);
    static void Reset();

private:
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline double _realtime = 0.0;
    static inline std::uint64_t _frameCount = 0;
    static inline float _timeScale = 1.0f;
    static inline float _fixedDeltaTime = 0.02f;
    static inline float _maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace Engine
