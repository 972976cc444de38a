/*
 * Checks the easing curves as plain functions and then as tweens use them. The first tests compare
 * EvaluateEase with a table of known values; the later ones run tweens on the fixture's clock of
 * 0.125 s a frame and read how far they got. With tweens of one second, 4 frames are half way and
 * 8 are the end.
 */
#include <gtest/gtest.h>

#include "Animation/AnimationCurve.h"
#include "Tween/Ease.h"
#include "TweenFixture.h"

using namespace Platform::Tween;

// Three inner points tell apart curves that agree at the middle, as the InOut kinds do at 0.5.
// Elastic and Back leave the range 0 to 1 on purpose, for example InBack at -0.087698 and OutBack
// at 1.087697, so results must not be clamped. Both ends are checked for each curve, since a tween
// has to start and finish exactly on its values.
TEST(EvaluateEase, MatchesTheStandardCurvesAtQuarterPoints) {
    struct Case {
        Ease ease;
        float quarter, half, threeQuarters;
    } cases[] = {
        {Ease::Linear, 0.250000f, 0.500000f, 0.750000f},
        {Ease::InSine, 0.076120f, 0.292893f, 0.617317f},
        {Ease::OutSine, 0.382683f, 0.707107f, 0.923880f},
        {Ease::InOutSine, 0.146447f, 0.500000f, 0.853553f},
        {Ease::InQuad, 0.062500f, 0.250000f, 0.562500f},
        {Ease::OutQuad, 0.437500f, 0.750000f, 0.937500f},
        {Ease::InOutQuad, 0.125000f, 0.500000f, 0.875000f},
        {Ease::InCubic, 0.015625f, 0.125000f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875000f, 0.984375f},
        {Ease::InOutCubic, 0.062500f, 0.500000f, 0.937500f},
        {Ease::InQuart, 0.003906f, 0.062500f, 0.316406f},
        {Ease::OutQuart, 0.683594f, 0.937500f, 0.996094f},
        {Ease::InOutQuart, 0.031250f, 0.500000f, 0.968750f},
        {Ease::InQuint, 0.000977f, 0.031250f, 0.237305f},
        {Ease::OutQuint, 0.762695f, 0.968750f, 0.999023f},
        {Ease::InOutQuint, 0.015625f, 0.500000f, 0.984375f},
        {Ease::InExpo, 0.005524f, 0.031250f, 0.176777f},
        {Ease::OutExpo, 0.823223f, 0.968750f, 0.994476f},
        {Ease::InOutExpo, 0.015625f, 0.500000f, 0.984375f},
        {Ease::InCirc, 0.031754f, 0.133975f, 0.338562f},
        {Ease::OutCirc, 0.661438f, 0.866025f, 0.968246f},
        {Ease::InOutCirc, 0.066987f, 0.500000f, 0.933013f},
        {Ease::InElastic, -0.005524f, -0.015625f, 0.088388f},
        {Ease::OutElastic, 0.911612f, 1.015625f, 1.005524f},
        {Ease::InOutElastic, 0.011969f, 0.500000f, 0.988031f},
        {Ease::InBack, -0.064137f, -0.087698f, 0.182590f},
        {Ease::OutBack, 0.817410f, 1.087697f, 1.064137f},
        {Ease::InOutBack, -0.099682f, 0.500000f, 1.099682f},
        {Ease::InBounce, 0.027344f, 0.234375f, 0.527344f},
        {Ease::OutBounce, 0.472656f, 0.765625f, 0.972656f},
        {Ease::InOutBounce, 0.117188f, 0.500000f, 0.882812f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease));
        // The table is rounded to six decimals, so the tolerance sits just above that rounding.
        EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.quarter, 2e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 2e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.75f), c.threeQuarters, 2e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(EvaluateEase, BackTakesItsOvershoot) {
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);  // cubic without overshoot
    // At half way the curve gives 0.875 plus 0.125 times the overshoot, so 3 gives 1.25 against
    // about 1.088 for the default.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.5f, 3.0f), EvaluateEase(Ease::OutBack, 0.5f));
}

class TweenEase : public TweenTest::Fixture {};

TEST_F(TweenEase, DefaultIsOutQuadForTweensAndLinearForSequences) {
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    float value = 0.0f, inSequence = 0.0f;
    Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    Sequence s = Tweens::NewSequence();
    // The part itself runs evenly, so 0.5 at half time shows that the sequence adds no easing of
    // its own. With OutQuad on the sequence the part would already stand at 0.75, like the lone
    // tween.
    s.Append(FloatTo(inSequence, 1.0f, 1.0f));
    Step(4);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_FLOAT_EQ(inSequence, 0.5f);
}

TEST_F(TweenEase, DefaultChangesOnlyLaterTweens) {
    float before = 0.0f, after = 0.0f;
    Tweens::To<float>([&] { return before; }, [&](float v) { before = v; }, 1.0f, 1.0f);
    Tweens::SetDefaultEase(Ease::InQuad);
    Tweens::To<float>([&] { return after; }, [&](float v) { after = v; }, 1.0f, 1.0f);
    Step(4);
    EXPECT_FLOAT_EQ(before, 0.75f);
    EXPECT_FLOAT_EQ(after, 0.25f);
}

TEST_F(TweenEase, CurveAndFunctionReplaceTheNamedEase) {
    float byCurve = 0.0f, byFunction = 0.0f;
    FloatTo(byCurve, 10.0f, 1.0f).SetEase(Engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
    FloatTo(byFunction, 10.0f, 1.0f).SetEase([](float t) { return t * t * t; });
    // Two frames are t = 0.25. The curve gives 3t² - 2t³ = 0.15625 and the function t³ = 0.015625,
    // each scaled by the target of 10.
    Step(2);
    EXPECT_FLOAT_EQ(byCurve, 1.5625f);
    EXPECT_FLOAT_EQ(byFunction, 0.15625f);
    Step(6);
    EXPECT_FLOAT_EQ(byCurve, 10.0f);
    EXPECT_FLOAT_EQ(byFunction, 10.0f);
}
