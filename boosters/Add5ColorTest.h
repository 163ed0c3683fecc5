#pragma once
// The colour test of the add-five-cards button: each player is put once into the blue or the green
// group, and every tap on the button reports that group's statistics event.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class Add5ColorTest : public engine::Component {
public:
    // 1 once the group has been drawn; the group itself, 1 blue or 2 green.
    static constexpr std::string_view kTestKey = "add5_test";
    static constexpr std::string_view kColorKey = "add5_color";
    static constexpr int kBlue = 1;
    static constexpr int kGreen = 2;
    // A draw from 0 to 99 below this is blue.
    static constexpr int kBlueBelow = 50;

    // Set in the scene and not read: the group names only the event, the button keeps its picture.
    engine::Ref<engine::Image> imageButton;
    std::vector<std::string> spritesButton;

    // The button's tap handler.
    void OnButtonTaped();

    // Draws the group unless it was drawn before.
    void Start() override;
};
