#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Animation/AnimationCurve.h"
#include "Math/Color.h"
#include "Math/Vector.h"

namespace Engine {

class GameObject;

// A key of a property track: a value at a normalised time of its state (0 start, 1 end).
template <class T>
struct TrackKey {
    float time = 0.0f;
    T value{};
};

enum class TrackProperty {
    LocalPosition = 0,
    AnchoredPosition = 1,  // RectTransform only; z unused
    LocalScale = 2,
    LocalEulerAngles = 3,
    Active = 4,
    Float = 5,  // a named float of some component, written through `floatSetter`
    Color = 6,  // a named colour of some component, written through `colorSetter`
};

using TrackValue = std::variant<float, Vector3, Color, bool>;

// What one state does to one property of one object over its normalised time. `path` names the
// object relative to the animator's object ("" is that object itself, "Panel/Icon" a grandchild).
// Vectors and colours are joined linearly between keys, active flags step, floats follow a curve.
struct AnimationTrack {
    using FloatSetter = std::function<void(GameObject& target, float value)>;
    using ColorSetter = std::function<void(GameObject& target, Color value)>;

    std::string path;
    TrackProperty property = TrackProperty::LocalPosition;
    // Tells apart Float and Color tracks of different properties ("alpha", "color").
    std::string propertyName;
    std::vector<TrackKey<Vector3>> vectorKeys;
    std::vector<TrackKey<Color>> colorKeys;
    std::vector<TrackKey<bool>> activeKeys;
    AnimationCurve curve;
    FloatSetter floatSetter;
    ColorSetter colorSetter;

    static AnimationTrack Position(std::string path, std::vector<TrackKey<Vector3>> keys);
    static AnimationTrack AnchoredPosition(std::string path, std::vector<TrackKey<Vector3>> keys);
    static AnimationTrack Scale(std::string path, std::vector<TrackKey<Vector3>> keys);
    static AnimationTrack Rotation(std::string path, std::vector<TrackKey<Vector3>> keys);
    static AnimationTrack Active(std::string path, std::vector<TrackKey<bool>> keys);
    static AnimationTrack FloatProperty(std::string path, std::string name, FloatSetter setter,
                                        AnimationCurve curve);
    static AnimationTrack ColorProperty(std::string path, std::string name, ColorSetter setter,
                                        std::vector<TrackKey<Color>> keys);

    // The track's value at normalised time `time` (clamped to its keys).
    [[nodiscard]] TrackValue Sample(float time) const;
    // Writes a value sampled from this track (or blended from two) to `target`.
    void Apply(GameObject& target, const TrackValue& value) const;
    // True when two tracks write the same property of the same object.
    [[nodiscard]] bool SameBinding(const AnimationTrack& other) const {
        return property == other.property && path == other.path && propertyName == other.propertyName;
    }
};

// `from` towards `to` by `weight` for numbers, vectors and colours; flags take `to`.
TrackValue BlendTrackValues(const TrackValue& from, const TrackValue& to, float weight);

}  // namespace Engine
