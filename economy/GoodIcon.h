#pragma once
// The rate icon of the level screen: shown from the sixth open level until the player has answered
// the rate prompt, and a tap on it opens the prompt.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class GoodIcon : public engine::Component {
public:
    static constexpr int kMinOpenLevels = 6;

    // The icon's picture and button, a child so this component keeps listening while it hides; set in
    // the layout.
    engine::Ref<engine::GameObject> slot;

    void ShowIcon();
    // The icon's button: the rate prompt.
    void Rate();

    void OnEnable() override;

private:
    bool listening = false;
};
