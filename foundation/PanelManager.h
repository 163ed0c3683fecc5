#pragma once
// The stack panel framework: opens panels by kind under this scene object, keeps the open ones on a
// stack with the front one on top, pauses the one underneath, and answers the device back key.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "foundation/PanelBase.h"
#include "foundation/PanelType.h"

class UIBasePanel;

class PanelManager : public engine::Component {
public:
    // The manager, set when it is created.
    static inline engine::Ref<PanelManager> instance;

    // Open panels; back() is the panel in front.
    std::vector<engine::Ref<PanelBase>> panelStack;
    // Every panel found or created so far; it and its object stay for the run.
    std::map<PanelType, engine::Ref<PanelBase>> panelList;

    // Opens the panel of that kind in front. Its inputs are static fields the caller sets just before.
    // A panel already open is brought to the front instead of being pushed a second time.
    void EnterPanel(PanelType type);
    // Opens a panel object of the scene that has no kind of its own (the endless map's level-end
    // panels), the same way; it is found once, by the caller.
    void EnterPanel(PanelBase* panel);
    // The member's name, for buttons bound in a layout; a name that is no member is logged and ignored.
    void EnterPanel(const std::string& panelTypeString);
    // Closes the panel in front, whichever that is.
    void ExitPanel();
    // Closes every open panel at once, without exit animations; none is resumed.
    void OnLoadScene();

    // The panel in front, or null.
    PanelBase* TopPanel() const;
    bool IsOpen(const PanelBase* panel) const;

    // The back key of this frame for the first caller only, so one press never acts twice. Anything
    // else that answers the back key takes it through here too.
    static bool TakeBackKey();

    void Awake() override;
    void Update() override;

private:
    PanelBase* FindOrCreate(PanelType type);
    void OnBackKey();
    // The second framework's top panel when its root stands in front of this framework's, else null.
    UIBasePanel* SecondFrameworkPanelInFront() const;
    void PruneStack();
    bool IsKnown(const PanelBase* p) const;

    // The panels without a kind that have been entered; GetData ran for each once.
    std::vector<engine::Ref<PanelBase>> unkinded_;

    // Where the back key was last taken; reset by each new manager, so a new loop starts clean.
    static inline const void* backKeyLoop_ = nullptr;
    static inline uint64_t backKeyFrame_ = 0;
};
