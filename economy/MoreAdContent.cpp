/*
 * Fills the list's marks, pictures, count and download controls from AdManager and handles taps on
 * entries. The instance methods only pass their own views to the static ones, which keep no state
 * of their own, so another owner of a Views can use the same rules. Showing the list and tapping
 * an entry both recount before Fill draws the result.
 */
#include "economy/MoreAdContent.h"

#include <string>

#include "economy/AdManager.h"
#include "economy/SystemPorting.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"

void MoreAdContent::OnEnable() {
    RefreshOnShow(views);
}

void MoreAdContent::RefreshContent() {
    Fill(views);
}

void MoreAdContent::OnButtonMoreGamesTaped(int index) {
    Tap(views, index, true);
}

void MoreAdContent::RefreshOnShow(Views& v) {
    AdManager::moreGameCount = 0;
    if (AdManager::isMoreGamesLoaded) AdManager::UpdateMoreCount();
    Fill(v);
}

void MoreAdContent::Fill(Views& v) {
    for (std::size_t i = 0; i < v.mark.size(); ++i)
        if (engine::GameObject* mark = v.mark[i])
            mark->SetActive(!AdManager::IsMoreTaped(static_cast<int>(i)));
    for (std::size_t i = 0; i < v.iconImage.size(); ++i)
        if (engine::RawImage* icon = v.iconImage[i])
            icon->SetTexture(AdManager::GetMoreMarketSprite(static_cast<int>(i)));
    if (engine::Text* count = v.count) {
        count->SetText(std::to_string(AdManager::moreGameCount));
        if (engine::Transform* badge = count->transform().parent())
            badge->gameObject()->SetActive(AdManager::moreGameCount > 0);
    }
    bool pulsing = false;
    // This loop reads activeSelf of the marks set above, so it has to come after them. With marks
    // off, on, on, only the second button pulses.
    for (std::size_t i = 0; i < v.mark.size() && i < v.downloadButton.size(); ++i) {
        engine::GameObject* button = v.downloadButton[i];
        if (!button) continue;
        // The old tween is killed before the scale is reset; otherwise repeated fills would stack
        // endless pulses on one button, and a button that stopped being first would stay
        // stretched.
        engine::Tweens::Kill(button->transform());
        button->transform().SetLocalScale({1, 1, 1});
        engine::GameObject* mark = v.mark[i];
        if (!pulsing && mark && mark->activeSelf()) {
            pulsing = true;
            engine::Tweens::Scale(button->transform(), engine::Vector3{1.05f, 0.95f, 1}, kPulseTime)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

void MoreAdContent::Tap(Views& v, int index, bool withStatistics) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    if (withStatistics) SystemPorting::SendStatisticsToAndroid(std::string(SystemPorting::kStatAdMoreTaped));
    const std::string link = AdManager::GetMoreMarketUrl(index);
    if (!link.empty()) {
        SystemPorting::OpenMarketUrl(link);
        // The count is set to 1, not raised, so repeated taps leave the same value. It is stored
        // before the recount and the event below.
        AdManager::SetLinkCount(link, 1);
    }
    AdManager::UpdateMoreCount();
    SystemPorting::onOpenMore.Raise();
    Fill(v);
}
