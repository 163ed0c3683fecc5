#pragma once
// The sweet-gift icon: shown for the first levels of each block of twenty open levels (from the second
// block on), checked once a second for its whole life; a tap opens the sweet-gift offer.
#include "engine/scene/Component.h"

class RabbitGiftItem : public engine::Component {
public:
    static constexpr int kBlock = 20;
    // Open levels past a block's start while the icon shows: 21 to 24, 40 to 44, 60 to 64 ...
    static constexpr int kShownPastBlock = 4;

    // Whether the icon shows at this many open levels.
    static bool ShowsAt(int openLevels);

    void RefreshContent();
    void OnButtonTaped();

    void Awake() override;
};
