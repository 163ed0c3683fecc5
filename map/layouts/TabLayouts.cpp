/*
 * Builds the bottom tab bar as scene objects and wires each button to a method of the bar's
 * MapBottomItems component. Build registers the view animator's controller first, then makes the
 * tabs, the side buttons and the animator object, storing what the component must drive later in
 * its own fields. BuildIcons adds the level screen's icons separately and takes the component
 * Build returned, so that the flower icon's button can join the flower tab's in one array.
 */
#include "map/layouts/TabLayouts.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/layouts/LayoutKit.h"
#include "map/IconFlower.h"
#include "map/IconRank.h"
#include "map/MapBottomItems.h"
#include "map/UFOIcon.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr float kTabHeight = 120;
constexpr float kViewSwitch = 0.4f;
// These three arrays are indexed by the tab constants of MapBottomItems, so their entries must
// stay in the same order as those constants and as each other.
const char* const kViewStates[MapBottomItems::kTabCount] = {"flower", "map", "farm"};
const char* const kTabNames[MapBottomItems::kTabCount] = {"TabFlowers", "TabHome", "TabFarm"};
const char* const kTabSprites[MapBottomItems::kTabCount] = {"tab_flowers", "tab_home", "tab_farm"};

// One tab: its button, and the two looks the bar switches between.
engine::Button* BuildTab(Scene& scene, GameObject* row, MapBottomItems* items, int index) {
    // The tap handler captures this pointer and the index by value, because it runs long after
    // BuildTab has returned.
    MapBottomItems* p = items;
    engine::Button* tab = LayoutKit::MakeButton(
        scene, row, kTabNames[index], "", {MapBottomItems::kNormalWidth, kTabHeight}, {}, p, [p, index] {
            if (index == MapBottomItems::kFlowers)
                p->OnButtonFlowersTaped();
            else if (index == MapBottomItems::kMap)
                p->OnButtonHomeTaped();
            else
                p->OnButtonFarmTaped();
        });
    // Zero alpha hides the button's own picture, leaving only the two looks below visible.
    tab->GetComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    const std::string sprite = kTabSprites[index];
    // Both looks are children of the tab and are left as created here; the component gets them
    // under the tab's index to switch between them.
    GameObject* selected = LayoutKit::PictureNode(scene, tab->gameObject(), "Selected", sprite + "_selected",
                                                  {MapBottomItems::kSelectedWidth, kTabHeight});
    GameObject* normal = LayoutKit::PictureNode(scene, tab->gameObject(), "Normal", sprite + "_normal",
                                                {MapBottomItems::kNormalWidth, kTabHeight});
    items->objItemsSelected[static_cast<size_t>(index)] = selected;
    items->objItemsNormal[static_cast<size_t>(index)] = normal;
    return tab;
}

}  // namespace

void TabLayouts::Register() {
    engine::AnimatorController views;
    views.defaultState = kViewStates[MapBottomItems::kMap];
    for (const char* state : kViewStates) views.AddState(state, kViewSwitch);
    // Every ordered pair of different views gets its own trigger, so three views give six
    // transitions, flower to farm directly among them. A view has no transition to itself.
    for (int from = 0; from < MapBottomItems::kTabCount; ++from)
        for (int to = 0; to < MapBottomItems::kTabCount; ++to)
            if (from != to)
                views.AddTriggerTransition(kViewStates[from], kViewStates[to],
                                           MapBottomItems::TriggerFor(from, to));
    engine::AnimatorController::Register(kViewsController, std::move(views));
}

MapBottomItems* TabLayouts::Build(Scene& scene, GameObject* bar) {
    // The controller has to be registered before the animator below is given its name.
    Register();
    auto* items = bar->AddComponent<MapBottomItems>();
    MapBottomItems* p = items;

    GameObject* row = LayoutKit::Node(scene, bar, "Tabs", {0, kTabHeight});
    items->contentSizeFitter = row;
    engine::Button* flowers = BuildTab(scene, row, items, MapBottomItems::kFlowers);
    BuildTab(scene, row, items, MapBottomItems::kMap);
    engine::Button* farm = BuildTab(scene, row, items, MapBottomItems::kFarm);
    // Slot 0 belongs to the tab; slot 1 of the flower buttons stays unset until BuildIcons is
    // called with this bar.
    items->buttonFlowers[0] = flowers;
    items->buttonFarms[0] = farm;

    LayoutKit::MakeButton(scene, bar, "SettingButton", "", {90, 90}, {-300, 0}, p,
                          [p] { p->OnButtonSettingTaped(); });
    LayoutKit::MakeButton(scene, bar, "LeaderboardButton", "", {90, 90}, {300, 0}, p,
                          [p] { p->OnButtonLeaderboardTaped(); });

    // The views' animator sits on its own object beside the bar, so it draws nothing and takes no taps.
    GameObject* parent = bar->parent() ? bar->parent() : bar;
    GameObject* views = LayoutKit::Node(scene, parent, "MapViews", {0, 0});
    items->animator = LayoutKit::AddAnimator(views, kViewsController);
    return items;
}

// Without a parent nothing is built. Without a bar the icons are still built and work, but the
// flower button isn't handed on.
void TabLayouts::BuildIcons(Scene& scene, GameObject* parent, MapBottomItems* bar) {
    if (!parent) return;
    GameObject* flowerRoot = LayoutKit::Node(scene, parent, "IconFlower", {100, 100}, {-290, -200});
    auto* flower = flowerRoot->AddComponent<IconFlower>();
    engine::Button* flowerButton = LayoutKit::MakeButton(scene, flowerRoot, "Button", "", {100, 100}, {},
                                                         flower, [flower] { flower->EnterFlowerPanel(); });
    flowerButton->GetComponent<engine::Image>()->SetSprite("icon_flower");
    // Centred 36 right and up on a 100-wide icon, the 40-wide picture spans 16 to 56 and so
    // overhangs the icon's edge at 50 by 6.
    flower->slot = LayoutKit::PictureNode(scene, flowerRoot, "Slot", "icon_slot", {40, 40}, {36, 36});
    if (bar) bar->buttonFlowers[1] = flowerButton;

    GameObject* rankRoot = LayoutKit::Node(scene, parent, "IconRank", {100, 100}, {290, -330});
    auto* rank = rankRoot->AddComponent<IconRank>();
    engine::Button* rankButton = LayoutKit::MakeButton(scene, rankRoot, "Button", "", {100, 100}, {}, rank,
                                                       [rank] { rank->EnterRank(); });
    rankButton->GetComponent<engine::Image>()->SetSprite("icon_rank");
    rank->slot = LayoutKit::PictureNode(scene, rankRoot, "Slot", "icon_slot", {40, 40}, {36, 36});

    // Unlike the two icons above, this one gets a picture but no button here.
    GameObject* ufoRoot = LayoutKit::Node(scene, parent, "UFOIcon", {90, 70}, {150, -440});
    auto* ufo = ufoRoot->AddComponent<UFOIcon>();
    ufo->ufoIcon = LayoutKit::PictureNode(scene, ufoRoot, "Ufo", "ufo", {90, 70});
}
