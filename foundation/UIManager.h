#pragma once
// The second panel framework: makes panels from layouts named after their kind under the scene object
// "UIPanelViews", keeps the open ones on a stack, dims what lies behind the top one with the shared mask
// "PanelMask", and caches panels until the next return to the level screen.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/BaseSingleton.h"
#include "foundation/UIBasePanel.h"
#include "foundation/UIPanelType.h"

class UIManager : public BaseSingleton<UIManager> {
public:
    static inline const std::string kRootName = "UIPanelViews";
    static inline const std::string kMaskName = "PanelMask";
    // The mask's dimming colour and its fade time.
    static constexpr float kMaskAlpha = 0.7f;
    static constexpr float kMaskFade = 0.3f;

    UIManager() = default;

    // The scene object "UIPanelViews", looked up on first use (again once it is gone).
    engine::Transform* RootTransform();
    // The root's child "PanelMask", looked up with its image on first use.
    engine::GameObject* Mask();

    // Opens a panel of that kind on top; one already on the stack is left as it is.
    void OpenPanel(UIPanelType type);
    // Closes the panel on top, whichever that is; with none open it only fades the mask out.
    void ClosePanel();
    // Closes this panel wherever it stands on the stack; the panels above it stay as they are.
    void ClosePanel(UIBasePanel& panel);
    // The cached panel of that kind, or null; never creates one.
    UIBasePanel* GetPanel(UIPanelType type) const;
    // The cached panel, or a new one made from its layout.
    UIBasePanel* GetOrCreatePanel(UIPanelType type);
    // Forgets every cached panel, closes every open one and destroys their objects, so the next opening
    // of any kind builds a fresh panel.
    void CleanUp();

    const std::vector<engine::Ref<UIBasePanel>>& PanelStack() const { return panelStack; }
    UIBasePanel* TopPanel() const;
    bool HasOpenPanel() const { return TopPanel() != nullptr; }
    bool IsOpen(const UIBasePanel* panel) const;

private:
    void FadeMaskOut();
    void PruneStack();

    engine::Ref<engine::GameObject> rootTransform;
    engine::Ref<engine::Image> maskImage;
    engine::Ref<engine::GameObject> mask;
    std::map<UIPanelType, engine::Ref<UIBasePanel>> panelDict;
    std::vector<engine::Ref<UIBasePanel>> panelStack;
};
