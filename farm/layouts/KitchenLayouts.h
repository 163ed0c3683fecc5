#pragma once
// The kitchen's layouts: the kitchen view of the farm tab (pot, chef, menu and bag buttons, the hearts'
// places, the material bag), its five panels, the order list with its row, and the order icon.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class CookScene;
class OrderIcon;

class KitchenLayouts {
public:
    static inline const char* const kKitchenLayout = "CookScene";
    static inline const char* const kOrderSlotLayout = "CookOrderSlot";
    static inline const char* const kHeartLayout = "KitchenHeart";
    static inline const char* const kMaterialEffectLayout = "KitchenMaterialEffect";
    static inline const char* const kFlyingMaterialLayout = "KitchenFlyingMaterial";
    static inline const char* const kPotSkeleton = "KitchenPot";
    static inline const char* const kChefSkeleton = "KitchenChef";

    // Safe to call more than once.
    static void Register();
    // The kitchen view, built under parent (it covers parent, laid out for a counter strip of 720 x 290)
    // and shown at once. This is the one call that puts the kitchen on a screen; the hearts fly to
    // endPos when it is given.
    static CookScene* BuildKitchen(engine::Scene& scene, engine::GameObject* parent,
                                   engine::GameObject* endPos = nullptr);
    // The order icon at pos on parent.
    static OrderIcon* BuildOrderIcon(engine::Scene& scene, engine::GameObject* parent, engine::Vector2 pos);

    // The picture names of a dish and of a material.
    static std::string FoodSprite(int dish);
    static std::string MaterialSprite(int material);
};
