#pragma once
// The coin that flies from a collected animal to the farm's coin counter, with the amount rising above
// it. The coins are already paid when it starts; its landing only sounds and flashes.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class Animal;

class AnimalGoldAni : public engine::Component {
public:
    static constexpr float kSpeed = 15;
    static constexpr float kLabelRise = 100;
    static constexpr float kLabelTime = 0.7f;
    static constexpr float kLabelFadeDelay = 0.35f;
    static constexpr float kLabelFade = 0.35f;
    static constexpr float kEffectSeconds = 1;
    static constexpr int kPathPoints = 10;

    // ---- Set in the layout ----
    engine::Ref<engine::GameObject> goldImage;
    engine::Ref<engine::Text> value;
    engine::Ref<engine::GameObject> addEffect;

    void PlayAni(Animal* animal, int amount);

private:
    void Land();

    engine::Ref<Animal> animal_;
    bool landed_ = false;
};
