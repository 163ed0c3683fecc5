#pragma once
// A flower bed: five places for the garden's flowers 5 x fieldIndex to 5 x fieldIndex + 4, which gives
// new flowers their types, plays their growth steps with a sparkle, and their moods.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class FlowerSlot : public engine::Component {
public:
    static constexpr int kPlaces = 5;
    static constexpr int kFigureCount = 8;
    static constexpr float kParticleTime = 1.0f;
    static constexpr float kOverlap = 0.1f;
    static constexpr float kBeeWait = 0.2f;

    int fieldIndex = 0;
    int flowerCount = 0;

    // Set in the layout.
    std::array<engine::Ref<engine::GameObject>, kPlaces> flowerSlot;
    std::array<std::string, kFigureCount> flowerPrefab;
    engine::Ref<engine::SkeletonAnimation> beeAni;
    std::array<engine::Ref<engine::GameObject>, kPlaces> flowerParticle;

    // The bed's figures, by place.
    std::vector<engine::Ref<engine::SkeletonAnimation>> flowerAni;
    bool isBeeAni = false;

    void Init();
    void AddFlower();
    void SetFlowerAni(engine::SkeletonAnimation& figure, int aniIndex, int place);
    void ShowFlowerIdle();
    void ShowFlowerHappy();
    void ShowFlowerBoring();
    void SetBeeAni(int place);
    void ShowFlowerAni() {}

private:
    engine::SkeletonAnimation* MakeFigure(int place, int type);
    void ShowMood(const std::string& animation);
    engine::Sequence BeeAni();
};
