#pragma once
// A number in a row of digit sprites centred on its object, with an optional light flash behind it.
// The blue score popup carries one.
#include <array>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Num_ShowScore : public engine::CloneableComponent<Num_ShowScore> {
public:
    // One renderer per digit slot, left to right.
    std::vector<engine::Ref<engine::SpriteRenderer>> image;
    // The pictures of the digits 0 to 9.
    std::array<std::string, 10> sprite;
    // Distance between the centres of two slots.
    float width = 1;
    engine::Ref<engine::SpriteRenderer> lightSprite;

    // Shows the decimal digits of value in the first slots, centred, the rest hidden. With showLight the
    // light flashes up twice; without, it is put out at once.
    void ShowScore(int value, bool showLight);

    void OnCloned(engine::CloneContext& context) override;
};
