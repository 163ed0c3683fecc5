/*
 * Turns the game's requests into static calls on one Android class, all of them made through
 * CallAndroid. Numbered commands pass through SendMesseageToAndroid, while rewards, events,
 * statistics and the current level go to Android methods of their own. Stage and purchase commands
 * add their number to a base code, so a single integer carries both. CallAndroid gives nothing
 * back, so a caller cannot tell from these methods whether a call arrived.
 */
#include "economy/SystemPorting.h"

#include <vector>

#include "economy/PromoList.h"
#include "engine/android/AndroidSide.h"
#include "engine/core/Log.h"
#include "engine/store/Preferences.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"

namespace {

constexpr const char* kTag = "SystemPorting";

// One static call of the Android class. Whatever goes wrong (no Android side, a missing class or
// method, a failure inside the call) is dropped: the command is simply not carried out.
template <class... Args>
void CallAndroid(std::string_view method, const Args&... args) {
    try {
        // Boxing happens inside the try, so a failure while wrapping an argument is dropped too.
        // The arguments keep their order: OnReward("coin", 5) sends a list of two, the name and
        // then the count.
        const std::vector<engine::AndroidArg> boxed{engine::AndroidArg(args)...};
        engine::AndroidSide::Current()->Call(SystemPorting::androidPkg, std::string(method), boxed);
    } catch (...) {
    }
}

// The second guard some operations keep around their whole body.
template <class Body>
void Guarded(Body body) {
    // CallAndroid already drops its own failures; this also covers what the body does before the
    // call, such as reading saved state or logging.
    try {
        body();
    } catch (...) {
    }
}

}  // namespace

std::string SystemPorting::ToolItem(int boosterIndex) {
    return "tool" + std::to_string(boosterIndex + 1);
}

std::string SystemPorting::VideoWatchedEvent(int videoBonusType) {
    return std::string(kStatVideoWatched) + std::to_string(videoBonusType);
}

// Index 6 with count 1 gives "BuyTool7_1", the stem of the two kStatBuyFireworks names.
std::string SystemPorting::BuyToolEvent(int boosterIndex, int count) {
    return "BuyTool" + std::to_string(boosterIndex + 1) + "_" + std::to_string(count);
}

void SystemPorting::SendMesseageToAndroid(int msg) {
    CallAndroid(kSaveParam, msg);
}

// True means that the link was accepted and the call was tried, not that a page opened.
bool SystemPorting::OpenMarketUrl(const std::string& link) {
    if (!PromoList::IsStoreLink(link)) {
        // Only the length of a refused link is logged, so its text stays out of the log.
        engine::Log::Warning(kTag, "refused to open a link that is not a store page (" +
                                       std::to_string(link.size()) + " bytes)");
        return false;
    }
    // The link is built again from the package name instead of passing on the received text. The
    // dereference relies on the IsStoreLink check above.
    CallAndroid(kOpenUrl, PromoList::StoreLink(*PromoList::PackageOf(link)));
    return true;
}

void SystemPorting::SendStatisticsToAndroid(const std::string& msg) {
    Guarded([&] { engine::Log::Info(kTag, "statistics: " + msg); });
    CallAndroid(kSendStatistics, msg);
}

void SystemPorting::OnReward(const std::string& item, int count) {
    CallAndroid(kOnReward, item, count);
}

void SystemPorting::OnUse(const std::string& item, int count) {
    CallAndroid(kOnUse, item, count);
}

void SystemPorting::OnExchange(const std::string& item, int count) {
    CallAndroid(kOnExchange, item, count);
}

void SystemPorting::OnEvent(const std::string& content) {
    CallAndroid(kOnEvent, content);
}

void SystemPorting::SetCurrentLevel(int msg) {
    CallAndroid(kSetCurrentLevel, msg);
}

void SystemPorting::OpenGood() {
    SendMesseageToAndroid(AndroidMessageCode::Good);
}

void SystemPorting::OpenShare() {
    SendMesseageToAndroid(AndroidMessageCode::Share);
}

void SystemPorting::OpenExitDialog() {
    SendMesseageToAndroid(AndroidMessageCode::ExitDialog);
}

void SystemPorting::OpenRateDialog() {
    SendMesseageToAndroid(AndroidMessageCode::RateDialog);
}

void SystemPorting::Open5Star() {
    SendMesseageToAndroid(AndroidMessageCode::FiveStar);
}

void SystemPorting::OpenRank() {
    SendMesseageToAndroid(AndroidMessageCode::Rank);
}

void SystemPorting::OpenMore() {
    SendMesseageToAndroid(AndroidMessageCode::More);
    // Raised even when the Android call failed, because CallAndroid lets no exception out.
    onOpenMore.Raise();
}

void SystemPorting::OpenFullScreenAd() {
    Guarded([] {
        if (DataManager::GetAdsClose()) return;
        // Three open levels are the first count that lets the ad through.
        if (LevelDataManager::Instance().OpenLevelsCount() <= 2) return;
        if (engine::Preferences::Store().GetInt("HaveBoughtGold", 0) != 0) return;
        SendMesseageToAndroid(AndroidMessageCode::FullScreenAd);
    });
}

void SystemPorting::EnterStage(int stage) {
    // Stage 7 sends the EnterStage code plus 7. The stage is not checked here, so the caller must
    // keep the sum within this command's numbers.
    Guarded([stage] { SendMesseageToAndroid(static_cast<int>(AndroidMessageCode::EnterStage) + stage); });
}

void SystemPorting::WinStage(int stage) {
    Guarded([stage] { SendMesseageToAndroid(static_cast<int>(AndroidMessageCode::WinStage) + stage); });
}

void SystemPorting::LoseStage(int stage) {
    Guarded([stage] { SendMesseageToAndroid(static_cast<int>(AndroidMessageCode::LoseStage) + stage); });
}

void SystemPorting::OpenVideoAd() {
    SendMesseageToAndroid(AndroidMessageCode::VideoAd);
}

void SystemPorting::BuyItem(int itemIndex) {
    // The waiting panel covers the screen until the store answers (it closes itself after a while).
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::Wait);
    // Sent after the panel is entered, so the cover is already up when an answer comes. Without a
    // panel manager the purchase still starts, only uncovered.
    SendMesseageToAndroid(static_cast<int>(AndroidMessageCode::Buy) + itemIndex);
}
