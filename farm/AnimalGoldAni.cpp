/*
 * Flies a coin along a curve to the farm counter's icon while its label rises and fades. PlayAni
 * starts the tweens, and the end of the path calls Land, which refreshes the animal's tips, plays
 * the sound and destroys the whole object. If the icon or the coin image is missing, Land runs at
 * once.
 */
#include "farm/AnimalGoldAni.h"

#include <cmath>
#include <string>
#include <vector>

#include "economy/GoldFarm.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Random.h"
#include "farm/Animal.h"
#include "foundation/AudioManager.h"
#include "foundation/MyTool.h"

void AnimalGoldAni::PlayAni(Animal* animal, int amount) {
    animal_ = animal;
    if (engine::Text* label = value) {
        label->SetText(std::to_string(amount));
        const engine::Vector3 at = label->transform().localPosition();
        engine::Tweens::LocalMove(label->transform(), {at.x, kLabelRise, at.z}, kLabelTime);
        // Delay and fade add up to the rise, 0.35 + 0.35 = 0.7 seconds, so the label vanishes as
        // it reaches its height.
        engine::Tweens::Fade(*label, 0, kLabelFade).SetDelay(kLabelFadeDelay);
    }

    GoldFarm* counter = GoldFarm::instance;
    engine::GameObject* icon = counter ? counter->icon.Get() : nullptr;
    engine::GameObject* coin = goldImage;
    if (!icon || !coin) {
        Land();
        return;
    }
    const engine::Vector3 start = coin->transform().position();
    const engine::Vector3 end = icon->transform().position();
    engine::Random& random = engine::Random::Default();
    const float bend = random.Range(0.3f, 0.9f);
    const bool clockwise = random.Range(-1.0f, 1.0f) > 0;
    std::vector<engine::Vector3> path = MyTool::GetCurve(start, end, bend, kPathPoints, clockwise);
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float dz = end.z - start.z;
    // The time comes from the straight distance, not the curve's length: 30 units take 2 seconds
    // whatever the bend.
    const float time = std::sqrt(dx * dx + dy * dy + dz * dz) / kSpeed;
    engine::Tweens::Path(coin->transform(), std::move(path), time).OnComplete([this] { Land(); });
}

void AnimalGoldAni::Land() {
    if (landed_) return;
    landed_ = true;
    if (Animal* owner = animal_) owner->ShowAnimalStatus();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::gold_coin_collect);
    GoldFarm* counter = GoldFarm::instance;
    engine::GameObject* icon = counter ? counter->icon.Get() : nullptr;
    // The flash hangs under the icon because this object is destroyed below, while the flash has
    // to last another second.
    if (engine::GameObject* effect = addEffect; effect && icon) {
        engine::GameObject* flash = scene().Instantiate(*effect, icon);
        flash->transform().SetLocalPosition({0, 0, 0});
        flash->SetActive(true);
        scene().Destroy(flash, kEffectSeconds);
    }
    scene().Destroy(gameObject());
}
