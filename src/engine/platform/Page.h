#pragma once
// Opening another page: on the desktop in the system's browser or viewer, in the browser build in a
// new tab. A browser opens a tab only from a tap's own handler, not from a frame of the game: a
// link under the finger is offered to the page as it is pressed, and the page opens it as the
// finger lifts.
#include <string>

namespace eng::platform {

/// The page the next release of the finger opens, "" for none (the finger left the link).
void OfferPage(const std::string& url);
/// Opens the address; in the browser nothing more when the page has just opened it from the tap.
bool OpenPage(const std::string& url);

}  // namespace eng::platform
