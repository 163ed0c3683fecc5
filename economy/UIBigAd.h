#pragma once
// The full-screen big advert of the second panel framework: one picture of the maker's other games
// with its download control; its exit layout adds quit and cancel and confirms leaving the game.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "foundation/UIBasePanel.h"
#include "foundation/UIPanelSingleton.h"

class UIBigAd : public UIPanelSingleton<UIBigAd, UIBasePanel> {
public:
    static inline bool isShowExitButton = false;
    static inline int trySHowTimes = 0;

    engine::Ref<engine::Button> buttonExit;
    engine::Ref<engine::Button> buttonCancel;
    engine::Ref<engine::RawImage> imageAd;
    engine::Ref<engine::RawImage> imageAd1;
    engine::Ref<engine::GameObject> objFull;
    engine::Ref<engine::GameObject> objWithButtons;

    // True when the panel was opened.
    static bool TryToShow(bool isShowExit);
    static void ResetRun();

    void OnEnter() override;
    void OnCloseAnimationFinshied() override;
    void Update() override;

    void OnButtonDownloadTaped();
    void OnButtonExitTaped();

    // The back key closes the advert at once, without its close animation, and is then spent: the
    // settings panel beneath stays open.
    void OnBackKey() override { OnCloseAnimationFinshied(); }
};
