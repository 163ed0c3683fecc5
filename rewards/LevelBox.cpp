/*
 * Runs the treasure boxes from state kept in DataManager: a current box index, one wait time, and
 * started and collected flags for each box. ShowState starts a box by setting the flag, the index
 * and the wait; SkipByCoins or time brings the wait to zero, and OpenCurrentBox then records the
 * box as collected. Looks are derived from that saved state on each redraw, so ShowBox can be
 * called at any time.
 */
#include "rewards/LevelBox.h"

#include <algorithm>

#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "economy/VideoBonusType.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "rewards/PanelBoxInfo.h"

namespace {

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

void Enter(PanelType type) {
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(type);
}

bool IsBox(int box) {
    return box >= 0 && box < LevelBox::kBoxCount;
}

// Leaves a loop that is already playing alone, so repeated redraws don't jump it back to its first
// frame.
void Play(engine::SkeletonAnimation* animation, const char* name) {
    if (!animation) return;
    if (auto current = animation->GetCurrent(0); current && current->animationName == name) return;
    animation->SetAnimation(0, name, true);
}

}  // namespace

void LevelBox::Awake() {
    openBox_ = OnOpenBox.Subscribe([this] { ShowBox(); });
}

void LevelBox::OnEnable() {
    ShowBox();
}

void LevelBox::OnDestroy() {
    openBox_.Reset();
}

// With current box 3, boxes 0 to 2 look opened even if they were never collected.
bool LevelBox::IsOpenedLook(int box) {
    return DataManager::GetLevelBoxCollected(box) || box < DataManager::GetLevelBoxIndex();
}

bool LevelBox::IsOpenedLook() const {
    return IsOpenedLook(index);
}

bool LevelBox::ShowState() {
    // levelIndex counts from zero: a box with levelIndex 9 needs an open level count of at least
    // 10.
    if (LevelDataManager::Instance().OpenLevelsCount() < levelIndex + 1 ||
        DataManager::GetLevelBoxCollected(index) || DataManager::GetLevelBoxInit(index)) {
        ShowBox();
        return false;
    }
    DataManager::SetLevelBoxInit(index, true);
    DataManager::SetLevelBoxIndex(index);
    // Column 0 of the row is the wait in minutes; SkipPrice multiplies it by 60 to compare it with
    // seconds.
    if (IsBox(index)) DataManager::SetLevelBoxTime(DataManager::levelBoxData[index][0]);
    ShowBox();
    return true;
}

void LevelBox::ShowBox() {
    const bool opened = IsOpenedLook();
    Play(ani.Get(), opened ? "oppen4" : "close");
    if (opened) Play(ani1.Get(), "oppen2");
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject()->SetActive(opened);
}

void LevelBox::ShowBoxPanel() {
    if (IsOpenedLook()) return;
    PlayTap();
    if (index == DataManager::GetLevelBoxIndex()) {
        Enter(PanelType::BoxBonus);
        return;
    }
    PanelBoxInfo::levelIndex = levelIndex;
    Enter(PanelType::BoxInfo);
}

int LevelBox::TimeLeft() {
    return std::max(0, DataManager::GetLevelBoxTime());
}

// Column 2 is the full price. For a row with a 60 minute wait and a price of 100, 900 seconds left
// give 900 / 3600 * 100 = 25 coins, and 10 seconds left truncate to 0. A box outside the table
// costs 0.
int LevelBox::SkipPrice(int box, int secondsLeft) {
    if (!IsBox(box) || secondsLeft <= 0) return 0;
    const int* row = DataManager::levelBoxData[box];
    const double price = static_cast<double>(secondsLeft) / (row[0] * 60.0) * row[2];
    return std::min(static_cast<int>(price), row[2]);
}

int LevelBox::CurrentSkipPrice() {
    return SkipPrice(DataManager::GetLevelBoxIndex(), TimeLeft());
}

LevelBox::SkipResult LevelBox::SkipByCoins() {
    PlayTap();
    const int box = DataManager::GetLevelBoxIndex();
    if (!IsBox(box) || DataManager::GetLevelBoxCollected(box)) return SkipResult::NoBox;
    if (TimeLeft() > 0) {
        const int price = CurrentSkipPrice();
        if (DataManager::GetGoldCount() < price) {
            Enter(PanelType::GoldShop);
            return SkipResult::NotEnoughCoins;
        }
        if (price > 0) DataManager::ChangeGoldCount(-price);
        // The wait is over now; the box is marked opened when its reward is claimed, so a panel closed
        // before Claim leaves a free box, never a paid box without its reward.
        DataManager::SetLevelBoxTime(0);
    }
    return SkipResult::Opened;
}

// Does not check the time left, so callers must have seen the wait end first. It doesn't raise
// OnOpenBox either.
void LevelBox::OpenCurrentBox() {
    const int box = DataManager::GetLevelBoxIndex();
    if (!IsBox(box)) return;
    DataManager::SetLevelBoxCollected(box, true);
    DataManager::SetLevelBoxTime(0);
}

void LevelBox::SkipByVideo() {
    PlayTap();
    if (SystemNotify::isVideoReady && DataManager::CanShowAD() &&
        LevelDataManager::Instance().OpenLevelsCount() >= DataManager::showFullAdLevel) {
        // The bonus type is set before the ad opens, so it already names this purpose while the
        // video runs.
        SystemNotify::videoBonusType = static_cast<int>(VideoBonusType::LevelBoxTime);
        SystemPorting::OpenVideoAd();
        return;
    }
    Enter(PanelType::PassVideoNotReady);
}
