// Opening pages: web addresses only as http(s), local files as file:// addresses with every unsafe
// character escaped, and a missing file refused.
#include "engine/services/Application.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/LoadSaveManagerTempFolder.h"
#include "engine/core/Log.h"

namespace {

class ApplicationOpen : public ::testing::Test {
  protected:
    // Runs before each test body, so headless mode is on before the first call to OpenFile or
    // OpenURL.
    ApplicationOpen() { eng::Application::SetHeadless(true); }
    svtest::TempFolder folder;
};

TEST_F(ApplicationOpen, ALocalFileOpensAsAnEscapedFileAddress) {
    // The space and the # must come out as %20 and %23; a bare # would start the fragment of the
    // address and cut the file name short.
    const std::filesystem::path page = folder.path() / "my page #1.html";
    // The temporary stream closes at the end of this statement, so the file is complete when
    // OpenFile looks for it.
    std::ofstream(page) << "<!DOCTYPE html>";
    ASSERT_TRUE(eng::Application::OpenFile(page.string()));
    const std::string& url = eng::Application::lastOpenedURL();
    EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
    EXPECT_NE(url.find("/my%20page%20%231.html"), std::string::npos) << url;
}

TEST_F(ApplicationOpen, AMissingFileOrANonWebAddressIsRefused) {
    EXPECT_FALSE(eng::Application::OpenFile((folder.path() / "gone.html").string()));
    EXPECT_TRUE(eng::logcapture::Contains("cannot open a missing file", eng::LogLevel::Warning));
    EXPECT_FALSE(eng::Application::OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(eng::Application::OpenURL("https://example.org/"));
    EXPECT_EQ(eng::Application::lastOpenedURL(), "https://example.org/");
}

}  // namespace
