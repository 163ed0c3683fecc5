/*
 * Turns messages from the Android side into shared status and rewards. OnAndroidMessage picks a
 * handler by name, and the handler stores a status and raises an event, opens a panel or pays.
 * Rewards for the reward panel travel through the static PanelBonusGet::normalBonus, which holds
 * one reward at a time and must be filled before the panel or the coin burst starts. In a burst,
 * GetBonus waits for ShowGold, which credits the coins and starts one AddGold for each flying
 * coin; GetBonus then clears the coins and leaves the rest to the panel.
 */
#include "economy/SystemNotify.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "board/GameUIManager.h"
#include "board/UI_SaveArea.h"
#include "board/UI_SeedCount.h"
#include "boosters/BoosterModel.h"
#include "boosters/PanelToolUnLock.h"
#include "economy/AdManager.h"
#include "economy/BigAd.h"
#include "economy/FreeCoinsAndBoosters.h"
#include "economy/PanelBonusGet.h"
#include "economy/StoreItem.h"
#include "economy/SystemPorting.h"
#include "engine/core/Log.h"
#include "farm/FeedController.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/util/InvariantNumber.h"
#include "engine/util/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/EffectManager.h"
#include "foundation/PanelManager.h"
#include "foundation/UIManager.h"
#include "foundation/UISuccessful.h"
#include "localization/MultiLanguage.h"
#include "map/PanelContinue.h"
#include "map/PanelFail.h"
#include "map/PanelPass.h"
#include "rewards/JackpotModle.h"
#include "rewards/PanelBoxAgain.h"
#include "rewards/PanelGetSeed.h"

namespace {

constexpr const char* kTag = "SystemNotify";

// Text rows of the announcement popup.
constexpr int kCongratulationsRow = 22;
constexpr int kYouHaveGotRow = 23;
constexpr int kCoinsRow = 49;

constexpr int kVideoCoins = 5;
// The fifth coin video of a day (count 4 before it) pays a Joker instead.
constexpr int kJokerVideoCount = 4;
// The jackpot's booster prize, which a booster video also pays.
constexpr int kBoosterVideoCount = JackpotModle::bonusCount[3];
// The random-coins video's first payouts, then a random 8 to 24.
constexpr std::array<int, 7> kFirstRandomCoins = {25, 18, 22, 16, 10, 9, 15};
constexpr int kRandomCoinsMin = 8;
constexpr int kRandomCoinsMaxExclusive = 25;
constexpr int kBoosterVideoLast = 24;

std::string TextRow(int row) {
    return MultiLanguage::GetLanguageStringById(row);
}

void Announce(UISuccessfullType type, std::string content) {
    UISuccessful::SetType(type, TextRow(kCongratulationsRow), std::move(content));
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

// A missing manager leaves only a warning: callers get no result and carry on.
void EnterPanel(PanelType type) {
    if (PanelManager* panels = PanelManager::instance.Get())
        panels->EnterPanel(type);
    else
        engine::Log::Warning(kTag, "no panel manager to open a panel");
}

}  // namespace

void SystemNotify::Start() {
    // Raised once at the start so that listeners subscribed by then take up the current
    // isVideoReady; online data arriving later raises it again.
    VideoStatusChanged();
    DataManager::OnOnlineDataGet.Add(this, [] { VideoStatusChanged(); });
}

void SystemNotify::OnAndroidMessage(const std::string& method, const std::string& message) {
    using Handler = void (SystemNotify::*)(const std::string&);
    // A new message needs an entry here as well as its handler, and the array size raised with it.
    // The names are string views, so the search below compares text, not pointers.
    static constexpr std::array<std::pair<std::string_view, Handler>, 7> kHandlers{{
        {kNotifyVideoReady, &SystemNotify::NotifyVideoReady},
        {kNotifyShareCompleted, &SystemNotify::NotifyShareCompleted},
        {kNotifyItemBought, &SystemNotify::NotifyItemBought},
        {kNotifyVideoWatched, &SystemNotify::NotifyVideoWatched},
        {kNotifyOfferwallStatus, &SystemNotify::NotifyOfferwallStatus},
        {kNotifyOfferwallCoinsGot, &SystemNotify::NotifyOfferwallCoinsGot},
        {kNotifyShowOurBigAd, &SystemNotify::NotifyShowOurBigAd},
    }};
    for (const auto& [name, handler] : kHandlers)
        if (method == name) {
            (this->*handler)(message);
            return;
        }
    engine::Log::Warning(kTag, "no handler for message " + method);
}

// ---- Messages ----

void SystemNotify::NotifyVideoReady(const std::string& result) {
    // An empty text keeps isVideoReady and only raises the event. Among numbers just 1 means
    // ready, so 0 or 2 clears the flag. A text that is no number changes nothing and raises
    // nothing.
    if (!result.empty()) {
        const std::optional<int> status = engine::InvariantNumber::ParseInt(result);
        if (!status) return;
        isVideoReady = *status == 1;
    }
    VideoStatusChanged();
}

void SystemNotify::NotifyShareCompleted(const std::string&) {
    if (shareBonusType != 0) return;
    // Unlike shareBonusType, which starts at 0 again in each run, these two marks go to the
    // preferences store.
    engine::Preferences::Store().SetInt("ShareGold", 1);
    engine::Preferences::Store().SetInt("ShareGoldAfter", 0);
    // One paid share, one payment: a later share pays only when a paid share is offered again.
    shareBonusType = kShareWithoutBonus;
    OpenCoinsReward(kShareGold);
}

void SystemNotify::NotifyItemBought(const std::string& result) {
    StoreItem::Deliver(result);
}

void SystemNotify::NotifyVideoWatched(const std::string&) {
    // The copy keeps the grant and the statistics event on the same purpose, even if something in
    // the grant changes videoBonusType.
    const int purpose = videoBonusType;
    GrantVideo(purpose);
    SystemPorting::SendStatisticsToAndroid(SystemPorting::VideoWatchedEvent(purpose));
}

void SystemNotify::NotifyOfferwallStatus(const std::string& result) {
    // The text is compared exactly: anything but "1", an empty text included, clears the flag, and
    // the event is raised either way.
    isOfferwallsReady = result == "1";
    OnOfferWall.Raise();
}

void SystemNotify::NotifyOfferwallCoinsGot(const std::string& result) {
    const std::optional<int> coins = engine::InvariantNumber::ParseInt(result);
    if (!coins) return;
    // The offer wall only ever pays: a count of nothing, or a negative one, is no reward.
    if (*coins <= 0) {
        engine::Log::Warning(kTag, "an offer-wall reward of " + result + " coins is ignored");
        return;
    }
    OpenCoinsReward(*coins);
}

void SystemNotify::NotifyShowOurBigAd(const std::string&) {
    // A loaded big advert wins over the more-games list when both are there.
    if (BigAd::Instance().hasBigAdLoaded) {
        UIManager::Instance().OpenPanel(UIPanelType::UIBigAd);
    } else if (AdManager::isMoreGamesLoaded) {
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::MoreGame);
    } else {
        engine::Log::Debug(kTag, "no big advert or more-games list loaded");
    }
}

void SystemNotify::VideoStatusChanged() {
    actionVideoStatusChanged.Raise();
}

void SystemNotify::OpenCoinsReward(int coins) {
    BonusVector bonus{};
    bonus[PanelBonusGet::kCoins] = coins;
    OpenReward(bonus);
}

void SystemNotify::OpenReward(const BonusVector& bonus) {
    // The panel is entered by type alone, so the reward and its type have to be in place first.
    // The assignment replaces an earlier reward rather than adding to it, and nothing is credited
    // at this point.
    PanelBonusGet::normalBonus = bonus;
    PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
    EnterPanel(PanelType::BonusGet);
}

// ---- Rewarded videos ----

void SystemNotify::GrantVideo(int purpose) {
    // Purposes with a case of their own return from the switch. Other numbers reach default and
    // are tried against the two ranges below it, booster videos and feeds; a number in neither
    // grants nothing.
    switch (static_cast<VideoBonusType>(purpose)) {
        case VideoBonusType::VideoGold:
            GrantCoinsVideo();
            return;
        case VideoBonusType::SaveArea:
            // Hiding the slot's add mark is the whole grant; if the display, the slot or the mark
            // is missing, nothing happens.
            if (GameUIManager* display = GameUIManager::Instance())
                if (UI_SaveArea* slot = display->saveArea)
                    if (engine::GameObject* mark = slot->addMark) mark->SetActive(false);
            return;
        case VideoBonusType::PassSeed:
            GrantPassSeedVideo();
            return;
        case VideoBonusType::ToolUnlock: {
            // The index is checked first because it addresses the bonus below at kFirstBooster +
            // tool; one outside the booster range would write to another entry or past the end.
            const int tool = PanelToolUnLock::toolIndex;
            if (tool < 0 || tool >= PanelBonusGet::kBoosterCount) {
                engine::Log::Warning(kTag, "no booster " + std::to_string(tool) + " to unlock");
                return;
            }
            DataManager::SetToolStatus(tool, false);
            BonusVector bonus{};
            bonus[PanelBonusGet::kFirstBooster + tool] = 2;
            OpenReward(bonus);
            return;
        }
        case VideoBonusType::DoubleSeed:
            UI_SeedCount::SetVideoDouble(true);
            return;
        case VideoBonusType::Life: {
            BonusVector bonus{};
            bonus[PanelBonusGet::kLives] = 1;
            OpenReward(bonus);
            return;
        }
        case VideoBonusType::LevelBoxTime: {
            constexpr int rows = static_cast<int>(std::size(DataManager::levelBoxData));
            // An index past the table uses the last row and a negative one the first. The box time
            // is then lowered by column 1 of that row.
            const int row = std::clamp(DataManager::GetLevelBoxIndex(), 0, rows - 1);
            DataManager::ChangeLevelBoxTime(-DataManager::levelBoxData[row][1]);
            return;
        }
        case VideoBonusType::FailPoint:
            if (engine::GameObject* fail = panelFail)
                if (auto* mapPanel = fail->GetComponent<PanelFail>()) mapPanel->ShowPoints();
            return;
        case VideoBonusType::BoxAgain:
            GrantBoxAgain(PanelBoxAgain::boxType);
            return;
        case VideoBonusType::Add3Card:
            if (PanelContinue* panel = PanelContinue::Instance()) panel->Add3Card();
            return;
        case VideoBonusType::WatchRandom:
            // The count is read before it is raised: the first video passes 0 and pays 25 coins,
            // the second passes 1 and pays 18.
            GrantRandomCoins(FreeCoinsAndBoosters::WatchRandomCount());
            FreeCoinsAndBoosters::SetWatchRandomCount(FreeCoinsAndBoosters::WatchRandomCount() + 1);
            return;
        default:
            break;
    }
    if (purpose >= static_cast<int>(VideoBonusType::WatchBooster) && purpose <= kBoosterVideoLast)
        GrantBoosterVideo(purpose);
    // Feed purposes follow one another from VideoBonusType::Feed, so the difference is the food
    // type. Smaller purposes give a negative number and are turned away.
    const int food = purpose - static_cast<int>(VideoBonusType::Feed);
    if (food >= 0 && food < FeedController::kTypeCount) FeedController::FeedByVideo(food);
}

void SystemNotify::GrantPassSeedVideo() {
    // The count is static, so it outlives a single panel. It is raised before the button is
    // updated: the first video passes true (1 < 2), the second false.
    PanelPass::watchVideoCount += 1;
    if (engine::GameObject* pass = panelPass)
        if (auto* mapPanel = pass->GetComponent<PanelPass>()) mapPanel->ShowVideoButton(PanelPass::watchVideoCount < 2);
    // Without a display or a seed counter the panel still opens, showing 0 seeds.
    int seeds = 0;
    if (GameUIManager* display = GameUIManager::Instance())
        if (UI_SeedCount* counter = display->seedCount) seeds = counter->seedCount;
    PanelGetSeed::seedCount = seeds;
    EnterPanel(PanelType::GetSeed);
}

void SystemNotify::GrantCoinsVideo() {
    // The count is raised only at the end of this method, so 4 here means the fifth video. The
    // test is for equality, so the sixth pays coins again.
    if (DataManager::GetVideoCount() == kJokerVideoCount) {
        BonusVector bonus{};
        bonus[PanelBonusGet::kFirstBooster + static_cast<int>(BoosterType::Joker)] = 1;
        OpenReward(bonus);
        SystemPorting::OnReward(std::string(SystemPorting::kItemVideoJoker), 1);
    } else {
        // These coins are credited directly, while the Joker of the other branch goes through the
        // reward panel.
        DataManager::ChangeGoldCount(kVideoCoins);
        EnterPanel(PanelType::VideoAgain);
        SystemPorting::OnReward(std::string(SystemPorting::kItemVideoCoins), kVideoCoins);
    }
    DataManager::ChangeVideoCount(1);
}

int SystemNotify::GrantRandomCoins(int watchRandomCount) {
    // A count of 2 pays 22 coins from the table; a count of 7, one past its end, or a negative one
    // draws at random.
    const int coins = watchRandomCount >= 0 && watchRandomCount < static_cast<int>(kFirstRandomCoins.size())
                          ? kFirstRandomCoins[watchRandomCount]
                          : engine::Random::Default().Range(kRandomCoinsMin, kRandomCoinsMaxExclusive);
    DataManager::ChangeGoldCount(coins);
    Announce(UISuccessfullType::Coins,
             TextRow(kYouHaveGotRow) + " " + std::to_string(coins) + " " + TextRow(kCoinsRow));
    return coins;
}

void SystemNotify::GrantBoosterVideo(int purpose) {
    // The purpose serves as an offset three times: 22 gives booster 3, popup type 4 and text row
    // 26, while 24 gives 5, 6 and 28. The booster types, popup types and text rows must therefore
    // keep matching orders.
    const auto booster = static_cast<BoosterType>(purpose - 19);
    const int n = kBoosterVideoCount;
    BoosterModel::Instance().ChangeCount(booster, n, true);
    Announce(static_cast<UISuccessfullType>(purpose - 18),
             TextRow(kYouHaveGotRow) + " " + std::to_string(n) + " " + TextRow(purpose + 4));
}

bool SystemNotify::GrantBoxAgain(int boxType) {
    const int* row = nullptr;
    if (boxType != 0) {
        constexpr int rows = static_cast<int>(std::size(DataManager::starBoxTwiceBonus));
        // Star index 1 reads row 0, and an index beyond the table stays on the last row.
        const int index = DataManager::GetStarBonusIndex() - 1;
        if (index < 0) return false;  // a star index of 0 has no doubled row
        row = DataManager::starBoxTwiceBonus[std::min(index, rows - 1)];
    } else {
        constexpr int rows = static_cast<int>(std::size(DataManager::levelBoxTwiceBonus));
        // The level box index is used as it stands, so 0 is valid here and reads row 0.
        const int index = DataManager::GetLevelBoxIndex();
        if (index < 0) return false;
        row = DataManager::levelBoxTwiceBonus[std::min(index, rows - 1)];
    }
    BonusVector bonus{};
    // The length comes from the bonus, not the row: each table row needs at least that many
    // columns, in the order of the bonus entries.
    std::copy(row, row + bonus.size(), bonus.begin());
    PanelBonusGet::normalBonus = bonus;
    // This only starts the burst, so true is returned before the reward panel opens. The panel
    // type is left to GetBonus, which sets it if anything besides coins remains.
    Runner().StartSequence(GetBonus());
    return true;
}

void SystemNotify::PayBonus() {
    // normalBonus must be filled before this call and left alone until the burst ends, because
    // GetBonus reads the other entries only after its wait.
    Runner().StartSequence(GetBonus());
}

void SystemNotify::FlyCoins(int coins) {
    PanelBonusGet::normalBonus = BonusVector{};
    PanelBonusGet::normalBonus[PanelBonusGet::kCoins] = coins;
    // ShowGold reads this flag before its first wait, and the order here relies on StartSequence
    // running it that far before returning.
    showOnly_ = true;
    Runner().StartSequence(ShowGold());
    // For 0 coins ShowGold leaves early without clearing the flag. Left set, it would make the
    // next paid burst show its coins without crediting them.
    showOnly_ = false;
}

// ---- The coin burst ----

std::vector<int> SystemNotify::SplitGold(int coins) {
    if (coins <= 0) return {};
    // A tenth of the amount, rounded down, is the value of one flying coin. For 37 that is 3,
    // giving twelve coins of 3 and a last one of 1; 30 gives ten coins of 3. The largest burst is
    // 19 coins, for an amount of 19.
    const int per = coins / 10;
    // Amounts below 10 fly as a single coin, which also keeps a zero out of the divisions below.
    if (per == 0) return {coins};
    const int count = coins / per + (coins % per != 0 ? 1 : 0);
    std::vector<int> values(count, per);
    if (coins % per > 0) values.back() = coins % per;
    return values;
}

engine::Component& SystemNotify::Runner() {
    if (PanelManager* panels = PanelManager::instance.Get()) return *panels;
    return *this;
}

engine::Component& SystemNotify::AudioRunner() {
    if (AudioManager* audio = AudioManager::Instance()) return *audio;
    return *this;
}

engine::GameObject* SystemNotify::BurstParent() {
    return Runner().gameObject();
}

Gold* SystemNotify::Counter() {
    if (Gold* counter = gold.Get()) return counter;
    return Gold::Instance();
}

engine::GameObject* SystemNotify::Landing() {
    if (engine::GameObject* target = goldPos.Get()) return target;
    if (Gold* counter = Counter()) return counter->goldPos.Get();
    return nullptr;
}

engine::Sequence SystemNotify::GetBonus() {
    // The sequence runs on Runner's object and may go on after this component is destroyed, so the
    // reference is tested after the wait before more work is done.
    engine::Ref<SystemNotify> self(this);
    co_await ShowGold();
    if (!self) co_return;
    // ShowGold has dealt with the coins; left in place, they would be paid again by the reward
    // panel.
    PanelBonusGet::normalBonus[PanelBonusGet::kCoins] = 0;
    const BonusVector& rest = PanelBonusGet::normalBonus;
    // A bonus of coins alone ends here without opening a panel.
    if (std::any_of(rest.begin() + 1, rest.end(), [](int v) { return v > 0; })) {
        PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
        EnterPanel(PanelType::BonusGet);
    }
}

engine::Sequence SystemNotify::ShowGold() {
    const int coins = PanelBonusGet::normalBonus[PanelBonusGet::kCoins];
    // The burst uses only the number of parts, to decide how many coins fly; their values do not
    // take part in the crediting.
    goldValue = SplitGold(coins);
    goldGoCount = static_cast<int>(goldValue.size());
    if (goldGoCount == 0) co_return;
    // The whole amount is saved before the first coin flies; the coins only show it arriving, so a
    // quit or a closed panel during the shower loses nothing. A shower for coins saved already only
    // shows them.
    if (!showOnly_) DataManager::ChangeGoldCount(coins);
    showOnly_ = false;
    // Local copies, because another burst or a changed interval could alter the members before the
    // wait at the end is computed.
    const int count = goldGoCount;
    const float step = interval;
    engine::Scene& scene = loop().scene();
    engine::GameObject* parent = BurstParent();
    engine::Random& random = engine::Random::Default();

    if (engine::GameObject* labelTemplate = goldCountText.Get()) {
        engine::GameObject* label = scene.Instantiate(*labelTemplate, parent);
        label->SetActive(true);
        engine::Transform& t = label->transform();
        t.SetLocalPosition({0, 100, 0});
        t.SetLocalScale({1, 1, 1});
        engine::Ref<engine::Text> text(label->GetComponentInChildren<engine::Text>());
        if (engine::Text* shown = text.Get()) shown->SetText("+" + std::to_string(coins));
        engine::Tweens::LocalMoveY(t, 200, 1).OnComplete([text] {
            if (engine::Text* shown = text.Get()) engine::Tweens::Fade(*shown, 0, 0.25f);
        });
        // The lifetime covers the one-second rise and the quarter-second fade that follows it.
        scene.Destroy(label, 1.25f);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::ShowBoxGold);

    std::vector<engine::Ref<engine::GameObject>> flying;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* coinTemplate = goldTemplate.Get();
        if (!coinTemplate) {
            flying.emplace_back();  // no picture: the coin still pays when it would have landed
            continue;
        }
        engine::GameObject* coin = scene.Instantiate(*coinTemplate, parent);
        coin->SetActive(true);
        engine::Transform& t = coin->transform();
        const float x = static_cast<float>(random.Range(-70, 70));
        // Range leaves out its upper bound, so y lies between 25 and 44, and the bob below peaks
        // 10 to 19 units higher. The bob loops without end until AddGold kills it.
        const float y = static_cast<float>(random.Range(-10, 10)) + 35;
        t.SetLocalPosition({x, y, -50});
        t.SetLocalScale({20, 20, 20});
        engine::Tweens::LocalMoveY(t, y + static_cast<float>(random.Range(10, 20)), 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo);
        Spin(t);
        flying.emplace_back(coin);
    }
    // The sequences started here are not awaited and take their references by value, so they do
    // not depend on this sequence's local list.
    AudioRunner().StartSequence(ShowGold(flying));
    for (int index = count - 1; index >= 0; --index)
        AudioRunner().StartSequence(AddGold(flying[index], index));
    // Timed to the last landing at the default interval: with 13 coins, coin 12 leaves after 2.4
    // seconds and needs 1.2 more, and this waits 13 * 0.2 + 1 = 3.6 seconds. With another interval
    // the two no longer coincide.
    co_await engine::seconds(count * step + 1);
}

engine::Sequence SystemNotify::ShowGold(std::vector<engine::Ref<engine::GameObject>> goldTemp) {
    constexpr size_t kShownAtOnce = 5;
    // Read before the first wait; after it the sequence touches no member, so it needs no check
    // that this component still exists.
    const float step = interval;
    for (size_t i = kShownAtOnce; i < goldTemp.size(); ++i)
        if (engine::GameObject* coin = goldTemp[i].Get()) coin->SetActive(false);
    for (size_t i = kShownAtOnce; i < goldTemp.size(); ++i) {
        // Coin 5 appears after one interval and leaves in AddGold after five, so new coins show up
        // as earlier ones depart.
        co_await engine::seconds(step);
        if (engine::GameObject* coin = goldTemp[i].Get()) coin->SetActive(true);
    }
}

engine::Sequence SystemNotify::AddGold(engine::Ref<engine::GameObject> goldTemp, int index) {
    const float step = interval;
    engine::Ref<SystemNotify> self(this);
    co_await engine::seconds(index * step);
    if (!self) co_return;
    const engine::GameObject* target = Landing();
    // The landing point is taken once, at departure, so a counter that moves later is not
    // followed. Without a target, a default Vector3 stands in.
    const engine::Vector3 landing = target ? target->transform().position() : engine::Vector3{};
    if (engine::GameObject* coin = goldTemp.Get()) {
        engine::Transform& t = coin->transform();
        // Ends the endless bob and spin before the flight moves the same transform; the spin is
        // started again below.
        engine::Tweens::Kill(t);
        const engine::Vector3 start = t.position();
        // The coin first draws back 1.5 units, away from the landing point, before it flies in.
        const engine::Vector3 offset = (landing - start).Normalized() * 1.5f;
        engine::Ref<engine::GameObject> ref(coin);
        engine::Tweens::Move(t, start - offset, step).OnComplete([ref, landing, step] {
            if (engine::GameObject* c = ref.Get())
                engine::Tweens::Move(c->transform(), landing + engine::Vector3{0, 0, -5}, 5 * step)
                    .SetEase(engine::Ease::InQuad);
        });
        Spin(t);
    }
    // One interval for drawing back and five for the flight, 1.2 seconds at the default interval.
    co_await engine::seconds(6 * step);
    if (!self) co_return;
    engine::Scene& scene = loop().scene();
    // Landing credits nothing, as the amount was saved before the burst. A missing coin skips only
    // this removal; the sound, the effect and the counter's pulse still follow.
    if (engine::GameObject* coin = goldTemp.Get()) scene.Destroy(coin);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::gold_coin_collect);
    if (EffectManager* effects = EffectManager::instance.Get())
        if (engine::GameObject* effect = effects->goldAddEffect.Get()) {
            engine::GameObject* made = scene.Instantiate(*effect, BurstParent());
            made->SetActive(true);
            made->transform().SetPosition(landing);
            scene.Destroy(made, 0.5f);
        }
    if (Gold* counter = Counter()) counter->ShowAni();
}

void SystemNotify::Spin(engine::Transform& t) {
    // FastBeyond360 makes -360 degrees a full turn, where a shortest-path rotation would not move
    // at all. The random duration keeps the coins from turning in step.
    engine::Tweens::LocalRotate(t, {0, -360, 0}, engine::Random::Default().Range(0.4f, 0.8f),
                                engine::RotateMode::FastBeyond360)
        .SetLoops(-1, engine::LoopType::Incremental);
}
