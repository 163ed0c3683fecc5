#pragma once
// The farm's layouts: the farm view on the farm tab (with the kitchen's place), the animal figures and
// their coin, the animal and expand panels, the farm entry on the tab bar and the map's farm icon.
#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class FarmView;
class FeedIcon;
class FarmItem;
class MapBottomItems;

class FarmLayouts {
public:
    // The farm screen and, inside it, the kitchen's container; the kitchen builds its view into that
    // container (FarmView::kitchen), which shows and hides with the farm screen.
    static constexpr const char* kViewName = "FarmView";
    static constexpr const char* kSceneName = "FarmScene";
    static constexpr const char* kKitchenName = "Kitchen";
    // The figure layout of each animal type is this name followed by the type.
    static constexpr const char* kAnimalLayoutPrefix = "Animal";
    // The skeletal data of the animals and of the farm hints.
    static constexpr const char* kAnimalSkeleton = "FarmAnimal";
    static constexpr const char* kHintSkeleton = "FarmHint";

    // Safe to call more than once.
    static void Register();
    static std::string AnimalLayout(int type);
    // The picture and the food picture of each animal type.
    static const std::string& AnimalSprite(int type);
    static const std::string& FoodSprite(int type);
    // The animal's name in the current language's texts: the text table's row for the chicken, our own
    // twenty texts for the others (empty list for the chicken).
    static const std::vector<std::string>& AnimalNames(int type);

    // The farm view over the level screen, under parent (the level screen's canvas): its farm screen
    // wakes with the level side and shows while the tab bar's views are on the farm. Also puts the farm
    // entry on the bar's farm tab.
    static FarmView* BuildFarmView(engine::Scene& scene, engine::GameObject* parent, MapBottomItems* tabs);
    // The farm entry's hint, guiding hand and countdown on the farm tab's button object.
    static FarmItem* BuildFarmItem(engine::Scene& scene, engine::GameObject* tab);
    // The endless map's farm icon at pos under parent; a tap sounds, stops the pulse, then runs toFarm
    // (the map's way to the farm), when given.
    static FeedIcon* BuildFeedIcon(engine::Scene& scene, engine::GameObject* parent, engine::Vector2 pos,
                                   std::function<void()> toFarm = {});
};
