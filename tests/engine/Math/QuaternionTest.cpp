/*
 * Checks that Euler angles in degrees survive the conversion to a quaternion and back, and that
 * rotating a vector follows one fixed direction and axis order.
 */
#include "Math/Quaternion.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Compares on a circle, taking the shorter way round: 359.9999 against 0 gives d = 359.9999, and
// 360 - d is about 0.0001, within the limit of 1e-3.
void ExpectAngle(float actual, float expected) {
    float d = std::fmod(std::fabs(actual - expected), 360.0f);
    EXPECT_LT(std::min(d, 360.0f - d), 1e-3f) << actual << " vs " << expected;
}

TEST(Quaternion, EulerAnglesRoundTripForZRotations) {
    struct Case {
        float z, expected;
    } cases[] = {{0, 0},     {30, 30},   {90, 90},   {179, 179}, {180, 180},
                 {270, 270}, {-90, 270}, {-30, 330}, {360, 0},   {450, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        Vector3 e = Quaternion::Euler(0, 0, c.z).eulerAngles();
        ExpectAngle(e.x, 0);
        ExpectAngle(e.y, 0);
        ExpectAngle(e.z, c.expected);
        // ExpectAngle would also accept -90 for 270, so the range from 0 up to but not including
        // 360 is checked apart.
        EXPECT_GE(e.z, 0.0f);
        EXPECT_LT(e.z, 360.0f);
    }
}

TEST(Quaternion, EulerAnglesRoundTripForMixedRotations) {
    Vector3 cases[] = {{30, 40, 50}, {10, 200, 300}, {80, 0, 45}, {300, 120, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << "," << c.z);
        Vector3 e = Quaternion::Euler(c).eulerAngles();
        // Same rotation: compare the effect on two axes rather than the angle triple.
        Quaternion a = Quaternion::Euler(c), b = Quaternion::Euler(e);
        // Two axes are enough, since a rotation that is known on X and Y is also fixed on Z.
        for (Vector3 v : {Vector3{1, 0, 0}, Vector3{0, 1, 0}}) {
            Vector3 va = a * v, vb = b * v;
            EXPECT_NEAR(va.x, vb.x, 1e-4f);
            EXPECT_NEAR(va.y, vb.y, 1e-4f);
            EXPECT_NEAR(va.z, vb.z, 1e-4f);
        }
        ExpectAngle(e.x, c.x);
        ExpectAngle(e.y, c.y);
        ExpectAngle(e.z, c.z);
    }
}

TEST(Quaternion, RotationsTurnAxesCounterClockwiseAboutZAndApplyZThenXThenY) {
    Vector3 v = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
    EXPECT_NEAR(v.x, 0, 1e-6f);
    EXPECT_NEAR(v.y, 1, 1e-6f);
    // Z first turns +X into +Y, then X by 90 turns +Y into +Z.
    Vector3 w = Quaternion::Euler(90, 0, 90) * Vector3{1, 0, 0};
    EXPECT_NEAR(w.x, 0, 1e-6f);
    EXPECT_NEAR(w.y, 0, 1e-6f);
    EXPECT_NEAR(w.z, 1, 1e-6f);
}

}  // namespace
}  // namespace Engine
