// What the program says when it cannot run, on which stream and with which exit code, and how
// quiet a plain run keeps the terminal.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "data/Localization.h"
#include "menus/TermUsesPanel.h"

namespace {

// These tests run the whole program inside the test process and compare its exit code, stdout and
// stderr with what a terminal user should see. RunProgram builds the argument array, captures both
// streams around the call and hands back an Outcome. EnvGuard changes the variables that choose a
// display or driver and puts them back, because the environment is shared by the tests in the
// process. Runs that write saves get a named folder under the system temp directory, cleared
// before the first run and removed at the end.
struct Outcome {
    int code = 0;
    std::string out;
    std::string err;
};

Outcome RunProgram(std::vector<std::string> args) {
    args.insert(args.begin(), "starvolley");
    std::vector<char*> argv;
    // The array borrows each string's buffer, so args must not grow or be reassigned from here
    // until the run returns.
    for (std::string& a : args) argv.push_back(a.data());
    // GoogleTest allows one capture per stream at a time, so both are collected below before
    // another run can start.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Outcome r;
    r.code = sv::RunProgram(static_cast<int>(argv.size()), argv.data());
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

/// Sets or clears an environment variable for the life of the guard.
class EnvGuard {
  public:
    EnvGuard(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because setenv or unsetenv may invalidate the
        // pointer getenv returned. An empty optional means the variable was not set, which differs
        // from set to an empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value means the variable is removed for the guard's life.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvGuard() {
        // Guards on the same variable nest, since locals are destroyed in reverse order: the inner
        // one restores what the outer one had put there, then the outer one restores the original.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly after another guard had changed
    // it.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the guard; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1.
size_t Lines(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(ProgramMessages, HelpAndVersionPrintOnStdoutAndSucceed) {
    Outcome help = RunProgram({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, sv::Usage());
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    EXPECT_NE(help.out.find("--verbose"), std::string::npos);
    EXPECT_EQ(help.err, "");

    Outcome all = RunProgram({"--help-all"});
    EXPECT_EQ(all.code, 0);
    EXPECT_EQ(all.out, sv::UsageAll());
    EXPECT_EQ(all.err, "");

    Outcome version = RunProgram({"--version"});
    EXPECT_EQ(version.code, 0);
    // Adjacent literals are joined by the compiler, so the version macro has to expand to a string
    // literal.
    EXPECT_EQ(version.out, "starvolley " STARVOLLEY_TEST_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

TEST(ProgramMessages, UnknownLanguageIsAUsageError) {
    for (const char* code : {"xx", "klingon", ""}) {
        Outcome r = RunProgram({"--headless", "--lang", code});
        EXPECT_EQ(r.code, 2) << code;
        EXPECT_NE(r.err.find("option --lang: unknown language '" + std::string(code) + "'"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(sv::Usage()), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    // Accepted spellings cover a bare code, a region after an underscore or a hyphen, and
    // capitals. Parsing alone is enough here, so no game is started.
    for (const char* code : {"en", "es_ES", "pt-BR", "DE"}) {
        sv::ParseResult parsed = [&] {
            const char* argv[] = {"starvolley", "--lang", code};
            return sv::ParseCommandLine(3, argv);
        }();
        EXPECT_EQ(parsed.error, "") << code;
    }
}

// The system's Italian gets English, but a player who names Italian gets its texts and legal pages.
TEST(ProgramMessages, TheLanguageNamedOnTheCommandLineIsShownWithItsLegalPages) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "starvolley_lang_run";
    std::filesystem::remove_all(data);
    // The language is held in static state that outlives a run. Clearing it first keeps an earlier
    // test's language out of the checks, and clearing it at the end keeps Italian out of later
    // tests.
    sv::Localization::Reset();
    Outcome r = RunProgram({"--headless", "--lang", "it", "--max-sim-seconds", "0.5", "--data-dir",
                            data.string(), "--resources", STARVOLLEY_SOURCE_RESOURCES});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(sv::Localization::CurrentCodeLoc(), "itIT");
    EXPECT_EQ(sv::Localization::GetText("terms_play_button"), "Gioca");
    const std::string page = sv::TermUsesPanel::PageFile(sv::TermUsesPanel::URL_TERM_USES);
    EXPECT_TRUE(page.ends_with("terms-of-use-itIT.html")) << page;
    sv::Localization::Reset();
    std::filesystem::remove_all(data);
}

TEST(ProgramMessages, MissingResourcesNameWhereTheyWereLookedFor) {
    const std::string nowhere = (std::filesystem::temp_directory_path() / "starvolley_no_resources").string();
    // Makes sure the folder really is absent; removing a path that does not exist is not an error.
    std::filesystem::remove_all(nowhere);
    Outcome r = RunProgram({"--headless", "--resources", nowhere});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "starvolley: no game resources found; looked in " + nowhere +
                         " (give the folder with --resources DIR)\n");
    EXPECT_EQ(r.out, "") << "no run, so no result line";
}

TEST(ProgramMessages, AWindowedRunWithoutADisplaySuggestsHeadless) {
    EnvGuard noX("DISPLAY", nullptr), noWayland("WAYLAND_DISPLAY", nullptr),
        noDriver("SDL_VIDEODRIVER", nullptr);
    // SDL hints live in the process, so a driver hint set earlier could still count after the
    // variable is cleared. The reset makes SDL go by the environment again.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    Outcome plain = RunProgram({"--resources", STARVOLLEY_SOURCE_RESOURCES, "--mode", "normal"});
    EXPECT_EQ(plain.code, 1);
    EXPECT_EQ(
        plain.err,
        "starvolley: no display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
        "run with --headless to play without one\n");
    EXPECT_EQ(plain.out, "");

    // A display SDL cannot reach says SDL's reason.
    EnvGuard display("DISPLAY", ":97");
    // The made-up driver name doubles as a marker: finding it in the message shows that SDL's own
    // reason was passed on.
    EnvGuard driver("SDL_VIDEODRIVER", "no-such-driver");
    Outcome broken = RunProgram({"--resources", STARVOLLEY_SOURCE_RESOURCES});
    EXPECT_EQ(broken.code, 1);
    EXPECT_EQ(Lines(broken.err), 1u) << broken.err;
    EXPECT_NE(broken.err.find("no-such-driver"), std::string::npos) << broken.err;
    EXPECT_NE(broken.err.find("run with --headless"), std::string::npos) << broken.err;
}

// A player's first run in a window (here on SDL's dummy video and audio drivers, which stand for a
// desktop without a GPU) keeps the terminal quiet: no warning (a first run's missing save is normal)
// and no result line.
TEST(ProgramMessages, AFirstWindowedRunPrintsNothing) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "starvolley_first_window";
    std::filesystem::remove_all(data);
    EnvGuard video("SDL_VIDEODRIVER", "dummy"), audio("SDL_AUDIODRIVER", "dummy");
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // The first case gives no mode, the second starts Endless. The data folder is not cleared
    // between them, so the second run starts on whatever the first left.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"--mode", "endless"}}) {
        // A windowed run has no game time limit by default, so without this one second the run
        // would not end by itself.
        std::vector<std::string> run{"--data-dir",        data.string(),
                                     "--resources",       STARVOLLEY_SOURCE_RESOURCES,
                                     "--max-sim-seconds", "1"};
        run.insert(run.end(), args.begin(), args.end());
        Outcome r = RunProgram(run);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, "") << "a player in a window has no use for the result line";
        EXPECT_EQ(r.err, "");
    }
    std::filesystem::remove_all(data);
}

TEST(ProgramMessages, AHeadlessLevelOverASoundSavePrintsOnlyItsResult) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "starvolley_quiet_run";
    std::filesystem::remove_all(data);
    // The fixed seed makes the random aim repeat from run to run, and the 60 second limit bounds
    // the level.
    const std::vector<std::string> level{"--headless",        "--mode", "normal",     "--autoplay",
                                         "--bot-skill",       "random", "--seed",     "3",
                                         "--max-sim-seconds", "60",     "--data-dir", data.string()};
    // Random aim takes a few volleys, so the board pushes down and the spawner speaks.
    Outcome first = RunProgram(level);  // writes the save the second run reads
    // Fatal checks, because the quiet second run means nothing unless the first succeeded and left
    // a save.
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_TRUE(std::filesystem::exists(data / "save_data.json"));

    Outcome second = RunProgram(level);
    EXPECT_EQ(second.code, 0);
    EXPECT_EQ(second.err, "");
    EXPECT_EQ(Lines(second.out), 1u) << second.out;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // line begins with this text.
    EXPECT_EQ(second.out.rfind("{\"result\":", 0), 0u) << second.out;

    // --verbose adds the informational lines, without their rich-text tags.
    std::vector<std::string> verbose = level;
    verbose.push_back("--verbose");
    Outcome talkative = RunProgram(verbose);
    EXPECT_EQ(talkative.code, 0);
    // The newline is part of the searched text, so a closing tag left at the end of that line
    // would also fail the check.
    EXPECT_NE(talkative.err.find(", countObstacle : 0, indexLvl : 1\n"), std::string::npos) << talkative.err;
    EXPECT_NE(talkative.err.find("Se guarda estado de jugador"), std::string::npos) << talkative.err;
    EXPECT_EQ(talkative.err.find("<b>"), std::string::npos) << talkative.err;
    std::filesystem::remove_all(data);
}

}  // namespace
