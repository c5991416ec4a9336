/*
 * Checks the reading of numbers written the Spanish way, with a decimal comma and periods that
 * group thousands. A table drives the parser directly, and one block then shows the same rules at
 * work on its position texts. Malformed text gives an empty optional, so it cannot be mistaken for
 * a zero.
 */
#include "data/SpanishNumber.h"

#include <gtest/gtest.h>

#include <optional>

#include "data/BlockData.h"

namespace {

TEST(SpanishNumber, ParsesTheLevelFilesNumberFormat) {
    struct Case {
        const char* text;
        std::optional<float> expected;
    };
    // A period needs digits before it and groups of exactly three after it: 1.234,5 gives 1234.5,
    // while 1.2345, .123 and 1. are refused. Spaces may surround the number but not follow its
    // sign.
    const Case cases[] = {
        {"1,5", 1.5f},
        {"1,35", 1.35f},
        {"-0,9", -0.9f},
        {"0", 0.0f},
        {"+2,25", 2.25f},
        {" 0,45 ", 0.45f},
        {",5", 0.5f},
        {"1.234,5", 1234.5f},
        {"12.345.678", 12345678.0f},
        {"1.5", std::nullopt},  // the period only groups thousands
        {"1.2345", std::nullopt},
        {".123", std::nullopt},
        {"1.", std::nullopt},
        {"1,5,3", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {",", std::nullopt},
        {"abc", std::nullopt},
        {"1e3", std::nullopt},
        {"1,5x", std::nullopt},
        {"- 1", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<float> got = sv::SpanishNumber::Parse(c.text);
        // ASSERT leaves the test on a mismatch, so c.expected is known to hold a value when it is
        // dereferenced below.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << '"' << c.text << '"';
        if (got) {
            EXPECT_EQ(*got, *c.expected) << '"' << c.text << '"';
        }
    }
}

TEST(SpanishNumber, BlockPositionsReadInSinglePrecision) {
    sv::BlockData block;
    block.posX = "-2,73";
    block.posY = "1,35";
    // Compared exactly, with float literals: -2.73 has no exact binary form, so the double -2.73
    // would be a different number.
    EXPECT_EQ(block.GetX(), -2.73f);
    EXPECT_EQ(block.GetY(), 1.35f);
    block.posX = "1.5";
    EXPECT_FALSE(block.TryGetX().has_value());
}

}  // namespace
