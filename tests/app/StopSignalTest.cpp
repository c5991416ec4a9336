// SIGHUP (the terminal that ran the game closed), SIGTERM and SIGINT end a run as a quit does, in a
// window or headless: the save is written, the result line printed, and the game exits with 0.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Program.h"
#include "data/LoadSaveManagerTempFolder.h"
#include "data/PlayerSaveData.h"
#include "engine/core/Files.h"

namespace {

struct Ended {
    bool exited = false;  // by itself, not by the signal
    int code = -1;
    std::string out;
};

/// Runs the game in a child process with a script that dumps the scene once (the run is under way)
/// and then waits; sends `signal` once the dump is out and collects what the child printed.
Ended RunAndSignal(std::vector<std::string> args, int signal) {
    int pipeOut[2];
    if (::pipe(pipeOut) != 0) return {};
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeOut[1], STDOUT_FILENO);
        ::close(pipeOut[0]);
        if (std::freopen("/dev/null", "w", stderr) == nullptr) ::_exit(99);
        args.insert(args.begin(), "starvolley");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        const int code = sv::RunProgram(static_cast<int>(argv.size()), argv.data());
        std::fflush(stdout);
        ::_exit(code);
    }
    ::close(pipeOut[1]);
    Ended r;
    char c = 0;
    bool signalled = false;
    while (::read(pipeOut[0], &c, 1) == 1) {
        r.out.push_back(c);
        if (c == '\n' && !signalled) {
            ::kill(child, signal);
            signalled = true;
        }
    }
    ::close(pipeOut[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    r.exited = WIFEXITED(status);
    r.code = r.exited ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(StopSignal, EndsTheRunAsAQuitWithTheSaveWrittenAndTheResultPrinted) {
    struct Case {
        const char* name;
        int signal;
        bool window;
    };
    const Case cases[] = {
        {"SIGHUP headless", SIGHUP, false},     {"SIGTERM headless", SIGTERM, false},
        {"SIGINT headless", SIGINT, false},     {"SIGHUP in a window", SIGHUP, true},
        {"SIGTERM in a window", SIGTERM, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        svtest::TempFolder dir;
        const std::string script = (dir.path() / "script.txt").string();
        ASSERT_TRUE(eng::files::WriteAtomic(script, "dump scene\nwait-real 120\n"));
        const std::string data = (dir.path() / "data").string();
        std::vector<std::string> args{"--seed",     "5",           "--autoplay",
                                      "--data-dir", data,          "--script",
                                      script,       "--resources", STARVOLLEY_SOURCE_RESOURCES,
                                      "--mode",     "endless"};
        if (c.window) {
            // A window on SDL's off-screen drivers, as a desktop would have it.
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        } else {
            args.push_back("--headless");
        }
        const Ended r = RunAndSignal(args, c.signal);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        EXPECT_TRUE(r.exited) << "killed by the signal";
        EXPECT_EQ(r.code, 0);
        EXPECT_NE(r.out.find(R"({"result":"quit")"), std::string::npos)
            << r.out.substr(r.out.size() > 300 ? r.out.size() - 300 : 0);
        const auto saved = eng::files::ReadText(data + "/save_data.json");
        ASSERT_TRUE(saved) << "the quit saved";
        EXPECT_NO_THROW(sv::PlayerSaveData::FromJsonText(*saved));
    }
}

}  // namespace
