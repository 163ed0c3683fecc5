#pragma once
// The popup of one animal type: its picture, how many the player owns, what it produces in 24 hours,
// and its buy and sell prices in gold cards with their buttons.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelAnimal : public PanelBase {
public:
    // The type to show, set by the opener just before opening.
    static inline int animalType = 0;

    // ---- Set in the layout ----
    std::vector<engine::Ref<engine::GameObject>> objAnimals;
    engine::Ref<engine::Text> animalCountText;
    engine::Ref<engine::Text> producingText;
    engine::Ref<engine::Text> buyPrice;
    engine::Ref<engine::Text> sellPrice;

    void OnEnter() override;
    void ShowAnimalImage();
    void ShowAnimalCount();
    void ShowProducing();
    void ShowPrice();
    void Exit();
    void Buy();
    void Sell();

private:
    static int Type();
};
