/*
 * Builds the bed's figures and plays animations on them. Init recreates the flowers already
 * planted from their saved types, so fieldIndex and flowerCount must be set before it runs.
 * AddFlower takes the next free place, saves the type it draws from the table and builds the
 * figure. Both go through MakeFigure, which records the figure in flowerAni, the list the mood
 * methods walk.
 */
#include "farm/FlowerSlot.h"

#include "engine/scene/Scene.h"
#include "farm/FlowerData.h"
#include "farm/UIFlowerSlot.h"
#include "foundation/DataManager.h"

// Returns null for a place outside the bed, a place without an object, or a layout that yields
// nothing.
engine::SkeletonAnimation* FlowerSlot::MakeFigure(int place, int type) {
    if (place < 0 || place >= kPlaces) return nullptr;
    engine::GameObject* at = flowerSlot[static_cast<size_t>(place)];
    if (!at) return nullptr;
    engine::GameObject* figure =
        scene().CreateFromLayout(flowerPrefab[static_cast<size_t>(UIFlowerSlot::FigureFor(type))], at);
    if (!figure) return nullptr;
    figure->transform().SetLocalScale({1, 1, 1});
    figure->transform().SetLocalPosition({0, 0, 0});
    figure->SetActive(true);
    auto* animation = figure->GetComponent<engine::SkeletonAnimation>();
    // The list grows only as far as needed, so places skipped on the way stay empty: place 3 in an
    // empty list makes four entries, and ShowMood passes over the first three.
    if (static_cast<size_t>(place) >= flowerAni.size()) flowerAni.resize(static_cast<size_t>(place) + 1);
    flowerAni[static_cast<size_t>(place)] = animation;
    return animation;
}

void FlowerSlot::Init() {
    for (auto& particle : flowerParticle)
        if (engine::GameObject* p = particle) p->SetActive(false);
    for (int i = 0; i < flowerCount && i < kPlaces; ++i)
        MakeFigure(i, DataManager::GetFlowerType(kPlaces * fieldIndex + i));
    isBeeAni = false;
}

void FlowerSlot::AddFlower() {
    if (flowerCount >= kPlaces) return;
    const int place = flowerCount++;
    // The flower's number in the whole garden: place 3 of bed 2 is flower 13, which gets type 1.
    // It is saved under this number, the same one Init reads back.
    const int g = kPlaces * fieldIndex + place;
    const int type = FlowerData::flowerType[static_cast<size_t>(g % FlowerData::kTypeCount)];
    DataManager::SetFlowerType(g, type);
    if (engine::SkeletonAnimation* figure = MakeFigure(place, type)) figure->SetAnimation(0, "1_", false);
}

// Plays a growth step once, then loops the resting animation of the stage reached: index 3 plays
// "3_4", then "4_". Index 0 plays "1_" alone, and an index outside 0 to 5 ends in "7_standby".
void FlowerSlot::SetFlowerAni(engine::SkeletonAnimation& figure, int aniIndex, int place) {
    std::string first = "6_7";
    std::string then = "7_standby";
    if (aniIndex == 0) {
        first = "1_";
        then.clear();
    } else if (aniIndex >= 1 && aniIndex <= 5) {
        first = std::to_string(aniIndex) + "_" + std::to_string(aniIndex + 1);
        then = std::to_string(aniIndex + 1) + "_";
    }
    figure.SetAnimation(0, first, false);
    if (!then.empty()) figure.AddAnimation(0, then, true, -kOverlap);

    if (place < 0 || place >= kPlaces) return;
    engine::GameObject* particle = flowerParticle[static_cast<size_t>(place)];
    if (!particle) return;
    const bool shown = aniIndex >= 0 && aniIndex <= 6;
    particle->SetActive(shown);
    // At index 6 the sparkle stays on; at 0 to 5 it goes off after a second. The place in the
    // timer's name keeps the places apart, and the Ref lets the callback find out that the
    // particle is gone.
    if (shown && aniIndex != 6) {
        engine::Ref<engine::GameObject> ref(particle);
        Invoke("HideParticle" + std::to_string(place), kParticleTime, [ref] {
            if (engine::GameObject* p = ref) p->SetActive(false);
        });
    }
}

void FlowerSlot::ShowMood(const std::string& animation) {
    const int newest = DataManager::GetFlowerCount() - 1;
    for (size_t i = 0; i < flowerAni.size(); ++i) {
        // The garden's newest flower keeps its current animation. With 12 flowers the newest is
        // number 11, so bed 2 leaves out place 1.
        if (kPlaces * fieldIndex + static_cast<int>(i) == newest) continue;
        if (engine::SkeletonAnimation* figure = flowerAni[i]) figure->SetAnimation(0, animation, true);
    }
}

void FlowerSlot::ShowFlowerIdle() {
    ShowMood("7_standby");
}

void FlowerSlot::ShowFlowerHappy() {
    ShowMood("7_happy");
}

void FlowerSlot::ShowFlowerBoring() {
    ShowMood("7_boring");
}

void FlowerSlot::SetBeeAni(int) {
    if (!isBeeAni) StartSequence(BeeAni());
}

engine::Sequence FlowerSlot::BeeAni() {
    co_await engine::seconds(kBeeWait);
}
