/*
 * Turns bonusType into a reward vector, shows it and grants it as soon as the panel is entered.
 * The type and the values that go with it, such as bundleIdx, jokerBonusType or normalBonus, must
 * therefore be set before OnEnter. ShowBonus builds the vector once and hands the same one to the
 * slots, the grant and the layout. A reward of coins alone slides in and closes on a timer, while
 * others wait for the player. Exit then schedules ShowPanel, which passes control to
 * TimerGiftIcon.
 */
#include "economy/PanelBonusGet.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

#include "economy/ExtraCoins.h"
#include "economy/GiftData.h"
#include "economy/LivesModel.h"
#include "economy/TimerGiftIcon.h"
#include "engine/core/Log.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"

namespace {

constexpr const char* kTag = "PanelBonusGet";

// Entry k of a pack's bonus list; a list too short for it (a damaged resource) gives 0.
int Entry(const GiftData::GiftPackData& pack, std::size_t k) {
    if (k < pack.bonus.size()) return pack.bonus[k];
    engine::Log::Error(kTag, "a pack's bonus list has no entry " + std::to_string(k));
    return 0;
}

// Index of a booster in the reward.
constexpr int Booster(int boosterIndex) {
    return PanelBonusGet::kFirstBooster + boosterIndex;
}
constexpr int kJoker = Booster(0);
constexpr int kHammer = Booster(1);
constexpr int kAdd5Cards = Booster(2);
constexpr int kAllFaceUp = Booster(3);
constexpr int kForeseeACard = Booster(4);
constexpr int kRemoveBarrier = Booster(5);
constexpr int kFireworks = Booster(6);

// One of AllFaceUp, ForeseeACard and RemoveBarrier, each as likely.
int RandomPreLevelBooster() {
    // This relies on the three indexes being adjacent, as Booster(3) to Booster(5). The upper
    // bound is exclusive, hence the + 1.
    return engine::Random::Default().Range(kAllFaceUp, kRemoveBarrier + 1);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Entries that a case does not set stay 0, which means not shown and nothing added. Season gifts
// draw a random booster here, so a second call could give a different reward from the one on
// screen.
BonusVector PanelBonusGet::MakeBonus() {
    BonusVector b{};
    const GiftData& packs = DataManager::FixedData();
    switch (bonusType) {
        case BonusType::Normal:
            b = normalBonus;
            break;
        case BonusType::FirstGift:
            b[kCoins] = DataManager::GetShopFirstCoinsCount(ExtraCoins::extraCoins);
            b[kLives] = kFirstGiftLives;
            b[kJoker] = kFirstGiftJoker;
            break;
        case BonusType::NormalGift: {
            b[kCoins] = DataManager::GetShopBundleCoinsCount(bundleIdx, ExtraCoins::extraCoins);
            constexpr int bundles = static_cast<int>(std::size(DataManager::giftToolValue));
            // The index is checked before the table is read. An unknown bundle leaves the tools at
            // 0 but keeps the coins looked up above.
            if (bundleIdx < 0 || bundleIdx >= bundles) {
                engine::Log::Error(kTag, "no coin bundle " + std::to_string(bundleIdx));
                break;
            }
            const int tools = DataManager::giftToolValue[bundleIdx];
            for (int k : {kJoker, kHammer, kAdd5Cards, kAllFaceUp, kForeseeACard, kRemoveBarrier, kUndo})
                b[k] = tools;
            break;
        }
        case BonusType::SweetGift:
            b[kLives] = kSweetGiftLives;
            for (int k : {kJoker, kHammer, kAdd5Cards, kAllFaceUp, kForeseeACard, kRemoveBarrier})
                b[k] = kSweetGiftBoosters;
            break;
        case BonusType::SaleGift:
            b[kCoins] = Entry(packs.starterPack, 1);
            b[kJoker] = Entry(packs.starterPack, 0);
            break;
        case BonusType::JokerGift: {
            // A negative type must be stopped before the cast, which would turn it into a huge
            // index. One past the end of the list is caught by Entry instead.
            if (jokerBonusType < 0) {
                engine::Log::Error(kTag, "no joker pack " + std::to_string(jokerBonusType));
                break;
            }
            const auto j = static_cast<std::size_t>(jokerBonusType);
            // The list holds pairs of jokers, then coins: type 2 reads its jokers from entry 4 and
            // its coins from entry 5.
            b[kCoins] = Entry(packs.jokerPack, 2 * j + 1);
            b[kJoker] = Entry(packs.jokerPack, 2 * j);
            break;
        }
        case BonusType::ProgressGift:
            // The pack lists its contents in another order than the reward, so these indexes
            // belong to the resource and cannot be replaced by a running counter.
            b[kCoins] = Entry(packs.progressBooster, 0);
            b[kJoker] = Entry(packs.progressBooster, 2);
            b[kHammer] = Entry(packs.progressBooster, 4);
            b[kAdd5Cards] = Entry(packs.progressBooster, 1);
            b[kForeseeACard] = Entry(packs.progressBooster, 3);
            break;
        case BonusType::ToolGift:
            b[kCoins] = Entry(packs.fireworkBlast, 1);
            b[kFireworks] = Entry(packs.fireworkBlast, 0);
            break;
        case BonusType::LifeGift:
            b[kCoins] = Entry(packs.livesBundle, 1);
            b[kLives] = Entry(packs.livesBundle, 0);
            break;
        case BonusType::SeasonGift1:
            b[kCoins] = Entry(packs.seasonGift, 0);
            b[kLives] = Entry(packs.seasonGift, 2);
            b[kJoker] = Entry(packs.seasonGift, 3);
            b[RandomPreLevelBooster()] = Entry(packs.seasonGift, 1);
            break;
        case BonusType::SeasonGift2:
            b[kCoins] = Entry(packs.seasonGift, 4);
            b[kLives] = Entry(packs.seasonGift, 6);
            b[kFireworks] = Entry(packs.seasonGift, 7);
            b[kUndo] = Entry(packs.seasonGift, 8);
            b[RandomPreLevelBooster()] = Entry(packs.seasonGift, 5);
            break;
        default:
            engine::Log::Warning(kTag, "unknown bonus type " + std::to_string(static_cast<int>(bonusType)));
            break;
    }
    return b;
}

bool PanelBonusGet::IsCoinsOnly(const BonusVector& bonus) {
    // Entry 0 is skipped as the coins. A reward of nothing but zeros also passes, so an unknown
    // bonus type ends in the panel that closes itself.
    return std::all_of(bonus.begin() + 1, bonus.end(), [](int v) { return v == 0; });
}

void PanelBonusGet::OnEnter() {
    PanelBase::OnEnter();
    ShowBonus();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::BonusGet);
}

void PanelBonusGet::ShowBonus() {
    const BonusVector bonus = MakeBonus();
    ShowSlots(bonus);
    // The reward is paid on opening, not on closing, so leaving early loses nothing. For the same
    // reason, each further call of ShowBonus pays again.
    Grant(bonus);
    if (engine::Text* gold = singleGoldText) gold->SetText(std::to_string(bonus[kCoins]));

    const bool coinsOnly = IsCoinsOnly(bonus);
    Show(muitSlot, !coinsOnly);
    Show(singleSlot, coinsOnly);
    // A new opening replaces the timed close of an earlier one, so a reward that waits for the player
    // is never closed by the timer of the coins shown before it.
    CancelInvoke("Exit");
    closeWhenInFront = false;
    if (coinsOnly) ShowCoinsOnly();

    // Counts the kinds of reward, not their amounts: 500 coins alone give 1 and the single-item
    // scale, while 3 lives with 2 jokers give 2 and the normal scale.
    const auto shown = std::count_if(bonus.begin(), bonus.end(), [](int v) { return v != 0; });
    const float scale = shown == 1 ? kSingleItemScale : 1.0f;
    for (auto& slot : bonusSlot)
        if (engine::GameObject* s = slot) s->transform().SetLocalScale({scale, scale, 1});
    Show(objBottomOne, shown == 1);
    if (engine::Image* bottom = imageBottom) bottom->SetEnabled(shown != 1);
}

void PanelBonusGet::ShowSlots(const BonusVector& bonus) {
    for (int i = 0; i < kSlotCount; ++i) {
        const int value = bonus[static_cast<std::size_t>(i)];
        std::string label;
        bool shown = value > 0;
        // The unlimited marker is compared by value and shown explicitly, so its slot does not
        // depend on the marker being above 0.
        if (i == kLives && value == kUnlimitedLives) {
            label = kUnlimitedLabel;
            shown = true;
        } else {
            // Coins read as a plain number and the rest as a multiple: 500 coins give "500", 3
            // jokers give "x3". Hidden slots get their text too.
            label = (i == kCoins ? "" : "x") + std::to_string(value);
        }
        if (engine::Text* text = bonusSlotText[static_cast<std::size_t>(i)]) text->SetText(label);
        Show(bonusSlot[static_cast<std::size_t>(i)], shown);
    }
}

void PanelBonusGet::Grant(const BonusVector& bonus) {
    // Called with 0 coins too: the coin views refresh on every grant.
    DataManager::ChangeGoldCount(bonus[kCoins]);
    // The guard keeps a lives value of 0 or less away from AddLives, which would subtract a
    // negative one.
    if (bonus[kLives] > 0) LivesModel::Instance().AddLives(bonus[kLives]);
    DataManager::ChangeUnDoCount(bonus[kUndo]);
    // Tool numbers start at 0 while the reward keeps boosters from kFirstBooster on, so tool 1
    // takes its amount from kHammer.
    for (int tool = 0; tool < kBoosterCount; ++tool)
        DataManager::ChangeToolCount(tool, bonus[static_cast<std::size_t>(Booster(tool))]);
}

void PanelBonusGet::ShowCoinsOnly() {
    if (engine::GameObject* card = singleSlot) {
        if (auto* rect = card->GetComponent<engine::RectTransform>()) {
            // Tweens left from an earlier opening are stopped first, or they would keep moving the
            // card away from the start position set next.
            engine::Tweens::Kill(rect);
            rect->SetAnchoredPosition(kSingleSlotHidden);
            engine::Tweens::Anchor(*rect, kSingleSlotShown, kSlideTime).SetEase(engine::Ease::OutBack);
            // Both slides are created at once on the same card; the delay is what holds the way
            // back until the card has been seen.
            engine::Tweens::Anchor(*rect, kSingleSlotHidden, kSlideTime)
                .SetEase(engine::Ease::InBack)
                .SetDelay(kSlideBackDelay);
        }
    }
    // The timer closes this panel only: one the player already closed (or that another panel now
    // covers) is left alone rather than closing whichever panel is in front.
    // Covered by then, it closes as soon as it is in front again.
    Invoke("Exit", kSelfCloseDelay, [this] {
        const PanelManager* panels = PanelManager::instance;
        if (panels && panels->TopPanel() == this)
            Exit();
        else if (panels && panels->IsOpen(this))
            closeWhenInFront = true;
    });
}

void PanelBonusGet::OnResume() {
    PanelBase::OnResume();
    if (!closeWhenInFront) return;
    // Cleared before Exit so that one expired timer closes the panel once and a later resume
    // leaves it open.
    closeWhenInFront = false;
    Exit();
}

void PanelBonusGet::Exit() {
    // ExitPanel is not told which panel to close, so this one should be in front when Exit runs;
    // the timer checks that first, and OnResume runs when the panel is back in front.
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
    Invoke("ShowPanel", kShowPanelDelay, [this] { ShowPanel(); });
}

void PanelBonusGet::ShowPanel() {
    TimerGiftIcon::ShowGiftPanel();
}

void PanelBonusGet::OnExit() {
    // However the panel was closed, a pending close must not survive into the next opening, where
    // the first resume would end it early.
    closeWhenInFront = false;
    PanelBase::OnExit();
}
