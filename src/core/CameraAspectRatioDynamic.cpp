/*
 * Sets the camera's orthographic size from the ratio table and does so again when the screen
 * changes. Start orders the table and makes the first fit, Update compares the screen with the one
 * last fitted, and LateStart watches the width for a short time and then logs the outcome.
 */
#include "core/CameraAspectRatioDynamic.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace sv {

void CameraAspectRatioDynamic::Start() {
    // ChooseSize keeps the earlier of two equally near entries, so this order gives a tie to the
    // wider one: between 0.5 and 0.75, an aspect of 0.625 takes the size for 0.75.
    OrderLargestFirst(ratiosPerSize);
    UpdateCameraSize();
    StartCoroutine(LateStart());
}

void CameraAspectRatioDynamic::Update() {
    if (eng::Screen::width() != fittedWidth_ || eng::Screen::height() != fittedHeight_) UpdateCameraSize();
}

void CameraAspectRatioDynamic::UpdateCameraSize() {
    // Recorded even when there is no camera; otherwise Update would call this every frame.
    fittedWidth_ = eng::Screen::width();
    fittedHeight_ = eng::Screen::height();
    if (!camRef) return;
    camRef->orthographicSize = ChooseSize(ratiosPerSize, camRef->aspect(), camRef->orthographicSize);
}

eng::Routine CameraAspectRatioDynamic::LateStart() {
    const int width = eng::Screen::width();
    float timer = 0;
    while (timer < SECOND_CHECK_SCREEN) {
        timer += eng::Time::deltaTime();
        if (eng::Screen::width() != width) {
            UpdateCameraSize();
            break;
        }
        co_await eng::NextFrame{};
    }
    if (camRef)
        eng::Log(eng::Format("Aspect Ratio : {0} - {1}x{2} , Cam size: {3}", camRef->aspect(),
                             eng::Screen::width(), eng::Screen::height(), camRef->orthographicSize));
}

}  // namespace sv
