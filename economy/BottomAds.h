#pragma once
// The bottom promotion bar with the icon row: its animator's integer "status" says where it is
// (0 at rest and out of sight, 1 shown, -1 sent away); the bar's strip follows the state it plays.
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/MonoSingleton.h"

class IconAd;

class BottomAds : public MonoSingleton<BottomAds> {
public:
    static inline const std::string kStatus = "status";
    // The controller's states for the three values.
    static inline const std::string kRestState = "Rest";
    static inline const std::string kShowState = "Show";
    static inline const std::string kAwayState = "Away";
    // Where the strip's centre sits shown and at rest (reference pixels above the screen's bottom).
    static constexpr float kShownY = 80;
    static constexpr float kHiddenY = -120;

    engine::Ref<engine::Animator> animator;
    engine::Ref<IconAd> iconAd;
    // The strip that slides; the bar's own object when unset.
    engine::Ref<engine::GameObject> strip;

    void Start() override;
    void Update() override;

    void Show();
    void ShowOur();
    void HideOur();
    void Hide();
    void Init();
    int Status() const;

private:
    void SetStatus(int value);
    bool wasShown_ = false;
};
