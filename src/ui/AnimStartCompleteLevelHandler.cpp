/*
 * Dresses a level's start and complete sequences with random ships, plays them through an animator
 * and passes on their ends as events. Awake connects the animator's end events; Start then swaps
 * the ships and switches the object off. The run methods only set triggers and do not switch it
 * back on, so the caller has to do that.
 */
#include "ui/AnimStartCompleteLevelHandler.h"

#include <numeric>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace sv {
namespace {

/// The copy takes the place of the ship it replaces: name, pose, layout and place among siblings.
void TakePlace(eng::GameObject* copy, eng::GameObject* old) {
    copy->SetName(old->name());
    eng::Transform& to = copy->transform();
    const eng::Transform& from = old->transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    // The copy shares the old ship's parent, so the index means the same place and the drawing
    // order is kept.
    to.SetSiblingIndex(from.GetSiblingIndex());
    const eng::RectTransform* fromRect = old->GetComponent<eng::RectTransform>();
    if (eng::RectTransform* toRect = copy->GetComponent<eng::RectTransform>(); fromRect && toRect) {
        toRect->anchorMin = fromRect->anchorMin;
        toRect->anchorMax = fromRect->anchorMax;
        toRect->pivot = fromRect->pivot;
        toRect->anchoredPosition = fromRect->anchoredPosition;
        toRect->sizeDelta = fromRect->sizeDelta;
    }
}

}  // namespace

void AnimStartCompleteLevelHandler::Awake() {
    if (eng::Animator* a = anim.get()) {
        a->SetEventHandler(EVENT_START_END, [this] { OnStartAnimEnd(); });
        a->SetEventHandler(EVENT_COMPLETE_END, [this] { OnCompleteAnimEnd(); });
    }
}

void AnimStartCompleteLevelHandler::Start() {
    ChangeShipRandom();
    gameObject()->SetActive(false);
}

// Shuffles the design indices, then deals them out in turn, so no design repeats until all have
// been used. With 4 designs and 5 ships, the fifth ship gets the first one's design again.
void AnimStartCompleteLevelHandler::ChangeShipRandom() {
    const int designs = static_cast<int>(randomShipsPrefabs.size());
    if (designs == 0) {
        if (!shipsAnimated.empty())
            eng::LogWarning("AnimStartCompleteLevelHandler: no ship designs; the ships stay as built");
        return;
    }
    std::vector<int> order(static_cast<size_t>(designs));
    std::iota(order.begin(), order.end(), 0);
    // Each step swaps in a random entry from those not yet fixed. The upper bound is exclusive,
    // and the last entry needs no step of its own.
    for (int i = 0; i < designs - 1; ++i)
        std::swap(order[i], order[eng::Random::Effects().Range(i, designs)]);

    for (size_t i = 0; i < shipsAnimated.size(); ++i) {
        eng::GameObject* old = shipsAnimated[i].get();
        if (!old) continue;
        const eng::Prefab<eng::GameObject>& design = randomShipsPrefabs[order[i % order.size()]];
        eng::GameObject* copy = eng::Instantiate(design, old->transform().parent());
        if (!copy) continue;
        TakePlace(copy, old);
        shipsAnimated[i] = copy;
        // The copy already carries this name. Renaming the old ship first keeps a search by name
        // from finding it while it awaits destruction.
        old->SetName("ship_changed");
        old->world()->Destroy(old);
    }
}

// Unlike TriggerAnimStart, this also enables the animator, so it works when the animator was left
// disabled.
void AnimStartCompleteLevelHandler::RunStartAnim() {
    if (eng::Animator* a = anim.get()) {
        a->SetEnabled(true);
        a->SetTrigger(ANIM_TG_START_LVL);
    }
}

void AnimStartCompleteLevelHandler::TriggerAnimStart() {
    if (eng::Animator* a = anim.get()) a->SetTrigger(ANIM_TG_START_LVL);
}

void AnimStartCompleteLevelHandler::RunCompleteAnim() {
    if (eng::Animator* a = anim.get()) a->SetTrigger(ANIM_TG_COMPLETE_LVL);
}

void AnimStartCompleteLevelHandler::OnStartAnimEnd() {
    OnStartLevelAnimEnd.Invoke();
}

void AnimStartCompleteLevelHandler::OnCompleteAnimEnd() {
    OnCompleteLevelAnimEnd.Invoke();
}

}  // namespace sv
