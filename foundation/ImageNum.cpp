/*
 * Spreads a number over digit images by remainder and division, switching off the leading slots
 * the number does not reach. Unset slots are skipped, so a popup may carry fewer images.
 */
#include "foundation/ImageNum.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/CloneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void ImageNum::SetNumber(int number) {
    // Slot k shows its digit only when the number reaches that many digits; the units always show.
    struct Place {
        int modulo;
        int divisor;
        int above;
    };
    // For 4072 the first slot hides, as 4072 is not above 9999. The thousands are 4072 % 10000 /
    // 1000 = 4, and the hundreds are 4072 % 1000 / 100 = 0, still shown because 4072 is above 99.
    static constexpr std::array<Place, kSlots - 1> kPlaces = {
        {{100000, 10000, 9999}, {10000, 1000, 999}, {1000, 100, 99}, {100, 10, 9}}};
    auto digitSprite = [this](int digit) -> const std::string& {
        // The remainder of a negative number is negative and could not index the pictures; -7
        // shows a 7.
        if (digit < 0) digit = -digit;
        return spriteNums[static_cast<size_t>(digit % 10)];
    };
    for (size_t k = 0; k < kPlaces.size(); ++k) {
        engine::Image* image = imageNums[k].Get();
        if (!image) continue;
        const Place& place = kPlaces[k];
        const bool shows = number > place.above;
        image->gameObject()->SetActive(shows);
        if (!shows) continue;
        image->SetSprite(digitSprite(number % place.modulo / place.divisor));
        SetNativeSize(*image);
    }
    if (engine::Image* units = imageNums[kSlots - 1].Get()) {
        units->gameObject()->SetActive(true);
        units->SetSprite(digitSprite(number % 10));
    }
}

engine::Vector2 ImageNum::NativeSize(const std::string& sprite) {
    const auto [width, height] = engine::SpriteLibrary::Instance().SizeOf(sprite);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void ImageNum::SetNativeSize(engine::Image& image) {
    if (auto* rect = image.GetComponent<engine::RectTransform>())
        rect->SetSizeDelta(NativeSize(image.sprite()));
}

// Maps each slot to the clone's own image, so that setting its number leaves the source's digits
// alone.
void ImageNum::OnCloned(engine::CloneContext& context) {
    for (auto& image : imageNums) image = context.Map(image);
}
