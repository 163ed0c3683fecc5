#pragma once
// An older lives widget of the level screen: its add button opens the lives shop. Its display fields
// are kept for the layouts that carry them; nothing draws into them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class Strength : public engine::Component {
public:
    // The widget created last.
    static inline engine::Ref<Strength> instance;

    // ---- Set in the layout ----
    engine::Ref<engine::Text> strengthText;
    std::vector<engine::Ref<engine::GameObject>> icon;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> fullText;
    std::function<void(const std::string&)> OnTimer;

    void Awake() override;
    void OnEnable() override;

    // Answers DataManager::OnStrengthChange; there is nothing to redraw.
    void ShowStrength();
    // The add button: the lives shop.
    void ButtonAdd();

    // A one-second beat that runs for as long as the widget is shown and does nothing else.
    engine::Sequence Timer();

private:
    engine::Subscription strengthChanged_;
};
