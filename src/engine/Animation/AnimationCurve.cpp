/*
 * Evaluates a curve in two stages: the time is first brought into the range of the keys by the
 * wrap modes, then the two keys around it are joined by a cubic Hermite segment. Both stages rely
 * on the keys being in time order, which the constructor sets up by sorting and AddKey keeps by
 * inserting in place. WrapTime reads the first and last key, so Evaluate answers empty and
 * single-key curves before calling it.
 */
#include "Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // With this slope on the inner side of both keys the cubic collapses to a straight line: from
    // (0, 0) to (2, 10) the slope is 5, and time 1 gives 1.25 + 5 - 1.25 = 5.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

int AnimationCurve::AddKey(Keyframe key) {
    // A key whose time is already present goes after the existing ones. Indices from the insertion
    // point on shift by one.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    it = _keys.insert(it, key);
    return static_cast<int>(it - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) return;
    _keys.erase(_keys.begin() + index);
}

void AnimationCurve::SortKeys() {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::WrapTime(float time) const {
    float first = _keys.front().time;
    float last = _keys.back().time;
    float span = last - first;
    // With all keys at one time there is nothing to repeat, and fmod by a zero span would give
    // NaN.
    if (span <= 0.0f) return first;
    WrapMode mode = WrapMode::Clamp;
    if (time < first) {
        mode = _preWrapMode;
    } else if (time > last) {
        mode = _postWrapMode;
    } else {
        return time;
    }
    float offset = time - first;
    switch (mode) {
        case WrapMode::Clamp:
            return std::clamp(time, first, last);
        case WrapMode::Loop: {
            float r = std::fmod(offset, span);
            // fmod keeps the sign of the offset, so times before the first key need one span
            // added: with keys from 0 to 2, time -0.5 becomes 1.5.
            if (r < 0.0f) r += span;
            return first + r;
        }
        case WrapMode::PingPong: {
            float r = std::fmod(offset, span * 2.0f);
            if (r < 0.0f) r += span * 2.0f;
            // The second half of the double span runs backwards: with keys from 0 to 2, time 3
            // reads the curve at 1.
            return first + (r <= span ? r : span * 2.0f - r);
        }
    }
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (_keys.size() == 1) return _keys.front().value;
    float t = WrapTime(time);
    if (t <= _keys.front().time) return _keys.front().value;
    if (t >= _keys.back().time) return _keys.back().value;
    auto next = std::upper_bound(_keys.begin(), _keys.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // Must come before the blend, where an infinite tangent would turn the sum into infinity or
    // NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (t - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Engine
