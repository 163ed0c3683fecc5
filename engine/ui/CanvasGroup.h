#pragma once
// Fades and gates a whole UI subtree at once: alpha multiplies every graphic under it, and taps can be
// switched off (interactable) or let through to what lies below (blocksRaycasts).
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public CloneableComponent<CanvasGroup> {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // On: the groups above this one do not apply to its subtree.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // The combined effect of the enabled groups on an object and its parents.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
