#pragma once
// Runs the program in this process, as `starvolley ARGS…`, and reads back the JSON objects it printed
// on stdout (the dumps and the result line), in order.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Program.h"

namespace program_lines {

struct Printed {
    int code = 0;                         ///< the program's exit code
    std::vector<nlohmann::json> objects;  ///< every line of stdout that is a JSON object
};

inline Printed Run(std::vector<std::string> args) {
    args.insert(args.begin(), "starvolley");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    Printed printed;
    printed.code = sv::RunProgram(static_cast<int>(argv.size()), argv.data());
    std::istringstream out(testing::internal::GetCapturedStdout());
    for (std::string line; std::getline(out, line);) {
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object()) printed.objects.push_back(std::move(j));
    }
    return printed;
}

}  // namespace program_lines
