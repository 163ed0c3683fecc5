#pragma once
// Stand-ins for the panels other work has not built yet, so a test can see which of them was entered.
// They stay registered for the process; while StubsOn() is false they build nothing, as a missing
// layout would, so tests that do not ask for them see the game as it ships.
#include <string>

#include "engine/scene/Scene.h"
#include "foundation/PanelBase.h"
#include "foundation/PanelType.h"
#include "foundation/UIBasePanel.h"
#include "foundation/UIPanelType.h"
#include "foundation/layouts/LayoutKit.h"

namespace maptest {

inline bool& StubsOn() {
    static bool on = false;
    return on;
}

// A plain stack panel under the kind's name, unless the real one is registered.
inline void StubStackPanel(PanelType type) {
    const std::string name(PanelTypeName(type));
    if (engine::Scene::HasLayout(name)) return;
    engine::Scene::RegisterLayout(name, [name](engine::Scene& scene, engine::GameObject* parent) {
        if (!StubsOn()) return static_cast<engine::GameObject*>(nullptr);
        engine::GameObject* root = LayoutKit::FullScreen(scene, parent, name);
        root->AddComponent<PanelBase>();
        return root;
    });
}

// A plain popup of the second framework under the kind's name, unless the real one is registered.
inline void StubPopup(UIPanelType type) {
    const std::string name(UIPanelTypeName(type));
    if (engine::Scene::HasLayout(name)) return;
    engine::Scene::RegisterLayout(name, [name](engine::Scene& scene, engine::GameObject* parent) {
        if (!StubsOn()) return static_cast<engine::GameObject*>(nullptr);
        engine::GameObject* root = LayoutKit::FullScreen(scene, parent, name);
        root->AddComponent<UIBasePanel>();
        return root;
    });
}

}  // namespace maptest
