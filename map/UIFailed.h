#pragma once
// The level-lost screen: when it opens it shows the level and its score, raises the fail counters,
// reports the loss once per play and takes one life; its buttons retry, go back or share.
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/UIBasePanel.h"

class UIFailed : public UIBasePanel {
public:
    static constexpr const char* kFailCountKey = "FailCount";
    static constexpr const char* kSaleOffPackKey = "SaleOffPack";

    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textScore;

    void OnEnter() override;
    void OnButtonContinueTaped();
    void OnButtonToMapTaped();
    // Back to the level screen, as the to-map button.
    void OnBackKey() override;
    void OnButtonShareTaped();
};
