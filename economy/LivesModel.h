#pragma once
// The player's lives: a count up to a raisable maximum, refilled one per 30 minutes by a one-second
// tick from the level screen and caught up at creation, unlimited-lives periods and spare bonus
// lives, all saved at each change and measured against the device clock.
#include <cstdint>
#include <memory>

class LivesModel {
public:
    static constexpr int kRefillSeconds = 1800;
    static constexpr int kDefaultMaxLives = 5;

    static constexpr const char* kMaxLivesKey = "max_lives";
    static constexpr const char* kCurrentLivesKey = "current_lives";
    static constexpr const char* kLastUsedTimeKey = "lives_last_used_time";
    static constexpr const char* kUnlimitedEndTimeKey = "lives_unlimited_end_time";
    static constexpr const char* kBonusLivesKey = "bonus_lives";

    // The model of the run, created with its catch-up on first use. Main loop only.
    static LivesModel& Instance();
    // Tests only: the next Instance() creates the model anew, as the next start of the app would.
    static void ResetInstance() { m_instance.reset(); }

    // Use Instance(); the constructor is the catch-up with the time passed since the last run.
    LivesModel();

    // The highest maximum; the lives shop offers one more maximum life only below it.
    int maxLivesLimited = 8;
    // Seconds counted into the current refill period, 0 to 1799; -1 while the refill clock idles.
    int passedSeconds = -1;

    int CurrentLives() const { return currentLives; }
    void SetCurrentLives(int value);
    int MaxLives() const { return maxLives; }
    void SetMaxLives(int value);
    // Spare lives, apart from the count: only the lives shop turns one into a life.
    int BonusLives() const;
    void SetBonusLives(int value);

    // Adds lives, capped at the maximum; reaching it idles the refill clock.
    void AddLives(int lives);
    // Takes one life unless none is left or an unlimited-lives period runs; starts the refill clock
    // when it was idle.
    bool SubtracALife();
    // One more maximum life (up to 8) and the lives filled.
    void AddMaxLives();
    // The refill clock's second; a completed period brings one life.
    void TimePassOneSeconds();

    // Whole seconds of unlimited lives left, 0 when none.
    int GetUnlimitedLeftTime() const;
    // Extends a running period, or starts one from now.
    void AddUnlimitedLivesTime(int seconds);

    // The saved moments as ticks of the device clock, 0 when unset.
    std::int64_t GetLivesLastUsedTime() const;
    std::int64_t GetUnlimitedEndTime() const;

private:
    // Moves the refill stamp forward by whole periods and grants their lives.
    void CompletePeriods(std::int64_t periods);

    int maxLives = kDefaultMaxLives;
    int currentLives = 0;

    static inline std::unique_ptr<LivesModel> m_instance;
};
