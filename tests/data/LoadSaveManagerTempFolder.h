#pragma once
// A fresh folder under the system's temporary folder for one test, removed afterwards, and the
// fixture files beside these tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace svtest {

inline std::filesystem::path FixturePath(const std::string& relative) {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / relative;
}

class TempFolder {
  public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("sv_") + info->test_suite_name() + "_" + info->name() + "_" +
                           std::to_string(::getpid());
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have made the folder read-only; give it back before removing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    /// Copies a fixture file into the folder under a new relative name.
    void CopyFixture(const std::string& fixture, const std::string& as) const {
        std::filesystem::path target = path_ / as;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(FixturePath(fixture), target,
                                   std::filesystem::copy_options::overwrite_existing);
    }

  private:
    std::filesystem::path path_;
};

}  // namespace svtest
