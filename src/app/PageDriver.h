#pragma once
// The browser page's way into the test driver (window.starvolley.driver): the page feeds one line at
// a time, waits until the driver has run it, and takes what its dumps printed.
#include <memory>

namespace sv {

class TestDriver;

/// Hands the driver of the run to the page; the page's lines run from the next frame on. The
/// driver is only referred to: once the run is gone, the page's lines are refused.
void AttachPageDriver(std::weak_ptr<TestDriver> driver);

}  // namespace sv
