#pragma once
// Where the current piggy bank stands, as the piggy views and the level screen ask it.
enum class PiggyStatus {
    NotReady = 0,    // none on offer: its open-level threshold is not reached, or all six are bought
    NewPiggy = 1,    // on offer, empty and not yet announced
    CanNotBuy = 2,   // saving: 1 to 250 coins, or announced and empty
    ReadyToBuy = 3,  // 251 to 499 coins
    Full = 4,        // 500 coins: takes no more
};
