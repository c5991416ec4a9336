/*
 * Checks two small helpers: a case-blind count of matching letters between two names, and a random
 * pick from a list. The second test also watches the generator's draw counter, because a needless
 * draw would shift later results from the same seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RandomExtension.h"
#include "core/StringCompareExtension.h"
#include "engine/core/Random.h"

namespace {

TEST(StringCompareExtension, CountsEqualLettersIgnoringCase) {
    struct Case {
        const char* main;
        const char* target;
        int expected;
    };
    // Leo and Lyra agree only on the leading L, which gives 1; an empty name gives 0.
    for (const Case& c : {Case{"Orion", "ORIOn_art", 5}, Case{"Leo", "Lyra", 1}, Case{"", "Tauro", 0},
                          Case{"Tauro", "tAURO", 5}, Case{"Draco", "Lupus", 0}})
        EXPECT_EQ(sv::StringCompareExtension::GetCountMatch(c.main, c.target), c.expected)
            << c.main << " / " << c.target;
}

TEST(RandomExtension, EmptyAndSingleListsDrawNothing) {
    eng::Random::InitState(5);
    const uint64_t draws = eng::Random::DrawCount();
    // An empty list yields the value-initialised element, 0 for int.
    EXPECT_EQ(sv::RandomExtension::GetRngValue(std::vector<int>{}), 0);
    EXPECT_EQ(sv::RandomExtension::GetRngValue(std::vector<std::string>{"only"}), "only");
    EXPECT_EQ(eng::Random::DrawCount(), draws);

    const std::vector<int> many{10, 20, 30};
    for (int i = 0; i < 20; ++i) {
        int v = sv::RandomExtension::GetRngValue(many);
        EXPECT_TRUE(v == 10 || v == 20 || v == 30);
    }
    EXPECT_GT(eng::Random::DrawCount(), draws);
}

}  // namespace
