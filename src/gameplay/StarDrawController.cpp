/*
 * Switches a star's two images together; the star picture alone decides whether it counts as lit.
 */
#include "gameplay/StarDrawController.h"

#include "engine/ui/Image.h"

namespace sv {

void StarDrawController::SetActive(bool enable) {
    if (imgStar) imgStar->SetEnabled(enable);
    if (imgLight) imgLight->SetEnabled(enable);
}

bool StarDrawController::IsLit() const {
    return imgStar && imgStar->enabled();
}

}  // namespace sv
