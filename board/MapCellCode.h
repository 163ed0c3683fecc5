#pragma once
// The cell codes of a level's layered grid: 0 is an empty cell, -1 a stock card, every other code a
// table card. Codes come in pairs, the odd one dealt face up and the even one face down; this table
// says what kind of card each pair deals and how its blocker is set up.
#include <optional>

#include "board/CardType.h"

// What one code deals. `specialValue` is the key or lock colour, the moss or vine group, or the chain
// counter; a kelp card takes the level's kelp limit instead (`usesKelpMax`).
struct MapCellSetup {
    CardType cardType = CardType::Normal;
    bool isGold = false;
    bool isBlue = false;
    int specialValue = 0;
    int upDownValue = 0;
    bool usesKelpMax = false;

    bool operator==(const MapCellSetup&) const = default;
};

class MapCellCode {
public:
    static constexpr int Empty = 0;
    static constexpr int Hand = -1;
    static constexpr int MinCode = -1;
    static constexpr int MaxCode = 90;
    // Counter a chain is dealt with.
    static constexpr int ChainStart = 4;

    static constexpr bool IsKnown(int code) { return code >= MinCode && code <= MaxCode; }
    // Dealt face down: every even code; -1 counts as odd.
    static constexpr bool IsBack(int code) { return code % 2 == 0; }
    static constexpr bool IsBlue(int code) { return code == 69 || code == 70; }
    // One of the codes the gold-card goal counts.
    static bool IsGold(int code);

    // The set-up of a code; none for the empty cell and for codes outside the table.
    static std::optional<MapCellSetup> Setup(int code);

    // The code that deals this set-up face up or face down; none when no code does (a gold key, say).
    // A kelp card is found by `usesKelpMax`; its `specialValue` is not compared.
    static std::optional<int> Find(const MapCellSetup& setup, bool faceDown);
};
