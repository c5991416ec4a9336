#include "app/PageDriver.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>

#include "app/TestDriver.h"

namespace sv {
namespace {

/// The page's one driver, and what its dumps printed since the page last took it.
struct PageDriver {
    std::weak_ptr<TestDriver> driver;
    std::string output;
    std::string reply;  // the text last handed to the page, alive until its next call
};

PageDriver& Page() {
    static PageDriver page;
    return page;
}

}  // namespace

void AttachPageDriver(std::weak_ptr<TestDriver> driver) {
    if (auto d = driver.lock()) d->SetOutput([](const std::string& line) { Page().output += line + "\n"; });
    Page().driver = std::move(driver);
}

}  // namespace sv

extern "C" {

/// Queues one driver line; "" when taken, else why not.
EMSCRIPTEN_KEEPALIVE const char* starvolley_driver_feed(const char* line) {
    sv::PageDriver& page = sv::Page();
    page.reply.clear();
    auto driver = page.driver.lock();
    if (!driver)
        page.reply = "the game is not running";
    else
        driver->Feed(line ? line : "", page.reply);
    return page.reply.c_str();
}

/// 1 once every queued line has run.
EMSCRIPTEN_KEEPALIVE int starvolley_driver_idle() {
    auto driver = sv::Page().driver.lock();
    return !driver || driver->finished() ? 1 : 0;
}

/// What the dumps printed since the last call, one JSON object a line.
EMSCRIPTEN_KEEPALIVE const char* starvolley_driver_output() {
    sv::PageDriver& page = sv::Page();
    page.reply = std::move(page.output);
    page.output.clear();
    return page.reply.c_str();
}
}

#else

namespace sv {

// The desktop program takes its driver lines from --script only.
void AttachPageDriver(std::weak_ptr<TestDriver>) {}

}  // namespace sv

#endif
