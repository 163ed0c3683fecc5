/*
 * Combines the canvas groups that apply to an object, walking from the object up through its
 * parents. Nothing is cached, so each query sees the groups as they are now.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Visits the enabled groups from the object upwards until one ignores its parents; stops when fn says so.
template <class Fn>
void ForEachGroup(const GameObject& object, Fn fn) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, its ignoreParentGroups included.
            if (!g->enabled()) continue;
            if (!fn(*g)) return;
            // Tested after fn, so the group that cuts off its parents still counts itself.
            if (g->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) {
    alpha_ = Mathf::Clamp01(a);
}

// Groups of 0.5 on the object and 0.5 on its parent give 0.25; no groups give 1.
float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

// The first group that is off ends the walk and decides the result; with no groups it is true.
bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        on = g.interactable();
        return on;
    });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        on = g.blocksRaycasts();
        return on;
    });
    return on;
}

}  // namespace engine
