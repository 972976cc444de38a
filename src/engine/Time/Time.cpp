/*
 * Keeps the frame clock in a single file-local state that the getters read and BeginFrame
 * advances. Times add up in double, and the float getters narrow only the result, so rounding does
 * not build up in the totals. Nothing here locks, so calls must not overlap between threads.
 */
#include "Time/Time.h"

#include <algorithm>

namespace Engine {
namespace {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    std::uint64_t frameCount = 0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
};

// Plain data with constant initialisers: ready before any static constructor runs.
TimeState g_time;

}  // namespace

float Time::DeltaTime() {
    return g_time.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return g_time.unscaledDeltaTime;
}
float Time::GetTime() {
    return static_cast<float>(g_time.time);
}
double Time::TimeAsDouble() {
    return g_time.time;
}
float Time::UnscaledTime() {
    return static_cast<float>(g_time.unscaledTime);
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(g_time.realtime);
}
double Time::RealtimeSinceStartupAsDouble() {
    return g_time.realtime;
}
std::uint64_t Time::FrameCount() {
    return g_time.frameCount;
}
float Time::TimeScale() {
    return g_time.timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, which stops scaled time but never runs it backwards.
    g_time.timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::FixedDeltaTime() {
    return g_time.fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    g_time.fixedDeltaTime = step;
}
float Time::MaximumDeltaTime() {
    return g_time.maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float value) {
    g_time.maximumDeltaTime = value;
}

void Time::BeginFrame(double unscaledSeconds, double realSeconds) {
    auto& t = g_time;
    // With the default limit of 1/3, a 0.5 second frame counts as about 0.333; at scale 2,
    // deltaTime is then about 0.667.
    double step = std::min(unscaledSeconds, static_cast<double>(t.maximumDeltaTime));
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(step);
    t.deltaTime = static_cast<float>(step * t.timeScale);
    t.unscaledTime += step;
    t.time += step * t.timeScale;
    // Adds the caller's second value without the limit or the scale, so realtime can run ahead of
    // unscaledTime after a stall.
    t.realtime += realSeconds;
}

void Time::Reset() {
    // Also restores the time scale, fixed step and frame limit to their defaults.
    g_time = TimeState{};
}

}  // namespace Engine
