#pragma once
// The run of six piggy banks: each opens at an open-level threshold, fills with coins for the stars of
// won levels, can be bought (store item 15) once it holds more than 250 coins and then gives way to the
// next. The saved keys are the only state; the views ask for the status on every refresh.
#include "economy/PiggyStatus.h"
#include "engine/core/Event.h"
#include "foundation/BaseSingleton.h"

class PiggyBankModel : public BaseSingleton<PiggyBankModel> {
public:
    static constexpr int maxGems = 500;
    static constexpr int minBuyGems = 250;
    static constexpr int kPiggyCount = 6;
    static constexpr int openLevels[kPiggyCount] = {25, 50, 80, 130, 172, 210};
    // Coins for a star by its position in the level; only the first three are ever used.
    static constexpr int starGems[kPiggyCount] = {10, 20, 40, 20, 40, 80};

    static constexpr const char* kGemsKey = "piggy_gems";
    static constexpr const char* kIndexKey = "piggy_Index";
    static constexpr const char* kNewPiggyKey = "new_piggy";  // + piggy index

    PiggyBankModel() = default;

    // Raised after coins were added and after a piggy was bought; writing CurrentGems raises nothing.
    engine::Event<> changeAction;

    // Coins in the current piggy, read anew each time. Writing stores at most maxGems.
    int CurrentGems();
    void SetCurrentGems(int value);

    PiggyStatus GetStatus();
    bool IsFull();
    bool CanBuy();
    // Adds coins unless the piggy already holds maxGems (then false, nothing raised).
    bool AddGems(int Gems);
    // The current piggy has been announced to the player.
    void SetNewReaded();
    // Moves on to the next piggy; the payout has emptied this one first.
    void SetPiggyBought();

private:
    int PiggyIndex();
    void SetPiggyIndex(int value);

    int currentGems = 0;
    int piggyIndex = 0;
};
