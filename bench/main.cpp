// Runs the Google benchmarks, then the registered figure measurements, and prints the figures as
// "name: value unit" lines. Own flags (taken out before Google Benchmark sees the rest):
//   --figures_only         skip the Google benchmarks
//   --no_figures           skip the figure measurements
//   --figures_filter=TEXT  run only the measurements whose name contains TEXT
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Figures.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    // As the game: no log kept in memory.
    eng::logcapture::SetKeep(false);
    bool runBenchmarks = true, runFigures = true;
    std::string filter;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (i > 0 && arg == "--figures_only") {
            runBenchmarks = false;
        } else if (i > 0 && arg == "--no_figures") {
            runFigures = false;
        } else if (i > 0 && arg.starts_with("--figures_filter=")) {
            filter = arg.substr(arg.find('=') + 1);
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 1;
    if (runBenchmarks) benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (runFigures) {
        sv::bench::RunFigures(filter);
        sv::bench::PrintFigures(std::cout);
    }
    return 0;
}
