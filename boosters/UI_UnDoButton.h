#pragma once
// The undo button of the board: takes back the last move, first from the player's free undos and then
// for coins at a price that rises with each paid undo in the level.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MonoSingleton.h"

class UI_UnDoButton : public MonoSingleton<UI_UnDoButton> {
public:
    static constexpr int kStartPrice = 60;
    static constexpr int kPriceStep = 30;
    // Saved flag: the button has been pressed while the undo pointer could show.
    static constexpr const char* kHasShowTipKey = "has_show_undo_tip";

    // Coin price of the next paid undo; back to the start price at every level start.
    static inline int unDoPrice = kStartPrice;

    // Every image and text below the button, collected at level start.
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::Ref<engine::Text>> texts;
    // The free-undo badge and the coin-price badge.
    engine::Ref<engine::GameObject> count;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::GameObject> price;
    engine::Ref<engine::Text> priceText;
    // Set in the scene, not read.
    engine::Ref<engine::GameObject> icon;

    static bool HasShowTip();
    static void SetHasShowTip(bool shown);

    void Initialize();
    void ShowCount();
    // The grey look and the normal look; neither gates the tap.
    void CloseUnDo();
    void OpenUnDo();
    // The button's tap.
    void UnDo();
    void ResetData() {}

private:
    void Tint(engine::Color color);
};
