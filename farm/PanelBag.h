#pragma once
// The kitchen's bag (PanelType::CookBag): the stock of every material, each a button to its shop.
#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "farm/CookMaterial.h"
#include "foundation/PanelBase.h"

class PanelBag : public PanelBase {
public:
    // Set in the layout: the count text and the add marker of each material.
    std::array<engine::Ref<engine::Text>, kCookMaterialCount> materialCount;
    std::array<engine::Ref<engine::GameObject>, kCookMaterialCount> materialAdd;

    void GetData() override;
    void OnEnter() override;

    void ShowMaterialCount();
    void MaterialButton(int index);
    void Exit();

private:
    bool subscribed_ = false;
};
