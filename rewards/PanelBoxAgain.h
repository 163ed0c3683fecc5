#pragma once
// The open-again offer, a stack panel: after a level box or the star-bonus box has paid, a rewarded
// video pays that box's second reward.
#include <array>
#include <string>

#include "engine/ui/Image.h"
#include "foundation/PanelBase.h"

class PanelBoxAgain : public PanelBase {
public:
    // Which box the offer is for: 0 a level box, 1 the star-bonus box.
    static inline int boxType = 0;
    // Set when a box reward is claimed while a video is ready; cleared when the offer opens.
    static inline bool openBoxAgain = false;
    // The name the panel is built from and found by.
    static constexpr const char* kLayoutName = "BoxAgain";

    // ---- Set in the layout ----
    engine::Ref<engine::Image> boxImage;
    std::array<std::string, 2> boxSprite = {"BoxAgain_LevelBox", "BoxAgain_StarBox"};

    // Opens the offer (the stack manager's "BoxAgain" child) when it is due.
    static void OpenIfDue();

    void OnEnter() override;
    // The watch button: closes the offer and asks for the video.
    void WatchVideo();
    // The close button.
    void Exit();
};
