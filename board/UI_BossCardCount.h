#pragma once
// The left joker pile's counter, with the button that buys a joker for coins once the pile is empty.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class UI_BossCardCount : public engine::Component {
public:
    static constexpr int kJokerPrice = 99;

    engine::Ref<engine::Text> bossCount;
    // The buy-joker button.
    engine::Ref<engine::GameObject> addJoker;

    // The button shows while the pile is empty and the joker booster is unlocked.
    void ShowBossCount(int count);
    // The buy-joker button's handler.
    void AddJoker();
    void ResetData();
};
