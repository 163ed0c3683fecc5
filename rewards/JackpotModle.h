#pragma once
// The pinball jackpot's rules and saved state: free drops and their 48-hour refill, the board's
// state and last landing, the like meter with its cooldown, and the invented previous winner.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "foundation/BaseSingleton.h"

// The board's state.
enum class JackpotType { End = 0, Loading = 1, Playing = 2 };

// The prize slots.
enum class BonusType {
    Null = 0,
    Common = 1,
    Uncommon = 2,
    Unusual = 3,
    Rare = 4,
    Legendary = 5,
    Jackpot = 6,
    Uncommon2 = 7,
};

class JackpotModle : public BaseSingleton<JackpotModle> {
public:
    static constexpr const char* kFreeTimesKey = "JackpotFreeTimes";
    static constexpr const char* kFirstPlayKey = "FirstPlayJackpot";
    static constexpr const char* kLeftTimeKey = "Jackpot_leftTime";
    static constexpr const char* kDropCountKey = "JackpotDropCount";
    static constexpr const char* kBonusTypeKey = "JackpotBonusType";
    static constexpr const char* kGoodCountKey = "JackpotGoodCount";
    static constexpr const char* kGoodYearKey = "JackpotGoodTimeYear";
    static constexpr const char* kGoodHourKey = "JackpotGoodTimeHour";
    static constexpr const char* kGoodMinuteKey = "JackpotGoodTimeMinute";
    static constexpr const char* kGoodSecondKey = "JackpotGoodTimeSecond";
    static constexpr const char* kChangeInformationKey = "isChangeInformation";
    static constexpr const char* kWinnerIconKey = "JackpotPreviousWinnerIcon";
    static constexpr const char* kWinnerNameKey = "JackpotPreviousWinnerName";
    static constexpr const char* kWinnerHourKey = "JackpotWinnerTimeHour";
    static constexpr const char* kWinnerMinuteKey = "JackpotWinnerTimeMinute";

    static constexpr int kRefillSeconds = 48 * 3600;
    // Free drops given once when the jackpot becomes available.
    static constexpr int kOpeningGift = 2;

    JackpotModle() = default;

    // The slot the ball has landed in, written by the slot and read by the board.
    BonusType bonusType = BonusType::Null;
    JackpotType jackpotType = JackpotType::End;
    int validLevelCount = 10;
    engine::Event<> OnChnageJackpotType;
    int dropGold = 35;
    // Slot labels and prize amounts by BonusType - 1.
    static inline const std::array<std::string, 6> JackpotBonus = {"X1", "X1", "28", "X1", "X1", "Jackpot"};
    static constexpr std::array<int, 7> bonusCount = {1, 1, 28, 1, 1, 10000, 1};
    static inline const std::array<std::string, 30> winnerName = {
        "Emma",   "Liam",   "Olivia", "Noah",  "Ava",   "Lucas", "Mia",  "Ethan", "Sophie", "Jack",
        "Chloe",  "Oscar",  "Grace",  "Henry", "Ella",  "Leo",   "Lily", "Adam",  "Ruby",   "Sam",
        "Hannah", "Daniel", "Zoe",    "Max",   "Clara", "Ben",   "Isla", "Tom",   "Nora",   "Felix",
    };
    engine::Event<> OnChangeFreeTimes;
    int JackpotFulllGoodCount = 5;

    // Free drops.
    int GetFreeCount() const;
    // Adds `count` (negative to spend), storing 0 instead of a negative sum; always raises
    // OnChangeFreeTimes.
    void ChangeFreeCount(int count);
    // Available from validLevelCount open levels on; the first true gives the opening gift.
    bool IsValid();
    // Seconds until the next refill check: -1 no countdown, 0 a check is due, > 0 seconds left.
    int GetNextJackpotTime();
    // Starts a 48-hour refill cycle now on the game clock.
    void ChangeJackpotTime();
    void SetJackpotDropCount(int count);
    int GetJackpotDropCount() const;

    // Board state.
    JackpotType GetJackpotType() const { return jackpotType; }
    void SetJackpotType(JackpotType value);
    void ChangeJackpotBonusType(BonusType value);
    BonusType GetJackpotBonusType() const;

    // Like meter and previous winner.
    int GetJackpotGoodCount() const;
    void SetJackpotGoodCount(int value);
    void ChangeJackpotGoodCount(int value);
    // Starts a like cooldown of `value` hours on the device clock.
    void ChangeJacpotGoodTime(int value);
    // Seconds until the like cooldown ends; 0 or less once over.
    int GetJackpotGoodTime() const;
    bool GetChangeInformation() const;
    void ChangeInformation(bool value);
    void ChangeJackpotPreviousWinner(int value, const std::string& name);
    int GetJackpotWinnerIcon() const;
    std::string GetJackpotWinnerName() const;
    void SetJackpotWinnerTime();
    // "N min ago", or "N hour ago" from an hour on.
    std::string GetJackpotWinnerTime() const;

    // The game clock's ticks now (TimeManager), the device clock's without it.
    static std::int64_t GameNowTicks();
};
