#include "engine/platform/Page.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng::platform {

void OfferPage(const std::string&) {}  // the system opens a page whenever it is asked

bool OpenPage(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        LogWarning(std::string("could not open ") + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace eng::platform
