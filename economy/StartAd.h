#pragma once
// The start screen's picture of one of the maker's other games, shown at most once per run, half a
// second after the screen starts; a tap opens its store page, the play control only puts it away.
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"
#include "foundation/MonoSingleton.h"

class StartAd : public MonoSingleton<StartAd> {
public:
    static constexpr float kCheckDelay = 0.5f;
    static inline bool canShowAd = true;

    engine::Ref<engine::RawImage> rawImage;

    void Start() override;
    void OnButtonAdTaped();
    void OnButtonPlayGameTaped();
    bool IsShow() const;
    static void ResetRun() { canShowAd = true; }

private:
    void Check();
    void SetShown(bool shown);
};
