#pragma once
// A number shown in five UI digit images (ten-thousands to units): leading zeros are left out, the units
// digit always shows. The plain score popup carries one.
#include <array>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class ImageNum : public engine::CloneableComponent<ImageNum> {
public:
    static constexpr int kSlots = 5;

    // Index 0 is the ten-thousands digit, 4 the units digit.
    std::array<engine::Ref<engine::Image>, kSlots> imageNums;
    // The pictures of the digits 0 to 9.
    std::array<std::string, 10> spriteNums;

    // Numbers above 99999 show their last five digits.
    void SetNumber(int number);

    // The size a picture is drawn at when nothing scales it: its pixel size.
    static engine::Vector2 NativeSize(const std::string& sprite);
    // Sizes the image's rectangle to its picture's native size.
    static void SetNativeSize(engine::Image& image);

    void OnCloned(engine::CloneContext& context) override;
};
