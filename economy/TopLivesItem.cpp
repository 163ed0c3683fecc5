/*
 * Redraws the lives labels from LivesModel once a second and then moves the model's clock on by
 * one tick. Start begins the repetition and OnDestroy ends it by the same name. Drawing and
 * ticking share RefreshContent, so an extra call to it also advances the refill.
 */
#include "economy/TopLivesItem.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/SoundName.h"
#include "foundation/Utility.h"
#include "localization/MultiLanguage.h"

void TopLivesItem::Start() {
    model = &LivesModel::Instance();
    RefreshContent();
    InvokeRepeating(kRefreshCall, 1, 1, [this] { RefreshContent(); });
}

void TopLivesItem::OnDestroy() {
    CancelInvoke(kRefreshCall);
}

void TopLivesItem::RefreshContent() {
    // Taken anew each time: the model is made again when the saved game is read anew.
    model = &LivesModel::Instance();
    const int left = model->GetUnlimitedLeftTime();
    engine::Text* count = textLivesCount;
    engine::Text* countDown = textCountDown;
    // Unlimited time takes precedence over the count. Both branches set both objects' visibility,
    // since the state can change between two refreshes.
    if (left > 0) {
        if (countDown) countDown->SetText(Utility::GetTimeSting(left));
        if (engine::GameObject* unlimited = textUnlimited) unlimited->SetActive(true);
        if (count) count->gameObject()->SetActive(false);
    } else {
        if (count) count->SetText(std::to_string(model->CurrentLives()));
        // Below the maximum the label shows what remains of the refill period: with 10 seconds
        // passed, kRefillSeconds - 10.
        if (countDown)
            countDown->SetText(
                model->MaxLives() == model->CurrentLives()
                    ? MultiLanguage::GetLanguageStringById(kFullRow)
                    : Utility::GetTimeShortSting(LivesModel::kRefillSeconds - model->passedSeconds));
        if (engine::GameObject* unlimited = textUnlimited) unlimited->SetActive(false);
        if (count) count->gameObject()->SetActive(true);
    }
    // The level screen's counter is the refill clock: the lives come back only while one exists.
    model->TimePassOneSeconds();
}

void TopLivesItem::OnButtonLivesTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::LivesShop);
}
