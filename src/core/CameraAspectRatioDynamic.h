#pragma once
// Fits the camera to the screen's shape: the orthographic size comes from the table entry whose
// aspect ratio is nearest the screen's. Sized at start, and once more if the screen's width changes
// during the first seconds (a window settling into its final size, which is logged); and again
// whenever the screen changes shape later, since a window is resized and a phone's page changes with
// its browser's bars and rotation (a stale size would put the walls off the screen).
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace sv {

struct RatioPerSize {
    /// Screen aspect ratio, width / height.
    float ratioProm;
    /// Orthographic size (half the visible height), world units.
    float cameraSize;
};

class CameraAspectRatioDynamic : public eng::Component {
  public:
    /// Seconds the screen width is watched after start.
    static constexpr float SECOND_CHECK_SCREEN = 2.5f;

    /// The orthographic camera to size.
    eng::Ref<eng::Camera> camRef;
    /// The table (scene setting).
    std::vector<RatioPerSize> ratiosPerSize = DefaultRatios();

    void Start() override;
    void Update() override;
    void UpdateCameraSize();

    /// Largest ratio first; equal ratios keep their order.
    static void OrderLargestFirst(std::vector<RatioPerSize>& table) {
        std::stable_sort(table.begin(), table.end(), [](const RatioPerSize& a, const RatioPerSize& b) {
            return a.ratioProm > b.ratioProm;
        });
    }
    /// The size of the first entry strictly nearest the aspect, in table order; the current size
    /// when the table is empty.
    static float ChooseSize(const std::vector<RatioPerSize>& table, float aspect, float currentSize) {
        float bestDistance = 99999.0f;
        float size = currentSize;
        for (const RatioPerSize& entry : table) {
            const float distance = std::fabs(entry.ratioProm - aspect);
            if (distance < bestDistance) {
                bestDistance = distance;
                size = entry.cameraSize;
            }
        }
        return size;
    }

    /// Common phone shapes from 9:21 to 3:4. Up to 9:16 each size shows the width of the 9:16 screen
    /// (y = +-5.68 there), so the field and the canvas's reference area keep one scale and a taller
    /// screen only shows more sky above and below; the side walls (x = +-3.0) stay inside with a
    /// margin for every aspect nearest to its entry. Wider screens never show less than y = +-5.4
    /// (the top wall at 4.6 with the HUD, the launcher panels below the floor).
    static std::vector<RatioPerSize> DefaultRatios() {
        return {
            {9.0f / 21.0f, 7.455f},  {9.0f / 20.0f, 7.1f},  {9.0f / 19.5f, 6.9225f}, {9.0f / 19.0f, 6.745f},
            {9.0f / 18.5f, 6.5675f}, {9.0f / 18.0f, 6.39f}, {9.0f / 17.0f, 6.035f},  {9.0f / 16.0f, 5.68f},
            {3.0f / 5.0f, 5.4f},     {5.0f / 8.0f, 5.4f},   {2.0f / 3.0f, 5.4f},     {3.0f / 4.0f, 5.4f},
        };
    }

  private:
    eng::Routine LateStart();

    int fittedWidth_ = 0, fittedHeight_ = 0;  ///< the screen the camera was last sized for
};

}  // namespace sv
