/*
 * Checks curve evaluation, wrapping and key editing against values worked out by hand. Two tests
 * run tables of times and expected results through Evaluate, with a small tolerance for float
 * rounding. The other two use exact equality for curves with fewer than two keys and for the index
 * that AddKey reports. Each test builds its own curves, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Animation/AnimationCurve.h"

using namespace Engine;

TEST(AnimationCurve, EvaluatesKnownValues) {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    // Flat tangents at both ends give 3t² - 2t³, so a time of 0.25 yields 0.1875 - 0.03125 =
    // 0.15625.
    const AnimationCurve easeInOut = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Outgoing slope 2 then incoming slope 0: overshoots half way (h00·0 + h10·2 + h01·1).
    const AnimationCurve tangents({Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent turns the segment into a step: the left key's 1 still holds at 0.99, and
    // 3 appears at time 1.
    const AnimationCurve step({Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 3.0f, inf, 0.0f)});
    const AnimationCurve three({Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f), Keyframe(2.0f, 0.0f)});
    struct Case {
        const char* name;
        const AnimationCurve& curve;
        float time;
        float expected;
    } cases[] = {
        {"linear start", linear, 0.0f, 0.0f},
        {"linear quarter", linear, 0.5f, 2.5f},
        {"linear end", linear, 2.0f, 10.0f},
        {"linear before clamps", linear, -1.0f, 0.0f},
        {"linear after clamps", linear, 3.0f, 10.0f},
        {"ease in-out quarter", easeInOut, 0.25f, 0.15625f},
        {"ease in-out half", easeInOut, 0.5f, 0.5f},
        {"ease in-out three quarters", easeInOut, 0.75f, 0.84375f},
        {"tangents half", tangents, 0.5f, 0.75f},
        {"step holds", step, 0.99f, 1.0f},
        {"step at next key", step, 1.0f, 3.0f},
        {"middle key", three, 1.0f, 1.0f},
        {"second segment", three, 1.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, WrapModesRepeatOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    struct Case {
        WrapMode mode;
        float time;
        float expected;
    } cases[] = {
        {WrapMode::Clamp, 1.25f, 1.0f},     {WrapMode::Clamp, -0.5f, 0.0f},
        {WrapMode::Loop, 1.25f, 0.25f},     {WrapMode::Loop, -0.25f, 0.75f},
        {WrapMode::Loop, 3.5f, 0.5f},       {WrapMode::PingPong, 1.25f, 0.75f},
        {WrapMode::PingPong, 2.25f, 0.25f}, {WrapMode::PingPong, -0.25f, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " at " << c.time);
        // Times before the first key use the pre mode and times after the last key the post mode,
        // so both are set. Loop at -0.25 wraps to 0.75; PingPong at 1.25 runs back to 0.75.
        curve.SetPreWrapMode(c.mode);
        curve.SetPostWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, EmptyAndSingleKeyCurvesAreFlat) {
    // Without keys the result is 0; a lone key gives its value on both sides, even when looping
    // over its zero-length range.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve one({Keyframe(2.0f, 7.0f)});
    one.SetPostWrapMode(WrapMode::Loop);
    EXPECT_EQ(one.Evaluate(-3.0f), 7.0f);
    EXPECT_EQ(one.Evaluate(9.0f), 7.0f);
}

TEST(AnimationCurve, AddKeyKeepsKeysInTimeOrder) {
    AnimationCurve curve;
    curve.AddKey(1.0f, 10.0f);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 20.0f), 1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.Keys()[2].time, 1.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 20.0f);
    curve.RemoveKey(1);
    // Index 7 is past the end, so this call must leave the two remaining keys alone.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.Length(), 2);
}
