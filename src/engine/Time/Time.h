#pragma once

#include <cstdint>

namespace Engine {

// Frame time, advanced once per frame by the loop. Headless runs advance a fixed step.
class Time {
public:
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    // Scaled seconds since start.
    [[nodiscard]] static float GetTime();
    [[nodiscard]] static double TimeAsDouble();
    [[nodiscard]] static float UnscaledTime();
    [[nodiscard]] static float RealtimeSinceStartup();
    [[nodiscard]] static double RealtimeSinceStartupAsDouble();
    [[nodiscard]] static std::uint64_t FrameCount();
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    // Longest frame counted, so a stall (debugger, suspended laptop) does not jump timers.
    [[nodiscard]] static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float value);

    // Starts a new frame lasting `unscaledSeconds` of real time.
    static void BeginFrame(double unscaledSeconds, double realSeconds);
    static void Reset();
};

}  // namespace Engine
