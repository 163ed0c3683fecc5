#pragma once
// A rewarded-video offer with the day's coin videos out of five. Its request repeats the purpose stored
// last; nothing in the game opens it yet.
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelVideo : public PanelBase {
public:
    // ---- Set in the layout ----
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> slider;

    void OnEnter() override;
    void ShowCount();

    // ---- Buttons ----
    void WatchVideo();
    void VideoAgain();
    void Exit();
};
