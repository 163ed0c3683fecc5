/*
 * Lists the open orders, those still to cook first, in rows that are reused between showings. A
 * row moves from slotStack to slot when shown, to closedSlots_ when the panel closes, and back to
 * slotStack after a delay. It must be in just one of the three lists, or the same row could be
 * handed out twice.
 */
#include "farm/PanelOrder.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "farm/Cooking.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"

void PanelOrder::OnEnter() {
    PanelBase::OnEnter();
    ShowOrder();
}

void PanelOrder::OnExit() {
    PanelBase::OnExit();
    CloseList();
}

void PanelOrder::OnLoadScene() {
    PanelBase::OnLoadScene();
    CloseList();
}

// Rows stay active until the delayed DesSlot hides them. A second call finds slot empty and adds
// no rows, so closing by both exit and scene load is harmless.
void PanelOrder::CloseList() {
    for (auto& row : slot) closedSlots_.push_back(row);
    slot.clear();
    Invoke(kRecycleCall, kRecycleDelay, [this] { DesSlot(); });
}

void PanelOrder::ShowOrder() {
    // Rows of an earlier showing still waiting for their delayed return go back now.
    CancelInvoke(kRecycleCall);
    DesSlot();
    // Covers a refresh while the list is still open, when the rows never passed through CloseList.
    for (auto& row : slot) RecyclySlot(row);
    slot.clear();

    std::vector<int> toCook;
    std::vector<int> done;
    for (int key : Cooking::OpenOrders()) (DataManager::GetOrderStatus(key) ? done : toCook).push_back(key);
    // Marks the border in the joined list: with 2 orders to cook and 1 done, rows 0 and 1 are
    // shown as open and row 2 as done.
    const size_t c = toCook.size();
    std::vector<int> keys = toCook;
    keys.insert(keys.end(), done.begin(), done.end());

    engine::GameObject* content = transformView;
    for (size_t r = 0; r < keys.size(); ++r) {
        CookOrderSlot* row = GetSlot();
        if (!row) break;
        engine::Transform& t = row->transform();
        if (content) t.SetParent(&content->transform(), false);
        t.SetAsLastSibling();
        t.SetLocalScale({1, 1, 1});
        if (auto* rect = row->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -rowPitch * (static_cast<float>(r) + 0.5f)});
        row->ShowInfo(Cooking::cookOrder.at(keys[r]), r >= c);
        row->gameObject()->SetActive(true);
        slot.emplace_back(row);
    }
    if (auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr) {
        // Sized by the rows really placed, so a failed row creation leaves no blank space at the
        // end.
        rect->SetSizeDelta({rect->sizeDelta().x, rowPitch * static_cast<float>(slot.size())});
        rect->SetAnchoredPosition({0, 0});
    }
}

CookOrderSlot* PanelOrder::GetSlot() {
    // Drops rows that no longer exist, so that back() below yields a live one.
    std::erase_if(slotStack, [](const engine::Ref<CookOrderSlot>& r) { return !r; });
    if (slotStack.empty()) {
        engine::GameObject* parent = transformView ? transformView.Get() : gameObject();
        engine::GameObject* made = scene().CreateFromLayout(slotLayout, parent);
        CookOrderSlot* row = made ? made->GetComponent<CookOrderSlot>() : nullptr;
        if (!row) return nullptr;
        // A new row stays hidden until ShowOrder has filled and placed it.
        made->SetActive(false);
        slotStack.emplace_back(row);
    }
    CookOrderSlot* row = slotStack.back();
    slotStack.pop_back();
    return row;
}

void PanelOrder::DesSlot() {
    for (auto& row : closedSlots_)
        if (CookOrderSlot* live = row) RecyclySlot(live);
    closedSlots_.clear();
}

// Doesn't remove the row from the list it came from; both callers clear theirs right after the
// loop.
void PanelOrder::RecyclySlot(CookOrderSlot* row) {
    if (!row) return;
    row->gameObject()->SetActive(false);
    slotStack.emplace_back(row);
}

void PanelOrder::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
