#include "Tween/Shortcuts.h"

#include <cmath>
#include <functional>
#include <memory>

#include "Core/Object.h"
#include "Core/RectTransform.h"
#include "Core/Transform.h"
#include "Tween/Tweens.h"
#include "Tween/ValuePlugins.h"

namespace Platform::Tween {

using Engine::ObjectRef;
using Engine::RectTransform;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

template <class T, class Object>
Tween Value(Object* target, std::function<T(Object&)> get, std::function<void(Object&, T)> set, T end,
            float duration) {
    if (!target) return {};
    ObjectRef<Object> ref(target);
    Tween tween = Tweens::To<T>([ref, get] { return ref ? get(*ref) : T{}; },
                                [ref, set](T v) {
                                    if (Object* o = ref.Get()) set(*o, v);
                                },
                                end, duration);
    return tween.SetTarget(target);
}

float WrapDegrees(float degrees) {
    float r = std::fmod(degrees + 180.0f, 360.0f);
    if (r < 0.0f) r += 360.0f;
    return r - 180.0f;
}

class RotatePlugin final : public TweenPlugin {
public:
    RotatePlugin(std::function<float()> get, std::function<void(float)> set, float end, RotateMode mode)
        : _get(std::move(get)), _set(std::move(set)), _end(end), _mode(mode) {}

    void Startup(bool relative) override {
        _start = _get();
        if (relative) {
            _end += _start;
        } else if (_mode == RotateMode::Fast) {
            _end = _start + WrapDegrees(_end - _start);
        }
    }
    void MakeFrom(bool relative) override {
        float current = _get();
        _start = relative ? current + _end : _end;
        _end = current;
        _set(_start);
    }
    void Apply(float p, int increments) override {
        _set(p == 1.0f && increments == 0 ? _end : _start + (_end - _start) * (p + increments));
    }

private:
    std::function<float()> _get;
    std::function<void(float)> _set;
    float _start = 0.0f;
    float _end;
    RotateMode _mode;
};

class JumpPlugin final : public TweenPlugin {
public:
    JumpPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float power,
               int jumps)
        : _get(std::move(get)),
          _set(std::move(set)),
          _end(end),
          _power(power),
          _jumps(jumps < 1 ? 1 : jumps) {}

    void Startup(bool relative) override {
        _start = _get();
        if (relative) _end += _start;
    }
    void MakeFrom(bool relative) override {
        Vector3 current = _get();
        _start = relative ? current + _end : _end;
        _end = current;
        _set(_start);
    }
    void Apply(float p, int increments) override {
        Vector3 change = _end - _start;
        Vector3 at = p == 1.0f && increments == 0 ? _end : _start + change * (p + increments);
        float q = p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
        float hop = q * static_cast<float>(_jumps);
        float f = q >= 1.0f ? 0.0f : hop - std::floor(hop);
        at.y += _power * 4.0f * f * (1.0f - f);
        _set(at);
    }

private:
    std::function<Vector3()> _get;
    std::function<void(Vector3)> _set;
    Vector3 _start{};
    Vector3 _end;
    float _power;
    int _jumps;
};

template <class Object>
Tween Rotate(Object* target, std::function<Vector3(Object&)> get, std::function<void(Object&, Vector3)> set,
             float end, float duration, RotateMode mode) {
    if (!target) return {};
    ObjectRef<Object> ref(target);
    auto plugin = std::make_unique<RotatePlugin>([ref, get] { return ref ? get(*ref).z : 0.0f; },
                                                 [ref, get, set](float z) {
                                                     if (Object* o = ref.Get()) {
                                                         Vector3 e = get(*o);
                                                         e.z = z;
                                                         set(*o, e);
                                                     }
                                                 },
                                                 end, mode);
    return Tweens::Custom(std::move(plugin), duration).SetTarget(target);
}

template <class Object>
Tween JumpOf(Object* target, std::function<Vector3(Object&)> get, std::function<void(Object&, Vector3)> set,
             Vector3 end, float power, int jumps, float duration) {
    if (!target) return {};
    ObjectRef<Object> ref(target);
    auto plugin = std::make_unique<JumpPlugin>([ref, get] { return ref ? get(*ref) : Vector3{}; },
                                               [ref, set](Vector3 v) {
                                                   if (Object* o = ref.Get()) set(*o, v);
                                               },
                                               end, power, jumps);
    return Tweens::Custom(std::move(plugin), duration).SetTarget(target);
}

}  // namespace

Tween Move(Transform* transform, Vector3 end, float duration) {
    return Value<Vector3, Transform>(
        transform, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); }, end, duration);
}

Tween MoveX(Transform* transform, float end, float duration) {
    return Value<float, Transform>(
        transform, [](Transform& t) { return t.Position().x; },
        [](Transform& t, float v) {
            Vector3 p = t.Position();
            p.x = v;
            t.SetPosition(p);
        },
        end, duration);
}

Tween MoveY(Transform* transform, float end, float duration) {
    return Value<float, Transform>(
        transform, [](Transform& t) { return t.Position().y; },
        [](Transform& t, float v) {
            Vector3 p = t.Position();
            p.y = v;
            t.SetPosition(p);
        },
        end, duration);
}

Tween LocalMove(Transform* transform, Vector3 end, float duration) {
    return Value<Vector3, Transform>(
        transform, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, end, duration);
}

Tween LocalMoveX(Transform* transform, float end, float duration) {
    return Value<float, Transform>(
        transform, [](Transform& t) { return t.LocalPosition().x; },
        [](Transform& t, float v) {
            Vector3 p = t.LocalPosition();
            p.x = v;
            t.SetLocalPosition(p);
        },
        end, duration);
}

Tween LocalMoveY(Transform* transform, float end, float duration) {
    return Value<float, Transform>(
        transform, [](Transform& t) { return t.LocalPosition().y; },
        [](Transform& t, float v) {
            Vector3 p = t.LocalPosition();
            p.y = v;
            t.SetLocalPosition(p);
        },
        end, duration);
}

Tween AnchorPos(RectTransform* transform, Vector2 end, float duration) {
    return Value<Vector2, RectTransform>(
        transform, [](RectTransform& t) { return t.AnchoredPosition(); },
        [](RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); }, end, duration);
}

Tween AnchorPosX(RectTransform* transform, float end, float duration) {
    return Value<float, RectTransform>(
        transform, [](RectTransform& t) { return t.AnchoredPosition().x; },
        [](RectTransform& t, float v) {
            t.SetAnchoredPosition({v, t.AnchoredPosition().y});
        },
        end, duration);
}

Tween AnchorPosY(RectTransform* transform, float end, float duration) {
    return Value<float, RectTransform>(
        transform, [](RectTransform& t) { return t.AnchoredPosition().y; },
        [](RectTransform& t, float v) {
            t.SetAnchoredPosition({t.AnchoredPosition().x, v});
        },
        end, duration);
}

Tween SizeDelta(RectTransform* transform, Vector2 end, float duration) {
    return Value<Vector2, RectTransform>(
        transform, [](RectTransform& t) { return t.SizeDelta(); },
        [](RectTransform& t, Vector2 v) { t.SetSizeDelta(v); }, end, duration);
}

Tween Scale(Transform* transform, Vector3 end, float duration) {
    return Value<Vector3, Transform>(
        transform, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, end, duration);
}

Tween Scale(Transform* transform, float uniform, float duration) {
    return Scale(transform, Vector3{uniform, uniform, uniform}, duration);
}

Tween ScaleX(Transform* transform, float end, float duration) {
    return Value<float, Transform>(
        transform, [](Transform& t) { return t.LocalScale().x; },
        [](Transform& t, float v) {
            Vector3 s = t.LocalScale();
            s.x = v;
            t.SetLocalScale(s);
        },
        end, duration);
}

Tween ScaleY(Transform* transform, float end, float duration) {
    return Value<float, Transform>(
        transform, [](Transform& t) { return t.LocalScale().y; },
        [](Transform& t, float v) {
            Vector3 s = t.LocalScale();
            s.y = v;
            t.SetLocalScale(s);
        },
        end, duration);
}

Tween RotateZ(Transform* transform, float end, float duration, RotateMode mode) {
    return Rotate<Transform>(
        transform, [](Transform& t) { return t.EulerAngles(); },
        [](Transform& t, Vector3 e) { t.SetRotation(Engine::Quaternion::Euler(e)); }, end, duration, mode);
}

Tween LocalRotateZ(Transform* transform, float end, float duration, RotateMode mode) {
    return Rotate<Transform>(
        transform, [](Transform& t) { return t.LocalEulerAngles(); },
        [](Transform& t, Vector3 e) { t.SetLocalEulerAngles(e); }, end, duration, mode);
}

Tween Jump(Transform* transform, Vector3 end, float power, int jumps, float duration) {
    return JumpOf<Transform>(
        transform, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); }, end, power, jumps, duration);
}

Tween LocalJump(Transform* transform, Vector3 end, float power, int jumps, float duration) {
    return JumpOf<Transform>(
        transform, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, end, power, jumps, duration);
}

Tween AnchorJump(RectTransform* transform, Vector2 end, float power, int jumps, float duration) {
    return JumpOf<RectTransform>(
        transform, [](RectTransform& t) { return Vector3(t.AnchoredPosition()); },
        [](RectTransform& t, Vector3 v) { t.SetAnchoredPosition(v.xy()); }, end, power, jumps, duration);
}

}  // namespace Platform::Tween
