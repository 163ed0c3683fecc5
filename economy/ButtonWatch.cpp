/*
 * Keeps a video button's caption and animation in step with SystemNotify's ready flag. It listens
 * only while enabled, so OnEnable also refreshes at once to catch a change that happened while the
 * button was hidden.
 */
#include "economy/ButtonWatch.h"

#include "economy/SystemNotify.h"
#include "localization/MultiLanguage.h"

void ButtonWatch::Start() {
    RefreshContent();
}

void ButtonWatch::OnEnable() {
    videoStatusChanged_ = SystemNotify::actionVideoStatusChanged.Subscribe([this] { RefreshContent(); });
    RefreshContent();
}

void ButtonWatch::OnDisable() {
    videoStatusChanged_.Reset();
}

void ButtonWatch::RefreshContent() {
    const bool ready = SystemNotify::isVideoReady;
    if (engine::Text* text = textContent)
        text->SetText(ready ? MultiLanguage::GetLanguageStringById(kWatchRow)
                            : MultiLanguage::GetLanguageStringById(kLoadingRow) + "...");
    if (engine::Animator* a = animator) a->SetEnabled(ready);
}
