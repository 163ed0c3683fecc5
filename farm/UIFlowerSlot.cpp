/*
 * Fills a shelf with flower figures. Init hides the top board and calls ShowFlower, which reads
 * each flower's type and growth stage from DataManager, creates the matching figure in its place
 * and starts its looping clip.
 */
#include "farm/UIFlowerSlot.h"

#include "engine/scene/Scene.h"
#include "foundation/DataManager.h"

void UIFlowerSlot::Init(int slotIndex, int flowerCount) {
    if (engine::GameObject* board = topWood) board->SetActive(false);
    ShowFlower(slotIndex, flowerCount);
}

int UIFlowerSlot::FigureFor(int type) {
    // Types below 0 have no figure; they show the first one rather than none.
    if (type < 0) return 0;
    // Type 10 shows figure 10 % 8 = 2.
    return type < kFigureCount ? type : type % kFigureCount;
}

std::string UIFlowerSlot::AnimationFor(int aniType) {
    // Stage 0 gives 1_ and stage 5 gives 6_; a number outside 0 to 6, negatives included, ends at
    // 7_happy.
    if (aniType >= 0 && aniType <= 5) return std::to_string(aniType + 1) + "_";
    if (aniType == 6) return "7_standby";
    return "7_happy";
}

void UIFlowerSlot::ShowFlowerAni(engine::SkeletonAnimation& figure, int aniType) {
    figure.SetAnimation(0, AnimationFor(aniType), true);
}

void UIFlowerSlot::ShowFlower(int slotIndex, int flowerCount) {
    for (int i = 0; i < flowerCount && i < kPlaces; ++i) {
        engine::GameObject* place = flowerSlot[static_cast<size_t>(i)];
        if (!place) continue;
        // Flowers are numbered across shelves: place 1 of shelf 2 is flower 4 * 2 + 1 = 9.
        const int g = kPlaces * slotIndex + i;
        const int type = DataManager::GetFlowerType(g);
        engine::GameObject* figure =
            scene().CreateFromLayout(flowerPrefab[static_cast<size_t>(FigureFor(type))], place);
        if (!figure) continue;
        figure->transform().SetLocalScale({1, 1, 1});
        figure->transform().SetLocalPosition({0, 0, 0});
        figure->SetActive(true);
        if (auto* animation = figure->GetComponent<engine::SkeletonAnimation>()) {
            ShowFlowerAni(*animation, DataManager::GetFlowerAniType(g));
            flowerAni.emplace_back(animation);
        }
    }
}
