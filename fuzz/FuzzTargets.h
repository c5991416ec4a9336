#pragma once
// The game's readers of outside text, each as one fuzz target: the level files, the save file, the
// language files, the preferences, the configuration files and the test driver's line parser. A
// target feeds its input to the real reader the way the game reads that file (resource files are
// written to a scratch resources folder first) and then uses what was read. Used by the libFuzzer
// programs in fuzz/ and by the test that replays the inputs kept in fuzz/regressions/.
#include <string>
#include <string_view>
#include <vector>

namespace svfuzz {

struct Target {
    const char* name;
    /// Shipped files, relative to the resources folder, that the seed corpus is made from.
    std::vector<const char*> seedFiles;
    void (*run)(std::string_view input);
    /// Splits a shipped file into small sound seeds (level files hold hundreds of levels); by
    /// default the whole file is one seed.
    std::vector<std::string> (*split)(const std::string& text) = nullptr;
};

const std::vector<Target>& Targets();
const Target* FindTarget(std::string_view name);

/// Quiets the log and points the resources at a scratch folder of this process.
void SetUp();

}  // namespace svfuzz
