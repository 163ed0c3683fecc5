/*
 * Keeps the game's running time and raises its one-second tick. Create places the component in the
 * scene; Awake then either declares the clock ready on device time or starts a request sequence
 * that hands each successful reply to ParseTime, repeating until one is accepted. ParseTime sets
 * dateTime from the server time plus the saved offset, while Update advances dateTime by frame
 * time whether or not a reply has come. The start flag, the events and the received rate levels
 * are static, so they are shared beyond any one clock object.
 */
#include "foundation/TimeManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpGet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/InvariantNumber.h"
#include "economy/ItemRateModel.h"
#include "foundation/GameConfigReply.h"

namespace {

constexpr const char* kTag = "TimeManager";

std::int64_t SecondsToTicks(double seconds) {
    // The clamp is done in double, before rounding, because llround has no defined result for
    // values beyond the 64-bit range; a huge damaged offset ends at plus or minus MaxTicks.
    const double limit = static_cast<double>(engine::LocalClock::MaxTicks);
    return std::llround(
        std::clamp(seconds * static_cast<double>(engine::LocalClock::TicksPerSecond), -limit, limit));
}

// Within the years the game clock can stand in.
bool Plausible(std::int64_t ticks) {
    const int year = engine::LocalClock::FromTicks(ticks).year;
    return year >= TimeManager::kFirstPlausibleYear && year <= TimeManager::kLastPlausibleYear;
}

engine::LocalTime DeviceNow() {
    return engine::DeviceInfo::Default().Clock().Now();
}

}  // namespace

TimeManager::TimeManager() : dateTime(DeviceNow()) {}

TimeManager::~TimeManager() = default;

void TimeManager::Create() {
    if (Instance()) return;
    engine::Loop* loop = engine::Loop::Current();
    if (!loop) {
        engine::Log::Error(kTag, "no loop to create the game clock in");
        return;
    }
    // The game has one scene for its whole run, so the clock outlives every screen change as it is.
    engine::GameObject* object = loop->scene().CreateObject("TimeManager");
    object->AddComponent<TimeManager>();
}

double TimeManager::PhoneTimeNetTimeDelta() {
    const std::string text = engine::Preferences::Store().GetString(kDeltaKey, "0");
    // Text that is not a number counts as 0, which ParseTime takes as no offset measured yet.
    return engine::InvariantNumber::ParseDouble(text).value_or(0.0);
}

void TimeManager::SetPhoneTimeNetTimeDelta(double seconds) {
    char buffer[64];
    // The shortest text that reads back as the same double, never in the locale's form.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    // A failed conversion leaves the offset saved earlier in place.
    if (ec != std::errc()) return;
    // to_chars writes no terminating zero, so the length must come from its end pointer.
    engine::Preferences::Store().SetString(kDeltaKey, std::string_view(buffer, end - buffer));
}

void TimeManager::Awake() {
    MonoSingleton<TimeManager>::Awake();
    // Trailing slashes are dropped because kConfigPath starts with one; a host made only of
    // slashes therefore counts as not set.
    std::string host = engine::Settings::Instance().GetString("server.config_host");
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty()) {
        hasStart = true;
        engine::Log::Info(kTag, "no configuration server set: the game clock runs on the device clock");
        // Set before the event, so a handler that tests the flag finds it true; ParseTime keeps
        // the same order.
        isNetworkTimeReady = true;
        notifyNetworkTimeGot.Raise();
        return;
    }
    // The flag is static, so a further clock waking in this process starts no second request
    // sequence.
    if (hasStart) return;
    hasStart = true;
    StartSequence(RequestServerTime(host + kConfigPath));
}

// The address is taken by value because the sequence goes on after Awake has returned, when a
// reference to its temporary string would dangle.
engine::Sequence TimeManager::RequestServerTime(std::string url) {
    const double timeout = engine::Settings::Instance().HttpTimeoutSeconds();
    while (true) {
        engine::HttpRequest request;
        request.url = url;
        request.timeoutSeconds = timeout;
        // Connecting may not take longer than the whole request is allowed to.
        request.connectTimeoutSeconds = std::min(request.connectTimeoutSeconds, timeout);
        const engine::HttpResponse response = co_await engine::HttpGet(std::move(request), httpClient);
        if (response.ok) {
            // A reply that ParseTime refuses does not end the loop: it falls through to the same
            // wait as a failed request.
            if (ParseTime(response.body)) co_return;
        } else {
            engine::Log::Warning(
                kTag,
                "server time request failed (" +
                    (response.error.empty() ? "status " + std::to_string(response.status) : response.error) +
                    "); retrying in 60 s");
        }
        co_await engine::seconds(kRetrySeconds);
    }
}

bool TimeManager::ParseTime(const std::string& data) {
    const auto reply = GameConfigReply::Parse(data);
    if (!reply) {
        engine::Log::Warning(kTag, "the configuration reply holds no readable server time (" +
                                       std::to_string(data.size()) + " bytes); refused");
        return false;
    }
    const std::int64_t serverTicks = reply->serverTime.ticks;
    if (!Plausible(serverTicks)) {
        engine::Log::Warning(kTag, "the configuration reply's server time (year " +
                                       std::to_string(reply->serverTime.year) + ") is not plausible; refused");
        return false;
    }
    double delta = PhoneTimeNetTimeDelta();
    // Tested before anything is changed, with the very sum that would become the game clock.
    if (delta != 0 && !Plausible(serverTicks + SecondsToTicks(delta))) {
        engine::Log::Warning(kTag, "the saved clock offset would move the game clock out of the years it "
                                   "can run in; measuring it anew");
        delta = 0;
    }
    // 0 means "not measured", so a measured difference of exactly zero, or one dropped below as
    // implausible, is saved as 0 and measured again at the next start.
    if (delta == 0) {
        const std::int64_t deviceTicks = DeviceNow().ticks;
        delta = static_cast<double>(deviceTicks - serverTicks) /
                static_cast<double>(engine::LocalClock::TicksPerSecond);
        // A device clock far outside the years the game runs in gives an offset no later start could
        // use; such a device runs on the server's time as it is.
        if (!Plausible(serverTicks + SecondsToTicks(delta))) delta = 0;
        SetPhoneTimeNetTimeDelta(delta);
    }
    // With the device at 12:00:30 and the server at 12:00:00, the first reply saves 30 and the
    // clock reads 12:00:30. If a later start gets 12:10:00 from the server, the clock reads
    // 12:10:30 whatever the device shows by then. The tick counter startTime is left alone, so the
    // one-second rhythm does not jump.
    dateTime = engine::LocalClock::FromTicks(serverTicks + SecondsToTicks(delta));
    isNetworkTimeReady = true;
    notifyNetworkTimeGot.Raise();

    // A reply without levels leaves both the current schedule and the last received one as they
    // were.
    if (reply->rateLevels) {
        // The server's schedule holds for this run only; the next start begins with the built-in one.
        ItemRateModel::popUplevels = *reply->rateLevels;
        receivedRateLevels = reply->rateLevels;
    }
    return true;
}

void TimeManager::Update() {
    const float dt = loop().deltaTime();
    dateTime = engine::LocalClock::FromTicks(dateTime.ticks + SecondsToTicks(dt));
    startTime += dt;
    // Comparing whole seconds gives one tick even for a long frame: from 0.9, a frame of 2.5 s
    // leads to 3.4, lastSeconds goes from 0 to 3 and the event is raised once.
    const int whole = static_cast<int>(startTime);
    if (whole != lastSeconds) {
        lastSeconds = whole;
        notifyOneSecondPassed.Raise();
    }
}
