// Outside text is checked before the JSON parser sees it: nesting beyond the limit is refused, and a
// number beyond a double's range becomes a text, so that only its field is lost.
#include "engine/core/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// All the opening characters, then as many closing ones: a depth of 2 gives "[[]]".
std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<size_t>(depth), open) + std::string(static_cast<size_t>(depth), close);
}

TEST(JsonText, NestingBeyondTheLimitIsRefusedBeforeParsing) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    // The objects case nests 301 deep, one brace and 300 brackets. In the last two cases the
    // brackets sit inside a string, so only the outer level counts; a scanner that took the
    // escaped quote for the end of the string would count 1000 braces.
    const Case cases[] = {
        {"at the limit", Nested(eng::jsontext::kMaxNesting), true},
        {"one beyond", Nested(eng::jsontext::kMaxNesting + 1), false},
        {"a hundred thousand", Nested(100000), false},
        {"objects", "{\"a\":" + std::string(300, '[') + "1" + std::string(300, ']') + "}", false},
        {"brackets in a text are no nesting", "{\"a\":\"" + std::string(100000, '[') + "\"}", true},
        {"an escaped quote does not end the text", "[\"\\\"" + std::string(1000, '{') + "\"]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out, why;
        EXPECT_EQ(eng::jsontext::Tame(c.text, out, why), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(out, c.text);
            EXPECT_NO_THROW(eng::jsontext::Parse(c.text));
        } else {
            EXPECT_NE(why.find("nested deeper than"), std::string::npos);
            // Both entry points refuse the same text, one by throwing and the other by returning a
            // discarded value.
            EXPECT_THROW(eng::jsontext::Parse(c.text), std::runtime_error);
            EXPECT_TRUE(eng::jsontext::ParseOrDiscarded(c.text).is_discarded());
        }
    }
}

TEST(JsonText, ANumberBeyondADoublesRangeBecomesAText) {
    const std::string digits400(400, '9');
    struct Case {
        std::string text, tamed;
    };
    // A double ends near 1.8e308, so 1e400 and 400 nines are quoted with their spelling kept.
    // 1e-400 is merely tiny and the 24-digit integer fits the range, so both stay numbers, and a
    // text that is already quoted is left alone.
    const Case cases[] = {
        {R"({"highScoreEndless":1e400,"episodesCompleted":2})",
         R"({"highScoreEndless":"1e400","episodesCompleted":2})"},
        {"[-1.5E+999, 3]", R"(["-1.5E+999", 3])"},
        {"[" + digits400 + "]", "[\"" + digits400 + "\"]"},
        {"[1e-400, 1e308, -12, 0.5, 123456789012345678901234]",
         "[1e-400, 1e308, -12, 0.5, 123456789012345678901234]"},
        {R"({"a":"1e400"})", R"({"a":"1e400"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        std::string out, why;
        ASSERT_TRUE(eng::jsontext::Tame(c.text, out, why));
        EXPECT_EQ(out, c.tamed);
        EXPECT_NO_THROW(eng::jsontext::Parse(c.text));
    }
    // Parse gets the raw text here, so it must do the taming itself for b to survive.
    EXPECT_EQ(eng::jsontext::Parse(R"({"a":1e400,"b":2})")["b"], 2);
}

}  // namespace
