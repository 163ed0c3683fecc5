#pragma once
// The component on the second framework's root "UIPanelViews": once a second it hides the shared mask
// when it was left showing with no panel active under the root (a tap on the mask does the same).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class UIPanelViews : public engine::Component {
public:
    static constexpr float kCheckInterval = 1.0f;

    // The mask object, set in the scene.
    engine::Ref<engine::GameObject> objMask;

    void OnButtonPanelMaskTaped();

    void Start() override;
};
