// Writes the seed corpus of every fuzz target: the shipped files it reads (level files split into
// one level each) and the hand-made seeds of fuzz/seeds/<target>/.
//   starvolley_fuzz_seeds RESOURCES_DIR SEEDS_DIR OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTargets.h"
#include "engine/core/Files.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RESOURCES_DIR SEEDS_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    const fs::path resources = argv[1], seeds = argv[2], out = argv[3];
    for (const svfuzz::Target& t : svfuzz::Targets()) {
        const fs::path folder = out / t.name;
        fs::create_directories(folder);
        int n = 0;
        auto put = [&](const std::string& text) {
            std::ofstream(folder / ("seed-" + std::to_string(++n)), std::ios::binary) << text;
        };
        for (const char* file : t.seedFiles) {
            auto text = eng::files::ReadText((resources / file).string());
            if (!text) {
                std::fprintf(stderr, "fuzz seeds: missing %s\n", (resources / file).c_str());
                return 1;
            }
            if (t.split)
                for (const std::string& part : t.split(*text)) put(part);
            else
                put(*text);
        }
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(seeds / t.name, ec))
            if (auto text = eng::files::ReadText(entry.path().string())) put(*text);
        std::printf("%s: %d seeds\n", t.name, n);
    }
    return 0;
}
