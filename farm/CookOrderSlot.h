#pragma once
// One row of the order list: the ordered dish, its cook button while the order is open, the done mark
// once it is cooked, and a pulsing ready mark when the stock covers the dish.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/CookMenuType.h"

class CookOrderSlot : public engine::Component {
public:
    static constexpr float kPulseTime = 0.5f;
    static constexpr float kPulseX = 1.075f;
    static constexpr float kPulseY = 0.925f;

    // Set in the layout.
    engine::Ref<engine::Image> foodImage;
    std::array<std::string, kCookMenuTypeCount> foodSprite;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> cookedMark;
    engine::Ref<engine::GameObject> readyMark;

    int mCookMenuType = 0;
    bool mIsCooked = false;
    // The dish's recipe slots, refilled by each ready test.
    std::vector<int> materialType;
    std::vector<int> materialCount;

    void ShowInfo(int dish, bool isCooked);
    bool IsReady();
    // Takes the player to the farm tab and opens the cooking panel of the row's dish.
    void GoToCooking();
};
