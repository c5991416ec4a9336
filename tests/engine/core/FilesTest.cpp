#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("starvolley_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(FilesTest, ReadTextGivesBackEveryByteWritten) {
    std::string text = "{\"a\": 1}\r\nsecond line\n";
    text += '\0';
    text += std::string(70000, 'x');  // larger than any stream buffer
    ASSERT_TRUE(eng::files::WriteAtomic(Path("save.json"), text));
    EXPECT_EQ(eng::files::ReadText(Path("save.json")), text);
}

TEST_F(FilesTest, ReadTextOfAnEmptyFileIsEmpty) {
    ASSERT_TRUE(eng::files::WriteAtomic(Path("empty.json"), ""));
    EXPECT_EQ(eng::files::ReadText(Path("empty.json")), std::string());
}

TEST_F(FilesTest, ReadTextOfWhatCannotBeReadIsNothing) {
    EXPECT_EQ(eng::files::ReadText(Path("missing.json")), std::nullopt);
    EXPECT_EQ(eng::files::ReadText(dir_.string()).value_or(""), "");  // a folder reads as no text
}

}  // namespace
