/*
 * Builds animation tracks, reads their value at a time and writes it to a game object. The
 * factories fill the one key list or curve that belongs to the track's property, and Sample later
 * picks its source by that same property, so the two must agree. The sampled value travels as a
 * variant, may be mixed with another by BlendTrackValues, and reaches the object through Apply,
 * which ignores a value of the wrong type.
 */
#include "Animation/AnimationTrack.h"

#include <algorithm>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Transform.h"

namespace Engine {
namespace {

// The samplers search by time and need sorted keys. The sort is stable, so keys sharing a time
// keep the order they were given in, which decides the values on either side of a jump.
template <class T>
std::vector<TrackKey<T>> Sorted(std::vector<TrackKey<T>> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return keys;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}

// Alpha is blended like the other channels, and t is not clamped, so a weight outside 0 to 1
// overshoots.
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Holds the first value before the first key and the last value after the last; no keys give a
// default T.
template <class T>
T SampleLinear(const std::vector<TrackKey<T>>& keys, float time) {
    if (keys.empty()) return T{};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time, so two inner keys at one time make a jump: with 0 at
    // time 0, 10 and 20 at time 1, and 30 at time 2, the value climbs towards 10 and is 20 at
    // exactly 1.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const TrackKey<T>& k) { return t < k.time; });
    const auto& b = *next;
    const auto& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    return Lerp(a.value, b.value, (time - a.time) / span);
}

// Answers the latest key at or before time, without blending. Before the first key it already
// gives that key's value, so a track whose only key is true at time 2 is true at time 0 as well.
bool SampleStep(const std::vector<TrackKey<bool>>& keys, float time) {
    if (keys.empty()) return false;
    bool value = keys.front().value;
    for (const auto& key : keys) {
        if (key.time > time) break;
        value = key.value;
    }
    return value;
}

AnimationTrack VectorTrack(TrackProperty property, std::string path, std::vector<TrackKey<Vector3>> keys) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = property;
    track.vectorKeys = Sorted(std::move(keys));
    return track;
}

}  // namespace

AnimationTrack AnimationTrack::Position(std::string path, std::vector<TrackKey<Vector3>> keys) {
    return VectorTrack(TrackProperty::LocalPosition, std::move(path), std::move(keys));
}

AnimationTrack AnimationTrack::AnchoredPosition(std::string path, std::vector<TrackKey<Vector3>> keys) {
    return VectorTrack(TrackProperty::AnchoredPosition, std::move(path), std::move(keys));
}

AnimationTrack AnimationTrack::Scale(std::string path, std::vector<TrackKey<Vector3>> keys) {
    return VectorTrack(TrackProperty::LocalScale, std::move(path), std::move(keys));
}

// Angles are sampled as plain vectors and nothing here picks the shorter way round: halfway
// between 350 and 10 lies 180, not 0.
AnimationTrack AnimationTrack::Rotation(std::string path, std::vector<TrackKey<Vector3>> keys) {
    return VectorTrack(TrackProperty::LocalEulerAngles, std::move(path), std::move(keys));
}

AnimationTrack AnimationTrack::Active(std::string path, std::vector<TrackKey<bool>> keys) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = TrackProperty::Active;
    track.activeKeys = Sorted(std::move(keys));
    return track;
}

// The curve is stored as it is, since it keeps its own keys in order. The value reaches the object
// only through the setter; the name plays no part in sampling or applying.
AnimationTrack AnimationTrack::FloatProperty(std::string path, std::string name, FloatSetter setter,
                                             AnimationCurve curve) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = TrackProperty::Float;
    track.propertyName = std::move(name);
    track.floatSetter = std::move(setter);
    track.curve = std::move(curve);
    return track;
}

AnimationTrack AnimationTrack::ColorProperty(std::string path, std::string name, ColorSetter setter,
                                             std::vector<TrackKey<Color>> keys) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = TrackProperty::Color;
    track.propertyName = std::move(name);
    track.colorSetter = std::move(setter);
    track.colorKeys = Sorted(std::move(keys));
    return track;
}

TrackValue AnimationTrack::Sample(float time) const {
    switch (property) {
        case TrackProperty::Active:
            return SampleStep(activeKeys, time);
        case TrackProperty::Float:
            return curve.Evaluate(time);
        case TrackProperty::Color:
            return SampleLinear(colorKeys, time);
        // Covers the four vector properties, which share one key list. A new property with another
        // key type needs its own case, or it would be read from the vector keys.
        default:
            return SampleLinear(vectorKeys, time);
    }
}

void AnimationTrack::Apply(GameObject& target, const TrackValue& value) const {
    Transform* t = target.GetTransform();
    switch (property) {
        case TrackProperty::LocalPosition:
            if (auto* v = std::get_if<Vector3>(&value)) t->SetLocalPosition(*v);
            break;
        case TrackProperty::AnchoredPosition:
            if (auto* v = std::get_if<Vector3>(&value)) {
                // Only a RectTransform has an anchored position; on a plain Transform the value is
                // dropped. The z part is not used.
                if (RectTransform* rect = t->AsRect()) rect->SetAnchoredPosition(v->xy());
            }
            break;
        case TrackProperty::LocalScale:
            if (auto* v = std::get_if<Vector3>(&value)) t->SetLocalScale(*v);
            break;
        case TrackProperty::LocalEulerAngles:
            if (auto* v = std::get_if<Vector3>(&value)) t->SetLocalEulerAngles(*v);
            break;
        case TrackProperty::Active:
            if (auto* b = std::get_if<bool>(&value)) {
                // Calls SetActive only on a change, so applying the same value again does not
                // repeat it.
                if (target.ActiveSelf() != *b) target.SetActive(*b);
            }
            break;
        case TrackProperty::Float:
            // A track without a setter is skipped.
            if (auto* f = std::get_if<float>(&value); f && floatSetter) floatSetter(target, *f);
            break;
        case TrackProperty::Color:
            if (auto* c = std::get_if<Color>(&value); c && colorSetter) colorSetter(target, *c);
            break;
    }
}

// Weight 0 gives from and weight 1 gives to for numbers, vectors and colors. Booleans cannot be
// mixed, so to wins whatever the weight, even at 0.
TrackValue BlendTrackValues(const TrackValue& from, const TrackValue& to, float weight) {
    // Values of different types have no mix. Past this check both hold the same alternative, so
    // the std::get calls below cannot throw.
    if (from.index() != to.index()) return to;
    if (auto* a = std::get_if<float>(&from)) return *a + (std::get<float>(to) - *a) * weight;
    if (auto* a = std::get_if<Vector3>(&from)) return Lerp(*a, std::get<Vector3>(to), weight);
    if (auto* a = std::get_if<Color>(&from)) return Lerp(*a, std::get<Color>(to), weight);
    return to;
}

}  // namespace Engine
