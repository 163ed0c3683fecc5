#pragma once
// The title overlay over the level screen at launch: cards keep falling and spinning behind its body,
// three at a time, until Play shrinks it away and starts the next level. Shown once per run.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class StartGamePanel : public engine::Component {
public:
    // The scene's layout of the overlay, registered under this name.
    static constexpr const char* kLayoutName = "StartGamePanel";
    // Registers the overlay's layout (body, Play button, card template, card container).
    static void RegisterLayout();

    // The level screen's own road to a level (Menu.TryGotoGameScene: the lives shop, the level-start
    // panel or the level itself); the level screen sets it when it is created. While it is unset, Play
    // goes straight to the board.
    static inline std::function<void()> tryGotoGameScene;

    static constexpr float kRepeatTime = 1.5f;
    static constexpr int kCardsPerBatch = 3;

    // Set in the scene.
    engine::Ref<engine::GameObject> transformMask;
    float posY = 0;
    int cardCount = 0;
    engine::Ref<engine::GameObject> cardPrefab;
    // Spare cards; it stays empty, since every falling card is destroyed at the end of its fall.
    std::vector<engine::Ref<engine::GameObject>> cardPool;
    engine::Ref<engine::GameObject> panel;

    // The overlay of this run, set when it is created.
    static inline engine::Ref<StartGamePanel> instance;

    // Handler of the overlay's Play button.
    void ButtonPlay();
    // One batch of three falling cards.
    void CardFall();
    // A spare card from the pool, activated, or a new one from the template.
    engine::GameObject* GetCard();

    // Stops the batches and hides the overlay for the rest of the run. Any road to a level calls it,
    // and the first start's intro dialogue, which stands in for the overlay and ends in a level.
    void HideForRun();

    // Shows the body, fills the screen with four batches and starts the repeated batches.
    void Awake() override;

private:
    void StartFall(engine::GameObject& card);
    static void GoToLevel();
};
