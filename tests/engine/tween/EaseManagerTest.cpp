#include <gtest/gtest.h>

#include <array>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseManager;

namespace {

struct EaseRow {
    Ease ease;
    std::array<double, 5> values;  // at 0, 0.25, 0.5, 0.75 and 1 of a 1 s duration
};

// Penner's equations worked out by hand (back overshoot and elastic amplitude 1.70158, elastic
// period 0.3 of the duration, 0.45 for in-out).
const EaseRow kTable[] = {
    {Ease::Linear, {0, 0.25, 0.5, 0.75, 1}},
    {Ease::InSine, {0, 0.07612047, 0.2928932, 0.6173166, 1}},
    {Ease::OutSine, {0, 0.3826834, 0.7071068, 0.9238795, 1}},
    {Ease::InOutSine, {0, 0.1464466, 0.5, 0.8535534, 1}},
    {Ease::InQuad, {0, 0.0625, 0.25, 0.5625, 1}},
    {Ease::OutQuad, {0, 0.4375, 0.75, 0.9375, 1}},
    {Ease::InOutQuad, {0, 0.125, 0.5, 0.875, 1}},
    {Ease::InCubic, {0, 0.015625, 0.125, 0.421875, 1}},
    {Ease::OutCubic, {0, 0.578125, 0.875, 0.984375, 1}},
    {Ease::InOutCubic, {0, 0.0625, 0.5, 0.9375, 1}},
    {Ease::InQuart, {0, 0.00390625, 0.0625, 0.3164062, 1}},
    {Ease::OutQuart, {0, 0.6835938, 0.9375, 0.9960938, 1}},
    {Ease::InOutQuart, {0, 0.03125, 0.5, 0.96875, 1}},
    {Ease::InQuint, {0, 0.0009765625, 0.03125, 0.2373047, 1}},
    {Ease::OutQuint, {0, 0.7626953, 0.96875, 0.9990234, 1}},
    {Ease::InOutQuint, {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InExpo, {0, 0.005524272, 0.03125, 0.1767767, 1}},
    {Ease::OutExpo, {0, 0.8232233, 0.96875, 0.9944757, 1}},
    {Ease::InOutExpo, {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InCirc, {0, 0.03175416, 0.1339746, 0.3385622, 1}},
    {Ease::OutCirc, {0, 0.6614378, 0.8660254, 0.9682458, 1}},
    {Ease::InOutCirc, {0, 0.0669873, 0.5, 0.9330127, 1}},
    {Ease::InBack, {0, -0.06413656, -0.0876975, 0.1825903, 1}},
    {Ease::OutBack, {0, 0.8174097, 1.087697, 1.064137, 1}},
    {Ease::InOutBack, {0, -0.09968184, 0.5, 1.099682, 1}},
    {Ease::InElastic, {0, -0.005524272, -0.05288374, -0.1223789, 1}},
    {Ease::OutElastic, {0, 0.7008444, 0.9783663, 1.005524, 1}},
    {Ease::InOutElastic, {0, 0.02579667, 0.5, 1.001858, 1}},
    {Ease::InBounce, {0, 0.02734375, 0.234375, 0.5273438, 1}},
    {Ease::OutBounce, {0, 0.4726562, 0.765625, 0.9726562, 1}},
    {Ease::InOutBounce, {0, 0.1171875, 0.5, 0.8828125, 1}},
};

constexpr std::array<float, 5> kTimes = {0.f, 0.25f, 0.5f, 0.75f, 1.f};

TEST(EaseManagerTest, EveryFamilyMatchesPennerAtEndsAndInside) {
    for (const EaseRow& row : kTable) {
        for (std::size_t i = 0; i < kTimes.size(); ++i) {
            EXPECT_NEAR(EaseManager::Evaluate(row.ease, kTimes[i], 1.f), row.values[i], 2e-6)
                << "ease " << static_cast<int>(row.ease) << " at " << kTimes[i];
        }
    }
}

TEST(EaseManagerTest, ScalesWithTheDuration) {
    // Time and duration only matter as a ratio, elastic periods included.
    for (const EaseRow& row : kTable) {
        for (float t : kTimes) {
            EXPECT_NEAR(EaseManager::Evaluate(row.ease, t * 2.5f, 2.5f), EaseManager::Evaluate(row.ease, t, 1.f), 2e-5)
                << "ease " << static_cast<int>(row.ease) << " at " << t;
        }
    }
}

TEST(EaseManagerTest, DefaultsAndSpecialCases) {
    // Unset behaves as the package default, OutQuad.
    EXPECT_FLOAT_EQ(EaseManager::Evaluate(Ease::Unset, 0.25f, 1.f), 0.4375f);
    // Zero duration and the internal zero ease are already at the end.
    EXPECT_FLOAT_EQ(EaseManager::Evaluate(Ease::InQuad, 0.f, 0.f), 1.f);
    EXPECT_FLOAT_EQ(EaseManager::Evaluate(Ease::INTERNAL_Zero, 0.f, 1.f), 1.f);
    // A custom overshoot changes the back curves: s = 0 makes InBack a plain cubic.
    EXPECT_NEAR(EaseManager::Evaluate(Ease::InBack, 0.5f, 1.f, 0.f), 0.125, 1e-6);
    // An elastic amplitude below 1 is raised to 1: a quarter-period phase shift.
    EXPECT_NEAR(EaseManager::Evaluate(Ease::OutElastic, 0.25f, 1.f, 0.5f), 0.9116117, 1e-6);
}

TEST(EaseManagerTest, FlashGoesToTheEndAndBackOncePerFlash) {
    // Two flashes, no weighting: 0 -> 1 -> 0 in straight lines.
    const std::array<double, 5> flash = {0, 0.5, 1, 0.5, 0};
    for (std::size_t i = 0; i < kTimes.size(); ++i) {
        EXPECT_NEAR(EaseManager::Evaluate(Ease::Flash, kTimes[i], 1.f, 2.f, 0.f), flash[i], 1e-6) << kTimes[i];
    }
    EXPECT_NEAR(EaseManager::Evaluate(Ease::InFlash, 0.25f, 1.f, 2.f, 0.f), 0.25, 1e-6);
    EXPECT_NEAR(EaseManager::Evaluate(Ease::OutFlash, 0.25f, 1.f, 2.f, 0.f), 0.75, 1e-6);
    EXPECT_NEAR(EaseManager::Evaluate(Ease::InOutFlash, 0.5f, 1.f, 2.f, 0.f), 1.0, 1e-6);
}

}  // namespace
