#pragma once
// The offer to watch one more video, opened after a coin video has paid. Its request repeats the purpose
// stored last (a coin video), with the same reward.
#include "foundation/PanelBase.h"

class PanelVideoAgain : public PanelBase {
public:
    // ---- Buttons ----
    void WatchVideo();
    void VideoAgain();
    void Exit();
};
