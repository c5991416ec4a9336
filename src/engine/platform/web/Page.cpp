#include "engine/platform/Page.h"

#include <emscripten.h>

namespace eng::platform {

// The page's side is in web/page.js.

void OfferPage(const std::string& url) {
    EM_ASM({ Module.offerPage(UTF8ToString($0)); }, url.c_str());
}

bool OpenPage(const std::string& url) {
    EM_ASM({ Module.openPage(UTF8ToString($0)); }, url.c_str());
    return true;
}

}  // namespace eng::platform
