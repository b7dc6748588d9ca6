// Easing curves: values at known points, exact ends, and the shape shared by each family.
#include <gtest/gtest.h>

#include <array>

#include "engine/ease.h"

namespace star {
namespace {

struct Known {
    Ease ease;
    float at25, at50;  // values at t = 0.25 and t = 0.5
};

// Worked out by hand from the textbook formulas.
constexpr std::array kKnown{
    Known{Ease::Linear, 0.25f, 0.5f},
    Known{Ease::InQuad, 0.0625f, 0.25f},
    Known{Ease::OutQuad, 0.4375f, 0.75f},
    Known{Ease::InOutQuad, 0.125f, 0.5f},
    Known{Ease::InCubic, 0.015625f, 0.125f},
    Known{Ease::OutCubic, 0.578125f, 0.875f},
    Known{Ease::InOutCubic, 0.0625f, 0.5f},
    Known{Ease::InQuart, 0.00390625f, 0.0625f},
    Known{Ease::OutQuart, 0.68359375f, 0.9375f},
    Known{Ease::InOutQuart, 0.03125f, 0.5f},
    Known{Ease::InQuint, 0.0009765625f, 0.03125f},
    Known{Ease::OutQuint, 0.7626953125f, 0.96875f},
    Known{Ease::InOutQuint, 0.015625f, 0.5f},
    Known{Ease::InSine, 0.0761205f, 0.2928932f},
    Known{Ease::OutSine, 0.3826834f, 0.7071068f},
    Known{Ease::InOutSine, 0.1464466f, 0.5f},
    Known{Ease::InExpo, 0.0055243f, 0.03125f},
    Known{Ease::OutExpo, 0.8232233f, 0.96875f},
    Known{Ease::InOutExpo, 0.015625f, 0.5f},
    Known{Ease::InBack, -0.0641366f, -0.0876975f},
    Known{Ease::OutBack, 0.8174097f, 1.0876975f},
    Known{Ease::InOutBack, -0.0996818f, 0.5f},
};

TEST(Ease, ValuesAtKnownPointsAndExactEnds) {
    for (const Known& k : kKnown) {
        SCOPED_TRACE(EaseName(k.ease));
        EXPECT_EQ(Evaluate(k.ease, 0.f), 0.f);
        EXPECT_EQ(Evaluate(k.ease, 1.f), 1.f);
        EXPECT_NEAR(Evaluate(k.ease, 0.25f), k.at25, 1e-6f);
        EXPECT_NEAR(Evaluate(k.ease, 0.5f), k.at50, 1e-6f);
        // Out of range clamps to the ends (a tween never asks, but a curve never explodes).
        EXPECT_EQ(Evaluate(k.ease, -0.5f), 0.f);
        EXPECT_EQ(Evaluate(k.ease, 2.f), 1.f);
    }
}

// Each family's Out curve is its In curve mirrored, and InOut is In then Out at half scale
// (back curves excepted: their in-out overshoots harder, as is usual).
TEST(Ease, FamiliesMirrorTheirInCurve) {
    const std::array<std::array<Ease, 3>, 7> families{{
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    }};
    for (const auto& [in, out, inOut] : families) {
        SCOPED_TRACE(EaseName(in));
        for (float t = 0.05f; t < 1.f; t += 0.05f) {
            EXPECT_NEAR(Evaluate(out, t), 1 - Evaluate(in, 1 - t), 1e-5f) << "t=" << t;
            if (in == Ease::InBack) continue;
            const float half = t / 2;
            EXPECT_NEAR(Evaluate(inOut, half), Evaluate(in, t) / 2, 1e-5f) << "t=" << t;
            EXPECT_NEAR(Evaluate(inOut, 1 - half), 1 - Evaluate(in, t) / 2, 1e-5f) << "t=" << t;
        }
    }
}

TEST(Ease, DefaultIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace star
