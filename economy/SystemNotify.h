#pragma once
// The receiver of the Android side's messages (on the scene object "SystemNotify"): one handler per
// message, the shared state the game reads about the Android side, the grants of rewarded videos and
// the coin burst that flies coins into the coin counter.
#include <string>
#include <vector>

#include "economy/BonusVector.h"
#include "economy/Gold.h"
#include "economy/VideoBonusType.h"
#include "engine/android/AndroidMessageReceiver.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/MonoSingleton.h"

class SystemNotify : public MonoSingleton<SystemNotify>, public engine::AndroidMessageReceiver {
public:
    // The Android side addresses the object by this name.
    static constexpr const char* kObjectName = "SystemNotify";

    // ---- Shared state; nothing saves it ----
    // A rewarded video can be shown: video buttons test it before asking for one.
    static inline bool isVideoReady = false;
    // Raised whenever isVideoReady may have changed.
    static inline engine::Event<> actionVideoStatusChanged;
    // 0: a completed share pays coins (the only value ever used).
    static inline int shareBonusType = 0;
    // A share type that pays nothing when the share completes.
    static constexpr int kShareWithoutBonus = 1;
    // Raised after every delivered purchase.
    static inline engine::Event<> OnBought;
    // The purpose of the rewarded video being asked for (a VideoBonusType value); never cleared, so
    // a second watched video without a new request grants the same purpose again.
    static inline int videoBonusType = 0;
    // Raised when the offer wall's status arrives.
    static inline engine::Event<> OnOfferWall;
    static inline bool isOfferwallsReady = false;

    // ---- Message names and their fixed texts ----
    static constexpr const char* kNotifyVideoReady = "NotifyVideoReady";
    static constexpr const char* kNotifyShareCompleted = "NotifyShareCompleted";
    static constexpr const char* kNotifyItemBought = "NotifyItemBought";
    static constexpr const char* kNotifyVideoWatched = "NotifyVideoWatched";
    static constexpr const char* kNotifyOfferwallStatus = "NotifyOfferwallStatus";
    static constexpr const char* kNotifyOfferwallCoinsGot = "NotifyOfferwallCoinsGot";
    static constexpr const char* kNotifyShowOurBigAd = "NotifyShowOurBigAd";

    static constexpr int kShareGold = 30;
    static constexpr float kInterval = 0.2f;

    // ---- Set in the scene (the coin burst uses them) ----
    engine::Ref<engine::GameObject> panelFail;
    engine::Ref<engine::GameObject> panelPass;
    // The coin counter, pulsed as each coin lands, and where flying coins land; unset, the counter
    // on screen (Gold::Instance()) and its landing point.
    engine::Ref<Gold> gold;
    engine::Ref<engine::GameObject> goldPos;
    engine::Ref<engine::GameObject> goldTemplate;   // one flying coin
    engine::Ref<engine::GameObject> goldCountText;  // the burst's "+coins" label, with a Text
    float interval = kInterval;
    int goldGoCount = 0;
    std::vector<int> goldValue;

    void Start() override;
    // Dispatches a message to its handler by name; unknown names are logged and ignored.
    void OnAndroidMessage(const std::string& method, const std::string& message) override;

    // ---- The message handlers: the message name is the method name ----
    void NotifyVideoReady(const std::string& result);
    void NotifyShareCompleted(const std::string& result);
    void NotifyItemBought(const std::string& result);
    void NotifyVideoWatched(const std::string& result);
    void NotifyOfferwallStatus(const std::string& result);
    void NotifyOfferwallCoinsGot(const std::string& result);
    void NotifyShowOurBigAd(const std::string& result);

    // Raises actionVideoStatusChanged.
    static void VideoStatusChanged();
    // Opens the reward panel with `coins` coins and nothing else.
    static void OpenCoinsReward(int coins);
    // Opens the reward panel with this reward.
    static void OpenReward(const BonusVector& bonus);

    // The coins each flying coin of a burst of `coins` adds (they add up to coins; empty for 0 or less).
    static std::vector<int> SplitGold(int coins);

    // ---- Rewarded videos ----
    // The reward of a watched video of this purpose (nothing for a value without one).
    void GrantVideo(int purpose);
    // The coins video: 5 coins and the watch-again offer, but the fifth of a day pays a Joker.
    static void GrantCoinsVideo();
    // The map level-won panel's seed video: counts it, greys the panel's video button after the second,
    // and announces the seeds.
    void GrantPassSeedVideo();
    // The random-coins video after watchRandomCount earlier ones: pays and announces the coins, and
    // returns them. The caller counts the video.
    static int GrantRandomCoins(int watchRandomCount);
    // The booster video of purpose 22, 23 or 24.
    static void GrantBoosterVideo(int purpose);
    // The doubled box reward of the older chests (boxType 0: the level box, else the star box): the
    // row's coins fly in, then the reward panel grants the rest. False, granting nothing, when the
    // star box has no row yet (index 0).
    bool GrantBoxAgain(int boxType);
    // Pays PanelBonusGet::normalBonus: its coins as a shower (credited before they fly), then the rest
    // through the reward panel. Runs on a long-lived object, so it outlives the panel that asked.
    void PayBonus();
    // A shower of coins that have been credited already: it only shows them arriving.
    void FlyCoins(int coins);

    // ---- The coin burst of PanelBonusGet::normalBonus's coins ----
    // The burst, then the reward panel for the rest of the bonus, if any.
    engine::Sequence GetBonus();
    bool showOnly_ = false;
    engine::Sequence ShowGold();
    // Shows the first five coins at once, then one more every interval.
    engine::Sequence ShowGold(std::vector<engine::Ref<engine::GameObject>> goldTemp);
    // Flies coin `index` into goldPos and pays its share.
    engine::Sequence AddGold(engine::Ref<engine::GameObject> goldTemp, int index);

private:
    // The burst runs on the panel manager's and the audio manager's objects, which live for the whole
    // run (this component when they are missing).
    engine::Component& Runner();
    engine::Component& AudioRunner();
    engine::GameObject* BurstParent();
    Gold* Counter();
    engine::GameObject* Landing();
    static void Spin(engine::Transform& t);
};
