#pragma once
// The kinds of reward the streak bar pays.
enum class ComboBonusType {
    Joker = 0,
    Coins = 1,
    Cards = 2,
};
