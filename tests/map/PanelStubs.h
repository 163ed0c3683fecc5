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

// A plain panel of component Panel under this layout name, unless the real layout is registered.
template <class Panel>
void StubLayout(const std::string& name) {
    if (engine::Scene::HasLayout(name)) return;
    engine::Scene::RegisterLayout(name, [name](engine::Scene& scene, engine::GameObject* parent) {
        if (!StubsOn()) return static_cast<engine::GameObject*>(nullptr);
        engine::GameObject* root = LayoutKit::FullScreen(scene, parent, name);
        root->AddComponent<Panel>();
        return root;
    });
}

inline void StubStackPanel(PanelType type) {
    StubLayout<PanelBase>(std::string(PanelTypeName(type)));
}
inline void StubPopup(UIPanelType type) {
    StubLayout<UIBasePanel>(std::string(UIPanelTypeName(type)));
}

}  // namespace maptest
