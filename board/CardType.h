#pragma once
// The kinds of card on the board. The numbering is fixed: the move rules dispatch on it and the level
// data's cell codes map onto it.
enum class CardType {
    Hand = 0,
    Normal = 1,
    Joker = 2,
    JokerLeft = 3,
    Bandage = 4,
    Key = 5,
    Lock = 6,
    Moss = 7,
    Vine = 8,
    UpDown = 9,
    Chain = 10,
    Kelp = 11,
    MossUpDown = 12,
    Leaf = 13,
    VineUpDown = 14,
    RedBonus = 15,
    BlueBonus = 16,
    CandyBonus = 17,
};
