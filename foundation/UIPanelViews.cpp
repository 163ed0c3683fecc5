#include "foundation/UIPanelViews.h"

#include <string_view>

#include "foundation/UIManager.h"

namespace {
// Whether an object under t other than the root and the mask is active itself; only active
// branches count.
bool AnyOtherActive(const engine::Transform& t) {
    for (engine::Transform* child : t.children()) {
        engine::GameObject* go = child->gameObject();
        if (!go->activeSelf()) continue;
        const std::string_view name = go->name();
        if (name != UIManager::kMaskName && name != UIManager::kRootName) return true;
        if (AnyOtherActive(*child)) return true;
    }
    return false;
}
}  // namespace

void UIPanelViews::Start() {
    InvokeRepeating("OnButtonPanelMaskTaped", kCheckInterval, kCheckInterval,
                    [this] { OnButtonPanelMaskTaped(); });
}

void UIPanelViews::OnButtonPanelMaskTaped() {
    engine::GameObject* maskObject = objMask;
    if (!maskObject || !maskObject->activeSelf()) return;
    if (!AnyOtherActive(transform())) maskObject->SetActive(false);
}
