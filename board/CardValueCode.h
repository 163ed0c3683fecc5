#pragma once
// The value codes that give a card a designed value: a rank turned by the level's rank rotation, a bonus
// card or a joker. Used by the level files' designed deals and by every rule that sets a card's value.
#include <optional>

#include "board/CardType.h"

class CardValueCode {
public:
    static constexpr int RedBonus = 21;
    static constexpr int BlueBonus = 22;
    static constexpr int CandyBonus = 23;
    static constexpr int Joker = 1000;
    // The rank a joker carries: it fits any rank.
    static constexpr int JokerValue = 100;

    static constexpr bool IsKnown(int code) {
        return (code >= 0 && code <= 12) || (code >= RedBonus && code <= CandyBonus) || code == Joker;
    }
    // The rank 0 (Ace) to 12 (King) a code gives under the rotation `cardValueAdd`; a joker gives
    // JokerValue. Bonus codes give a rank too: (code + rotation) mod 13.
    static constexpr int Rank(int code, int cardValueAdd) {
        if (code == Joker) return JokerValue;
        return Wrap(code + cardValueAdd);
    }
    // The code that ends with exactly `rank` (0 to 12) under the rotation, so a rank computed from a card
    // already dealt is never rotated twice.
    static constexpr int ForRank(int rank, int cardValueAdd) { return Wrap(rank - cardValueAdd); }
    // The kind a code makes of a card: a bonus kind or Joker; none for a plain rank, which keeps the kind.
    static constexpr std::optional<CardType> TypeOf(int code) {
        switch (code) {
            case RedBonus:
                return CardType::RedBonus;
            case BlueBonus:
                return CardType::BlueBonus;
            case CandyBonus:
                return CardType::CandyBonus;
            case Joker:
                return CardType::Joker;
            default:
                return std::nullopt;
        }
    }

private:
    static constexpr int Wrap(int value) { return ((value % 13) + 13) % 13; }
};
