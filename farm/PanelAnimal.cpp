/*
 * Fills the popup for the type its opener chose and passes buying and selling on to the farm
 * controller. OnEnter refreshes every part; after a trade only the owned count is read again,
 * since picture, yield and prices depend on the type alone.
 */
#include "farm/PanelAnimal.h"

#include <algorithm>
#include <string>

#include "farm/FeedController.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label) t->SetText(text);
}

}  // namespace

int PanelAnimal::Type() {
    // The type is set from outside and indexes the farm's arrays, so it is forced into 0 to 6: -1
    // becomes 0 and 9 becomes 6.
    return std::clamp(animalType, 0, FeedController::kTypeCount - 1);
}

void PanelAnimal::OnEnter() {
    PanelBase::OnEnter();
    ShowAnimalImage();
    ShowAnimalCount();
    ShowProducing();
    ShowPrice();
}

void PanelAnimal::ShowAnimalImage() {
    for (size_t i = 0; i < objAnimals.size(); ++i)
        if (engine::GameObject* picture = objAnimals[i]) picture->SetActive(static_cast<int>(i) == Type());
}

void PanelAnimal::ShowAnimalCount() {
    SetText(animalCountText, "x" + std::to_string(DataManager::GetAniCount(Type())));
}

void PanelAnimal::ShowProducing() {
    SetText(producingText,
            std::to_string(FeedController::animalProducing[static_cast<size_t>(Type())]) + "/24H");
}

void PanelAnimal::ShowPrice() {
    const int price = FeedController::animalPriceValue[static_cast<size_t>(Type())];
    SetText(buyPrice, std::to_string(price));
    // Integer division rounds down: a price of 20 shows 6, and 50 shows 16.
    SetText(sellPrice, std::to_string(price / 3));
}

void PanelAnimal::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}

void PanelAnimal::Buy() {
    // Without a farm (the panel opened on its own) there is nothing to buy into.
    if (FeedController* farm = FeedController::instance) farm->BuyAnimal(Type());
    // Reads the stored count again, so the label is right whether or not the purchase went
    // through.
    ShowAnimalCount();
}

void PanelAnimal::Sell() {
    if (DataManager::GetAniCount(Type()) <= 0) return;
    FeedController* farm = FeedController::instance;
    if (!farm) return;
    farm->SellAnimal(Type());
    ShowAnimalCount();
}
