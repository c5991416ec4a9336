/*
 * Checks that a gradient blends all four channels between neighbouring keys, alpha included, and
 * holds the end colours outside them. At 0.4, halfway from 0.2 to 0.6, red and blue give (0.5, 0,
 * 0.5, 0.5).
 */
#include "engine/render/Gradient.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(Gradient, EvaluatesLinearlyBetweenKeysAndHoldsTheEnds) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 0}, green{0, 1, 0, 1};
    const Gradient g{{{0.2f, red}, {0.6f, blue}, {1, green}}};
    struct Case {
        float t;
        Color expected;
    };
    const Case cases[] = {
        {-1, red},    {0, red},
        {0.2f, red},  {0.4f, {0.5f, 0, 0.5f, 0.5f}},
        {0.6f, blue}, {0.8f, {0, 0.5f, 0.5f, 0.5f}},
        {1, green},   {2, green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
    }
    EXPECT_EQ(Gradient{{}}.Evaluate(0.5f), Color::White());
    // Two keys at one time leave no span to blend over: the first colour holds up to and at 0.5,
    // the second just after.
    EXPECT_EQ((Gradient{{{0.5f, red}, {0.5f, blue}}}.Evaluate(0.5f)), red);
    EXPECT_EQ((Gradient{{{0.5f, red}, {0.5f, blue}}}.Evaluate(0.51f)), blue);
}
