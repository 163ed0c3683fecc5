#pragma once
// One wooden shelf of the flower garden: up to four of the player's flowers, each an animated figure
// picked by its saved type and playing its growth stage.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class UIFlowerSlot : public engine::Component {
public:
    static constexpr int kPlaces = 4;
    static constexpr int kFigureCount = 8;

    // Set in the layout: the top board, the figure layouts by type, the four places.
    engine::Ref<engine::GameObject> topWood;
    std::array<std::string, kFigureCount> flowerPrefab;
    std::array<engine::Ref<engine::GameObject>, kPlaces> flowerSlot;

    // The shelf's figures.
    std::vector<engine::Ref<engine::SkeletonAnimation>> flowerAni;

    void Init(int slotIndex, int flowerCount);
    void ShowFlower(int slotIndex, int flowerCount);
    // The looping animation of a growth stage.
    static std::string AnimationFor(int aniType);
    static void ShowFlowerAni(engine::SkeletonAnimation& figure, int aniType);
    // The figure layout index for a flower type: types from 8 on wrap round.
    static int FigureFor(int type);
};
