/*
 * Works out the CanvasGroup settings in force for an object by walking from it up through its
 * parents. Alpha multiplies along the whole walk, while for the two flags one enabled group with
 * false settles the answer. With no enabled groups, or a null object, the results are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace eng {
namespace {
/// Calls fn on every enabled group from the object up; stops when fn returns false.
template <class Fn>
void ForEachGroup(const GameObject* object, Fn fn) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && !fn(*g)) return;
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1;
    ForEachGroup(object, [&a](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* object) {
    bool yes = true;
    // The assigned value also tells the walk whether to go on: false ends it at once, so a true
    // group higher up can't overwrite the result.
    ForEachGroup(object, [&yes](const CanvasGroup& g) { return yes = g.interactable; });
    return yes;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* object) {
    bool yes = true;
    ForEachGroup(object, [&yes](const CanvasGroup& g) { return yes = g.blocksRaycasts; });
    return yes;
}

}  // namespace eng
