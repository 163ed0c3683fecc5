#pragma once
// Gold cards, the second currency: the saved balance with its change event, the tally of the level in
// play, and the label widget that shows the balance wherever a screen carries one.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class CardGold : public engine::CloneableComponent<CardGold> {
public:
    static constexpr const char* kCountKey = "gold_card";

    // The balance ("gold_card", 0 when absent). Setting stores the value as given, with no lower
    // bound (every spender checks the balance first), and raises actionCardChanged.
    static int Count();
    static void SetCount(int value);
    static inline engine::Event<> actionCardChanged;

    // Gold cards earned in the level being played (memory only): the board's goal display raises it,
    // the level-won screen credits it.
    static inline int collectCardCount = 0;

    engine::Ref<engine::Text> cardText;

    // The label shows the balance in decimal digits.
    void RefreshCOntent();

    // Follows every change of the balance from creation to destruction, also while hidden.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(engine::CloneContext& context) override;
};
