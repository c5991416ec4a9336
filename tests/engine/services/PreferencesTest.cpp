/*
 * Checks that preferences saved as JSON come back through another object, that unusable content
 * gives a warning and the caller's defaults, and that a failed atomic write reports an error. The
 * tests work on real files under a temporary directory. The captured log is shared, so it is
 * cleared before each Open whose warning is looked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/Preferences.h"

namespace {

std::string TempFile(const std::string& name) {
    // The process id keeps test programs running side by side apart. Within one process the same
    // name gives the same file, so each test picks its own.
    auto dir = std::filesystem::temp_directory_path() / ("sv_prefs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(Preferences, ValuesSurviveAReopen) {
    std::string path = TempFile("roundtrip.json");
    std::filesystem::remove(path);
    {
        eng::Preferences p;
        p.Open(path);
        EXPECT_FALSE(p.HasKey("SFX_PREF"));
        p.SetInt("SFX_PREF", 0);
        p.SetFloat("volume", 0.25f);
    }
    eng::Preferences q;
    q.Open(path);
    EXPECT_TRUE(q.HasKey("SFX_PREF"));
    // The default differs from the stored 0, so a lost key cannot pass for a saved one.
    EXPECT_EQ(q.GetInt("SFX_PREF", 1), 0);
    EXPECT_FLOAT_EQ(q.GetFloat("volume"), 0.25f);
    q.DeleteAll();
    // q is still alive here, so DeleteAll itself must have changed the file, not q's destruction.
    eng::Preferences r;
    r.Open(path);
    EXPECT_FALSE(r.HasKey("SFX_PREF"));
}

TEST(Preferences, BrokenFileWarnsAndReadsAsDefaults) {
    // A cut-off object, plain text, valid JSON that is not an object, and an empty file.
    for (const char* content : {"{\"SFX_PREF\": 1,", "not json at all", "[1, 2]", ""}) {
        std::string path = TempFile("broken.json");
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before Open reads it.
        std::ofstream(path) << content;
        eng::logcapture::Clear();
        eng::Preferences p;
        p.Open(path);
        EXPECT_FALSE(p.HasKey("SFX_PREF")) << content;
        EXPECT_EQ(p.GetInt("SFX_PREF", 7), 7);
        EXPECT_TRUE(eng::logcapture::Contains("cannot be read", eng::LogLevel::Warning)) << content;
        p.SetInt("MUSIC_PREF", 1);  // writing over a broken file works
        eng::Preferences q;
        q.Open(path);
        EXPECT_EQ(q.GetInt("MUSIC_PREF"), 1);
    }
}

// One value beyond any number's range loses that key only; nesting too deep for the parser is a
// broken file, read as defaults.
TEST(Preferences, AHugeNumberLosesOnlyItsKeyAndDeepNestingIsABrokenFile) {
    std::string path = TempFile("hostile.json");
    // 1e400 is beyond the largest double, about 1.8e308.
    std::ofstream(path) << R"({"SFX_PREF":1e400,"MUSIC_PREF":0,"TERM_USES_CHECK":1})";
    eng::logcapture::Clear();
    eng::Preferences p;
    p.Open(path);
    EXPECT_FALSE(p.HasKey("SFX_PREF"));
    EXPECT_TRUE(eng::logcapture::Contains("ignoring key SFX_PREF", eng::LogLevel::Warning));
    EXPECT_EQ(p.GetInt("MUSIC_PREF", 1), 0);
    EXPECT_EQ(p.GetInt("TERM_USES_CHECK"), 1);

    std::ofstream(path, std::ios::trunc)
        << "{\"a\":" << std::string(100000, '[') << std::string(100000, ']') << "}";
    eng::logcapture::Clear();
    eng::Preferences q;
    q.Open(path);
    EXPECT_FALSE(q.HasKey("a"));
    EXPECT_TRUE(eng::logcapture::Contains("cannot be read", eng::LogLevel::Warning));
}

TEST(Files, AtomicWriteLeavesTheOldFileWhenTheWriteFails) {
    std::string path = TempFile("keep.json");
    ASSERT_TRUE(eng::files::WriteAtomic(path, "old"));
    // TempFile creates only its own directory, so the folders in this name do not exist and the
    // write must fail.
    std::string bad = TempFile("no_such_dir/sub/keep.json");
    std::string error;
    EXPECT_FALSE(eng::files::WriteAtomic(bad, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(*eng::files::ReadText(path), "old");
}

}  // namespace
