#pragma once
// The win-moves wheel's free-spin cooldown on the game clock: one free spin every 48 hours once the
// server time has arrived, any other spin 70 coins. Whether a spin is free is decided here at each
// spin, never from what a panel last showed. The wheel panel comes with the continue offer.
#include "engine/core/Event.h"
#include "foundation/BaseSingleton.h"

class WinMovesWheelModel : public BaseSingleton<WinMovesWheelModel> {
public:
    static constexpr int openLevel = 1;
    static constexpr int kFreeSpinSeconds = 172800;
    static constexpr int kSpinPrice = 70;
    // The game-clock moment the last free spin started; "0" or absent when none was used.
    static constexpr const char* kSpinTimeKey = "win_move_spin_time";

    // How a spin was paid for.
    enum class SpinPayment {
        Free,            // the free spin; its moment is stored
        Paid,            // 70 coins spent
        NotEnoughCoins,  // nothing changed; the caller opens the coin shop
    };

    // Raised by the one-second check when the wait it sees changes.
    static inline engine::Event<> actioStatusChanged;

    // Follows the game clock's one-second tick for as long as the model lives.
    WinMovesWheelModel();

    // The wait seen by the last one-second check; −1 until one has seen a wait.
    int lastNextTime = -1;

    // The server time has arrived and enough levels are open; false while the clock object is absent.
    bool IsValid() const;
    // 0 when a free spin is available, else the whole seconds until it is; −1 while the stored moment
    // is not earlier than the game clock (or is negative).
    int GetNextSpinTime() const;
    void SaveSpinTime();
    // Runs at every whole second of the game clock's running time.
    void TimePassOneSeconds();

    // Pays for one spin at the moment of the tap: free when the model says a free spin is available
    // (storing its moment), otherwise 70 coins, refused when the coins are short.
    SpinPayment PaySpin();

private:
    engine::Subscription secondTick_;
};
