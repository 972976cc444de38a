#pragma once

namespace Platform::Tween {

// How a tween's progress (0..1 of its time) maps to progress of its value.
enum class Ease {
    Unset = 0,  // the project default at the tween's creation (see Tweens::DefaultEase)
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

// The project-wide default easing of tweens (sequences run linearly unless eased).
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
// How far the back eases overshoot unless a tween says otherwise.
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

// The eased progress at `t` (0..1). Back eases take `overshoot`; Unset answers as Linear.
[[nodiscard]] float EvaluateEase(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

}  // namespace Platform::Tween
