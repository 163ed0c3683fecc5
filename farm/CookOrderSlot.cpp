/*
 * Fills one order row from a dish and a done flag, then decides whether its ready mark pulses by
 * comparing the dish's recipe with the stock. ShowInfo stores both values first because IsReady
 * and GoToCooking read them back from the row. The stock is tested only when ShowInfo runs, so a
 * row follows a stock change at its next ShowInfo.
 */
#include "farm/CookOrderSlot.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "farm/Cooking.h"
#include "farm/PanelCooking.h"
#include "foundation/ImageNum.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/SceneMngr.h"
#include "map/MapBottomItems.h"

void CookOrderSlot::ShowInfo(int dish, bool isCooked) {
    mCookMenuType = dish;
    mIsCooked = isCooked;
    if (engine::Image* picture = foodImage; picture && dish >= 0 && dish < kCookMenuTypeCount) {
        picture->SetSprite(foodSprite[static_cast<size_t>(dish)]);
        ImageNum::SetNativeSize(*picture);
    }
    if (engine::Text* name = textName) name->SetText(Cooking::FoodName(dish));
    if (engine::Button* cook = button) cook->gameObject()->SetActive(!isCooked);
    if (engine::GameObject* done = cookedMark) done->SetActive(isCooked);

    engine::GameObject* ready = readyMark;
    if (!ready) return;
    const bool showReady = !isCooked && IsReady();
    ready->SetActive(showReady);
    engine::Transform& t = ready->transform();
    // An earlier pulse loops for ever, so it is ended and the scale put back to 1 before a new one
    // may start; otherwise a refilled row would start from a half-stretched mark.
    engine::Tweens::Kill(t);
    t.SetLocalScale({1, 1, 1});
    if (showReady)
        engine::Tweens::Scale(t, engine::Vector3{kPulseX, kPulseY, 1}, kPulseTime)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

// Both lists are emptied before the cooked test, so a cooked row keeps no slots. An unknown dish
// has no slots and counts as not ready.
bool CookOrderSlot::IsReady() {
    materialType.clear();
    materialCount.clear();
    if (mIsCooked) return false;
    std::vector<Cooking::Slot> slots = Cooking::RecipeSlots(mCookMenuType);
    for (const Cooking::Slot& slot : slots) {
        materialType.push_back(slot.material);
        materialCount.push_back(slot.count);
    }
    return !slots.empty() && Cooking::IsReady(slots);
}

void CookOrderSlot::GoToCooking() {
    // The dish is set before the panel is entered.
    PanelCooking::foodIndex = mCookMenuType;
    if (SceneMngr* switcher = SceneMngr::Instance())
        if (engine::GameObject* bar = switcher->mapBottomItems)
            if (auto* tabs = bar->GetComponent<MapBottomItems>()) tabs->OnButtonFarmTaped();
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::Cooking);
}
