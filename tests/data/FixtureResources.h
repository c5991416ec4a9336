/*
 * Works as a scope guard: the constructor swaps the global resource root and the destructor puts
 * the earlier one back.
 */
#pragma once
// Points the resources folder at a fixture folder under tests/data/fixtures for one test.
#include <filesystem>
#include <string>

#include "engine/services/Resources.h"

namespace svtest {

// The configured path must not end in a separator, or parent_path would strip only that and stay
// inside the resources folder.
inline std::string FixtureRoot(const std::string& name) {
    const std::filesystem::path source = std::filesystem::path(STARVOLLEY_SOURCE_RESOURCES).parent_path();
    return (source / "tests" / "data" / "fixtures" / name).string();
}

class FixtureResources {
  public:
    // The old root is saved in the initialiser, before the body replaces it.
    explicit FixtureResources(const std::string& name) : previous_(eng::Resources::Root()) {
        eng::Resources::SetRoot(FixtureRoot(name));
    }
    ~FixtureResources() { eng::Resources::SetRoot(previous_); }
    FixtureResources(const FixtureResources&) = delete;
    FixtureResources& operator=(const FixtureResources&) = delete;

  private:
    std::string previous_;
};

}  // namespace svtest
