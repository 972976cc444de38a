/*
 * Advances the shared frame clocks: scaled and unscaled time use the capped step, while realtime
 * adds its own argument uncapped.
 */
#include "Core/Time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(double unscaledSeconds, double realSeconds) {
    // At the default cap and time scale 0.5, a 2 s stall adds about 0.333 to unscaled time and
    // 0.167 to scaled time.
    double step = std::min(unscaledSeconds, static_cast<double>(_maximumDeltaTime));
    ++_frameCount;
    _unscaledDeltaTime = static_cast<float>(step);
    _deltaTime = static_cast<float>(step * _timeScale);
    _unscaledTime += step;
    _time += step * _timeScale;
    _realtime += realSeconds;
}

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = 0.0f;
    _time = _unscaledTime = _realtime = 0.0;
    _frameCount = 0;
    _timeScale = 1.0f;
    _fixedDeltaTime = 0.02f;
    _maximumDeltaTime = 1.0f / 3.0f;
}

}  // namespace Engine
