#pragma once
// The fades of the menus' panels and dialogs, and the way every panel opens and closes. A fade
// runs on real time (a panel opened while the game runs fast fades at its own pace) and replaces
// any fade still running on the same object, so a panel reopened while it fades out is not
// switched off by the old fade's end.
#include <functional>

namespace eng {
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace eng

namespace sv {

class IOverlayCanvas;

class PanelFade {
  public:
    /// Calls onUpdate with a value going from `from` to `to` over `seconds` (at once with `from`),
    /// then onComplete. Zero seconds or less: `to` and onComplete at once. Returns the tween id, or
    /// -1 when it finished at once.
    static int Value(eng::GameObject* owner, float from, float to, float seconds,
                     std::function<void(float)> onUpdate, std::function<void()> onComplete = {});
    /// Fades the group's alpha.
    static int Alpha(eng::CanvasGroup* group, float from, float to, float seconds,
                     std::function<void()> onComplete = {});

    /// Opens a panel: pushed on the scene's overlay stack, interactable, its canvas enabled, faded
    /// in over `seconds` (at once with 0).
    static void Show(IOverlayCanvas* panel, eng::Canvas* canvas, eng::CanvasGroup* group, float seconds);
    /// Closes a panel: popped from the overlay stack, the button click, not interactable, faded out,
    /// its canvas disabled at the end of the fade, then onClosed.
    static void Close(IOverlayCanvas* panel, eng::Canvas* canvas, eng::CanvasGroup* group, float seconds,
                      std::function<void()> onClosed = {});
};

}  // namespace sv
