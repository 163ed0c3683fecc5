#pragma once
// The order list (PanelType::CookingOrder): a row per open order, those still to cook first, then the
// done ones; rows are pooled and reused.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "farm/CookOrderSlot.h"
#include "foundation/PanelBase.h"

class PanelOrder : public PanelBase {
public:
    // How long after the list closes its rows go back to the pool.
    static constexpr float kRecycleDelay = 0.5f;
    static constexpr const char* kRecycleCall = "DesSlot";

    // Set in the layout: the row's layout and the parent of the rows.
    std::string slotLayout;
    engine::Ref<engine::GameObject> transformView;
    // The rows stand one under the other from the top of the content, this far apart.
    float rowPitch = 150;

    // The rows of the current showing, and the pool of rows to reuse (last in, first out).
    std::vector<engine::Ref<CookOrderSlot>> slot;
    std::vector<engine::Ref<CookOrderSlot>> slotStack;

    void OnEnter() override;
    void OnExit() override;
    void OnLoadScene() override;

    void ShowOrder();
    CookOrderSlot* GetSlot();
    // Puts the rows of the closed showing back into the pool.
    void DesSlot();
    void RecyclySlot(CookOrderSlot* row);
    void Exit();

private:
    void CloseList();
    // The rows of a closed showing waiting for the delayed return to the pool. A showing that opens
    // before the return takes them back at once, so the return never touches the rows on show.
    std::vector<engine::Ref<CookOrderSlot>> closedSlots_;
};
