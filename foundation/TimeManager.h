#pragma once
// The game clock: asks the maker's server for the time once per process, keeps its own clock moving
// with the frame time from then on, and drives the one-second tick of the timed features.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/util/LocalClock.h"
#include "foundation/MonoSingleton.h"

namespace engine {
class HttpClient;
}

// Without a configuration host (setting "server.config_host" empty, the default) the game runs
// offline: no request is made, the device clock counts as the server's with no offset, and the clock
// is ready at once, so the features that wait for the server time work on the device time.
class TimeManager : public MonoSingleton<TimeManager> {
public:
    // Saved offset: the device clock minus the server clock in seconds, measured at the first reply.
    static constexpr const char* kDeltaKey = "phone_net_time_delta";
    static constexpr const char* kConfigPath = "/game_config/get_config.php?package=163";
    static constexpr double kRetrySeconds = 60;

    TimeManager();
    ~TimeManager() override;

    // Creates the object "TimeManager" with the clock on it, once; later calls do nothing.
    static void Create();

    static double PhoneTimeNetTimeDelta();
    static void SetPhoneTimeNetTimeDelta(double seconds);

    // The years the game clock can stand in. A server time outside them, or one that with the saved
    // offset would put the game clock outside them, is not a real server's answer.
    static constexpr int kFirstPlausibleYear = 2020;
    static constexpr int kLastPlausibleYear = 2199;

    // Applies a game-configuration reply. A reply without a readable, plausible server time is refused
    // (false) and changes nothing; a saved offset that would move a plausible server time out of the
    // plausible years is taken as damaged and measured anew from this reply.
    bool ParseTime(const std::string& data);

    // Tests point the clock's request at their own client; null goes back to the game's client.
    static void SetHttpClient(engine::HttpClient* client) { httpClient = client; }

    void Awake() override;
    void Update() override;

    // The game clock: the device's time when constructed, then the server time shifted by the saved
    // offset once a reply has been applied, advanced by the frame time every frame.
    engine::LocalTime dateTime;
    bool isNetworkTimeReady = false;
    // Frame time since the clock started, and the whole second of it last ticked.
    double startTime = 0;
    int lastSeconds = 0;

    // True once the server-time request of this process has been started (or found unnecessary).
    static inline bool hasStart = false;
    // Raised when the server time has been applied.
    static inline engine::Event<> notifyNetworkTimeGot;
    // Raised once for each whole second of frame time, at most once a frame.
    static inline engine::Event<> notifyOneSecondPassed;
    // The rate-prompt levels of the last reply that carried some, for the rate prompt to take up.
    static inline std::optional<std::vector<int>> receivedRateLevels;

private:
    engine::Sequence RequestServerTime(std::string url);

    static inline engine::HttpClient* httpClient = nullptr;
};
