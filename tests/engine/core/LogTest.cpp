// The log's levels on the terminal: warnings and errors by default, informational lines when
// verbose, rich-text tags taken out there while the capture keeps the line as logged.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

std::string Echoed(bool verbose) {
    eng::logcapture::SetEcho(true, verbose);
    eng::logcapture::Clear();
    testing::internal::CaptureStderr();
    eng::Log("Scenea: <b>Gameplay</b> cargada!");
    eng::LogWarning("<color=#0EFF92>Mode: Normal</color>, <i>odd</i> <3 <bogus>");
    eng::LogError("[LoadLocale] Error: bad,   [<b>x.json</b>]");
    std::string err = testing::internal::GetCapturedStderr();
    eng::logcapture::SetEcho(true, false);
    return err;
}

TEST(Log, TheTerminalGetsWarningsAndErrorsUnlessVerbose) {
    EXPECT_EQ(Echoed(false),
              "warning: Mode: Normal, odd <3 <bogus>\n"
              "error: [LoadLocale] Error: bad,   [x.json]\n");
    EXPECT_EQ(Echoed(true),
              "Scenea: Gameplay cargada!\n"
              "warning: Mode: Normal, odd <3 <bogus>\n"
              "error: [LoadLocale] Error: bad,   [x.json]\n");
    // Tests and the game read the lines as they were logged.
    EXPECT_TRUE(eng::logcapture::Contains("Scenea: <b>Gameplay</b> cargada!", eng::LogLevel::Info));
    EXPECT_TRUE(eng::logcapture::Contains("<color=#0EFF92>Mode", eng::LogLevel::Warning));
}

// The game keeps no lines (only tests read them back), and still prints what it must.
TEST(Log, WithoutKeepingLinesTheTerminalStillGetsThem) {
    eng::logcapture::Clear();
    eng::LogWarning("kept");
    eng::logcapture::SetKeep(false);
    EXPECT_TRUE(eng::logcapture::Entries().empty());
    testing::internal::CaptureStderr();
    eng::LogWarning("not kept");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: not kept\n");
    EXPECT_TRUE(eng::logcapture::Entries().empty());
    eng::logcapture::SetKeep(true);
    eng::LogWarning("kept again");
    EXPECT_TRUE(eng::logcapture::Contains("kept again", eng::LogLevel::Warning));
}

TEST(Log, PlainTextDropsOnlyStyleTags) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"perc : <b>12%</b>, countObstacle : <b>3</b>", "perc : 12%, countObstacle : 3"},
        {"<color=#FFCC00>gold</color> <size=40>big</size>", "gold big"},
        {"<link=\"terms\">terms</link>", "terms"},
        {"a < b and c > d", "a < b and c > d"},
        {"<unknown>kept</unknown>", "<unknown>kept</unknown>"},
        {"</b=x> <b", "</b=x> <b"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::PlainText(c.in), c.out) << c.in;
}

}  // namespace
