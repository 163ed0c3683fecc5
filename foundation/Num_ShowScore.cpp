/*
 * Computes the digits from the left by arithmetic, gives each slot its sprite and centres the row
 * on the object, then restarts or clears the light.
 */
#include "foundation/Num_ShowScore.h"

#include <cmath>
#include <string>

#include "engine/scene/CloneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"

void Num_ShowScore::ShowScore(int value, bool showLight) {
    const int n = static_cast<int>(std::to_string(value).size());
    const int slots = static_cast<int>(image.size());
    for (int i = 0; i < slots; ++i)
        if (engine::SpriteRenderer* slot = image[static_cast<size_t>(i)].Get())
            slot->gameObject()->SetActive(i < n);

    // The digits are taken in single precision, as the popup always did.
    const float v = static_cast<float>(value);
    for (int i = 0; i < n && i < slots; ++i) {
        engine::SpriteRenderer* slot = image[static_cast<size_t>(i)].Get();
        if (!slot) continue;
        // high cuts off the digits to the left and low those to the right: for 407 at i = 1, 407
        // mod 100 is 7, and 7 / 10 floors to 0.
        const float high = std::pow(10.0f, static_cast<float>(n - i));
        const float low = std::pow(10.0f, static_cast<float>(n - 1 - i));
        int digit = static_cast<int>(std::floor(std::fmod(v, high) / low));
        if (digit < 0) digit = -digit;
        slot->SetSprite(sprite[static_cast<size_t>(digit % 10)]);
        // Three digits with a width of 1 stand at -1, 0 and 1.
        const float x = (static_cast<float>(i) - static_cast<float>(n) * 0.5f + 0.5f) * width;
        slot->transform().SetLocalPosition({x, 0, 0});
    }

    engine::SpriteRenderer* light = lightSprite.Get();
    if (!light) return;
    // A flash still running would overwrite the alpha set below.
    engine::Tweens::Kill(light);
    if (showLight) {
        // The first loop fades up to full alpha, the second runs back down.
        engine::Tweens::Fade(*light, 1, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
    } else {
        light->SetColor(light->color().WithAlpha(0));
    }
}

void Num_ShowScore::OnCloned(engine::CloneContext& context) {
    for (auto& slot : image) slot = context.Map(slot);
    lightSprite = context.Map(lightSprite);
}
