/*
 * Holds colours as floats or as bytes and converts between them. Color arithmetic is not limited
 * to 0..1; the clamping happens when Color32::From packs the channels.
 */
#pragma once

#include <cstdint>

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default Color is therefore fully transparent, equal to clear() and not to black().
    float a = 0.0f;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure yellow: Color32::From gives 255, 235, 4, 255.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    static constexpr Color Lerp(Color x, Color y, float t) {
        // Holding t in 0..1 stops extrapolation: red to blue at 0.25 gives r 0.75 and b 0.25, and
        // t = 1.5 gives the same as 1.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;

    static constexpr Color32 From(Color c) {
        auto q = [](float v) {
            // Written so that NaN lands on 0: a NaN cast to an integer is undefined.
            v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
            // Adding 0.5 makes the truncating cast round to nearest: 0.5 becomes 128, and 1
            // becomes 255.5, cut to 255, so the byte cannot overflow.
            return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
        };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    // Passing the result to From gives back the same bytes.
    [[nodiscard]] constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace Engine
