/*
 * Creates a fixed set of hidden dots once, after which positions and visibility are set
 * independently of each other.
 */
#include "launcher/LaunchVFX.h"

#include "engine/scene/GameObject.h"

namespace sv {

void LaunchVFX::OnEnable() {
    if (created) return;
    created = true;
    for (int i = 0; i < dotAmount; ++i) {
        eng::GameObject* dot = eng::Instantiate(dotprefabs, &transform());
        if (!dot) break;
        dot->SetActive(false);
        m_dotArray.emplace_back(dot);
    }
    // Ten dots give a spacing of 0.1, so dot 0 sits on the start and dot 9 at 0.9 of the way.
    spacing = dotAmount > 0 ? 1.0f / static_cast<float>(dotAmount) : 0;
}

void LaunchVFX::SetPosDot(eng::Vec2 start, eng::Vec2 end) {
    for (size_t i = 0; i < m_dotArray.size(); ++i)
        if (m_dotArray[i])
            m_dotArray[i]->transform().SetPosition(
                eng::Vec2::Lerp(start, end, spacing * static_cast<float>(i)));
}

void LaunchVFX::ChangeDotActiveState(bool state) {
    for (auto& dot : m_dotArray)
        if (dot) dot->SetActive(state);
}

}  // namespace sv
