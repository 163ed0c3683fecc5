/*
 * Shows the daily login calendar and pays its due step. RefreshContent redraws everything from two
 * values of DailyLoginMode: the wait until the next reward, where zero means due, and the step to
 * be claimed. It runs on entry, on a repeating timer so the countdown moves, and after a claim.
 * OnButtonClaimTaped checks the wait again, adds the items, records the claim and schedules the
 * close. The icons are created on the first redraw and kept for later ones.
 */
#include "rewards/UIDailyLogin.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "foundation/UISuccessful.h"
#include "foundation/Utility.h"
#include "localization/MultiLanguage.h"
#include "rewards/DailyLoginMode.h"

namespace {

constexpr const char* kTag = "UIDailyLogin";
constexpr int kFirstBoost = static_cast<int>(GameItem::Boost1);

// A claim that is not due looks it: the button in the grey material, besides refusing taps.
void SetClaimable(engine::Button* claim, bool on) {
    // The button is optional; without one the calendar still draws its days.
    if (!claim) return;
    claim->SetInteractable(on);
    if (auto* picture = claim->GetComponent<engine::Image>()) picture->SetGray(!on);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

const std::string& Row(int row) {
    return MultiLanguage::GetLanguageStringById(row);
}

}  // namespace

// Boosters map to pictures by a fixed shift of 3, so Boost2, which is 5, gives picture 2.
// Unlimited lives lie outside that run and have to be handled first.
UISuccessfullType UIDailyLogin::PictureOf(GameItem item) {
    if (item == GameItem::UnlimitedLives) return UISuccessfullType::UnlimitedLives;
    return static_cast<UISuccessfullType>(static_cast<int>(item) - 3);
}

std::string UIDailyLogin::ContentOf(GameItem item) {
    if (item == GameItem::UnlimitedLives) return Row(kContentRow) + " 15m " + Row(kUnlimitedLivesRow);
    // The name rows follow the order of GameItem from Boost1 on, so the distance from Boost1 is
    // the row offset.
    return Row(kContentRow) + " 1 " + Row(kBoosterNameRow + static_cast<int>(item) - kFirstBoost);
}

int UIDailyLogin::CurrentStep() {
    return DailyLoginMode::Instance().ClaimStep();
}

void UIDailyLogin::OnEnter() {
    UIBasePanel::OnEnter();
    // Drawn at once, because the repeating call first comes after a full interval.
    RefreshContent();
    InvokeRepeating("RefreshContent", kRefreshSeconds, kRefreshSeconds, [this] { RefreshContent(); });
}

void UIDailyLogin::OnExit() {
    UIBasePanel::OnExit();
    // Calls are cancelled by name, so these strings must match the ones given to InvokeRepeating
    // and Invoke.
    CancelInvoke("RefreshContent");
    // A close still pending from a claim would otherwise close the calendar's next opening.
    CancelInvoke("OnCloseButtonTaped");
}

void UIDailyLogin::CreateIcons() {
    // This runs on every redraw, so the icons are built just once.
    if (!gameItems.empty()) return;
    engine::Scene& s = scene();
    for (int i = 0; i < kItemCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        engine::GameObject* anchor = transforGameItemParent[k];
        engine::GameObject* icon = anchor ? s.CreateFromLayout(kItemLayoutName, anchor) : nullptr;
        GameItems* item = icon ? icon->GetComponent<GameItems>() : nullptr;
        if (!item) {
            engine::Log::Warning(kTag, "no reward icon for entry " + std::to_string(i));
            // An empty entry holds the place, so gameItems[i] still belongs to reward i. Skipping
            // it would shift every later icon by one day.
            gameItems.emplace_back();
            continue;
        }
        engine::Transform& t = icon->transform();
        // The anchor is not null here: an item exists only if its icon was created, and that needs
        // an anchor.
        t.SetParent(&anchor->transform(), false);
        if (auto* rect = icon->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale({kIconScale, kIconScale, kIconScale});
        item->SetItem(rewardItems[k]);
        gameItems.emplace_back(item);
    }
}

void UIDailyLogin::ShowIcon(int i, bool shown) {
    // A negative index turns into a huge unsigned value, so the one size check below refuses both
    // ends.
    const auto k = static_cast<std::size_t>(i);
    if (k >= gameItems.size()) return;
    if (GameItems* item = gameItems[k]) item->gameObject()->SetActive(shown);
}

void UIDailyLogin::RefreshContent() {
    CreateIcons();
    const int w = DailyLoginMode::Instance().GetNextBonusTime();
    const int k = CurrentStep();

    if (engine::Text* text = textNext) {
        // The line has three states: hidden for a negative wait, an invitation at zero, and a
        // countdown above zero.
        text->gameObject()->SetActive(w >= 0);
        if (w == 0)
            text->SetText(Row(kReturnRow));
        else if (w > 0)
            text->SetText(Row(kNextRow) + " " + Utility::GetWatchString(w));
        MultiLanguage::SetFont(text);
    }

    engine::Button* claim = buttonClaim;
    for (int i = 0; i < kStepCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (engine::Text* day = textDays[s]) {
            day->SetText(std::to_string(i + 1));
            MultiLanguage::SetFont(day);
        }
        // Days before the current step are marked as claimed and uncovered, whatever the wait is.
        if (i < k) {
            Show(objHaveClaim[s], true);
            Show(objCurrent[s], false);
            Show(objMasks[s], false);
            ShowIcon(i, true);
        } else if (i == k) {
            ShowIcon(i, true);
            // The current day decides the claim button. When the reward is due the day is
            // highlighted and the button live; while waiting the day is covered and the button
            // grey.
            if (w == 0) {
                Show(objHaveClaim[s], false);
                Show(objCurrent[s], true);
                Show(objMasks[s], false);
                SetClaimable(claim, true);
            } else if (w > 0) {
                Show(objHaveClaim[s], false);
                Show(objCurrent[s], false);
                Show(objMasks[s], true);
                SetClaimable(claim, false);
            } else {
                Show(objCurrent[s], true);
                SetClaimable(claim, false);
            }
        } else {
            Show(objHaveClaim[s], false);
            Show(objCurrent[s], false);
            Show(objMasks[s], true);
            // Every day shows what it gives, under its cover until it is reached: the seventh day's
            // second reward always shows, and a calendar of empty days promises nothing to return for.
            ShowIcon(i, true);
        }
    }
}

void UIDailyLogin::OnButtonClaimTaped() {
    PlayEffect("button_taped");
    DailyLoginMode& model = DailyLoginMode::Instance();
    // Only a due reward is claimed. Recording a claim otherwise (a second tap before the redraw, a
    // button drawn before the wait changed) would move the calendar on without paying its step.
    if (model.GetNextBonusTime() != 0) return;
    // The step is read before SaveBonusTime, which moves the calendar on; read afterwards it could
    // name the next day's reward.
    const int k = CurrentStep();
    const GameItem item = rewardItems[static_cast<std::size_t>(k)];
    GameItems::AddItem(item, 1);
    // The last day pays two items, its own and the final entry of rewardItems, which has no day of
    // its own. The popup announces a single item, so it opens for the other days only.
    if (k == kStepCount - 1) {
        GameItems::AddItem(rewardItems[kItemCount - 1], 1);
    } else {
        UISuccessful::SetType(PictureOf(item), Row(kTitleRow), ContentOf(item));
        UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    }
    // Recorded before the redraw, so RefreshContent already shows the new wait and a further tap
    // is turned away by the check above.
    model.SaveBonusTime();
    RefreshContent();
    // The calendar stays open for a moment so the redrawn day can be seen. Leaving earlier cancels
    // this call in OnExit.
    Invoke("OnCloseButtonTaped", kCloseDelay, [this] { OnCloseButtonTaped(); });
}
