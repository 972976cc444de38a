#pragma once

#include <cstdint>

namespace Engine {

// Frame time, advanced once per frame by the loop. Headless runs advance a fixed step.
class Time {
public:
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float unscaledDeltaTime();
    // Scaled seconds since start.
    [[nodiscard]] static float time();
    [[nodiscard]] static double timeAsDouble();
    [[nodiscard]] static float unscaledTime();
    [[nodiscard]] static float realtimeSinceStartup();
    [[nodiscard]] static double realtimeSinceStartupAsDouble();
    [[nodiscard]] static std::uint64_t frameCount();
    [[nodiscard]] static float timeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    // Longest frame counted, so a stall (debugger, suspended laptop) does not jump timers.
    [[nodiscard]] static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float value);

    // Starts a new frame lasting `unscaledSeconds` of real time.
    static void BeginFrame(double unscaledSeconds, double realSeconds);
    static void Reset();
};

}  // namespace Engine
