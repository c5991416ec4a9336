/*
 * Each frame a press of the back key goes to the newest panel still alive: with A then B open, B
 * acts, and A gets its turn only once B is gone. Destroyed panels are skipped on reading and
 * purged before the key is answered.
 */
#include "core/SceneController.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace sv {
namespace {
eng::Ref<SceneController>& Current() {
    static eng::Ref<SceneController> current;
    return current;
}
}  // namespace

SceneController* SceneController::Instance() {
    return Current().get();
}

void SceneController::OnEnable() {
    Current() = this;
}

void SceneController::Update() {
    CheckCanvas();
}

void SceneController::AddOverlay(IOverlayCanvas* item) {
    if (!item) return;
    // Pause and resume both open the settings panel: the second opening must not stack it twice.
    for (const Overlay& o : overlays)
        if (o.item == item && !o.Missing()) return;
    // Shared liveness record, so a later check need not touch a destroyed panel; a panel that is
    // no eng::Object counts as open until removed.
    std::shared_ptr<const eng::Liveness> life;
    if (auto* object = dynamic_cast<eng::Object*>(item)) life = object->life();
    overlays.push_back({item, std::move(life)});
    // Raised after the push, so listeners already find the new panel in Overlays().
    overlayOpened.Invoke();
}

void SceneController::RemoveOverlay(IOverlayCanvas* item) {
    // Matches by address alone; a panel not in the list changes nothing.
    auto it =
        std::find_if(overlays.begin(), overlays.end(), [item](const Overlay& o) { return o.item == item; });
    if (it != overlays.end()) overlays.erase(it);
}

std::vector<IOverlayCanvas*> SceneController::Overlays() const {
    std::vector<IOverlayCanvas*> out;
    for (const Overlay& o : overlays)
        if (!o.Missing()) out.push_back(o.item);
    return out;
}

bool SceneController::BackKeyDown() {
    // The game controller's B is its back button.
    return eng::Input::GetKeyDown(eng::KeyCode::Escape) || eng::Input::GetPadButtonDown(eng::PadButton::B);
}

bool SceneController::HasOpenOverlay() {
    std::erase_if(overlays, [](const Overlay& o) { return o.Missing(); });
    return !overlays.empty();
}

void SceneController::CheckCanvas() {
    if (BackKeyDown()) AnswerTopOverlay();
}

void SceneController::AnswerTopOverlay() {
    // The check purges first, so back() never meets an empty list or a destroyed panel.
    if (HasOpenOverlay()) overlays.back().item->ActionOnCanvas();
}

}  // namespace sv
