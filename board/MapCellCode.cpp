/*
 * Builds the table of card set-ups at compile time and answers questions about level cell codes
 * from it in both directions. Only face-up codes have entries, so a face-down code is first folded
 * onto its odd partner. The stock and empty codes have no entry and must be handled before the
 * table is indexed. The reverse search walks the same table, so the two directions agree.
 */
#include "board/MapCellCode.h"

#include <array>

namespace {

constexpr MapCellSetup Make(CardType type, bool gold = false, int special = 0, int upDown = 0) {
    return MapCellSetup{type, gold, false, special, upDown, false};
}

// Indexed by the face-up (odd) code of each pair; the even entries are unused.
constexpr std::array<MapCellSetup, MapCellCode::MaxCode + 1> BuildTable() {
    using T = CardType;
    std::array<MapCellSetup, MapCellCode::MaxCode + 1> e{};
    e[1] = Make(T::Normal);
    e[3] = Make(T::Normal, true);
    e[5] = Make(T::Joker);
    e[7] = Make(T::Bandage);
    e[9] = Make(T::Bandage, true);
    // Keys and locks of the five colours: key, lock, gold lock per colour.
    for (int colour = 0; colour < 5; ++colour) {
        // Each colour takes six codes, three face up and three face down: colour 2 has its key at
        // 23, its lock at 25 and its gold lock at 27.
        const int base = 11 + colour * 6;
        e[base] = Make(T::Key, false, colour);
        e[base + 2] = Make(T::Lock, false, colour);
        e[base + 4] = Make(T::Lock, true, colour);
    }
    e[41] = Make(T::Moss, false, 0);
    e[43] = Make(T::Vine, false, 0);
    e[45] = Make(T::Vine, true, 0);
    e[47] = Make(T::Moss, false, 1);
    e[49] = Make(T::Vine, false, 1);
    e[51] = Make(T::Vine, true, 1);
    e[53] = Make(T::UpDown, false, 0, 0);
    e[55] = Make(T::UpDown, false, 0, 1);
    e[57] = Make(T::Chain, false, MapCellCode::ChainStart);
    e[59] = Make(T::Chain, true, MapCellCode::ChainStart);
    e[61] = Make(T::Kelp);
    e[61].usesKelpMax = true;
    e[63] = Make(T::Kelp, true);
    e[63].usesKelpMax = true;
    e[65] = Make(T::Leaf);
    e[67] = Make(T::Leaf, true);
    e[69] = Make(T::Normal);
    e[69].isBlue = true;
    e[71] = Make(T::Moss, true, 0);
    e[73] = Make(T::Moss, true, 1);
    // Moss and vines with a turning rank: group 0 up, group 0 down, group 1 up, group 1 down.
    for (int i = 0; i < 4; ++i) {
        // The group is i / 2 and the direction value i % 2, so i = 2 fills codes 79 and 87, both
        // group 1 with value 0.
        e[75 + i * 2] = Make(T::MossUpDown, false, i / 2, i % 2);
        e[83 + i * 2] = Make(T::VineUpDown, false, i / 2, i % 2);
    }
    return e;
}

constexpr auto kTable = BuildTable();

// Maps 8 to 7 and leaves 7 alone. Zero would become -1, which is no valid index, so callers rule
// it out first.
constexpr int FaceUp(int code) {
    return code % 2 == 0 ? code - 1 : code;
}

}  // namespace

bool MapCellCode::IsGold(int code) {
    return code > 0 && IsKnown(code) && kTable[FaceUp(code)].isGold;
}

std::optional<MapCellSetup> MapCellCode::Setup(int code) {
    if (code == Hand) return MapCellSetup{CardType::Hand};
    if (!IsKnown(code) || code == Empty) return std::nullopt;
    return kTable[FaceUp(code)];
}

std::optional<int> MapCellCode::Find(const MapCellSetup& setup, bool faceDown) {
    for (int up = 1; up < MaxCode; up += 2) {
        const MapCellSetup& s = kTable[up];
        const bool same = s.cardType == setup.cardType && s.isGold == setup.isGold &&
                          s.isBlue == setup.isBlue && s.upDownValue == setup.upDownValue &&
                          s.usesKelpMax == setup.usesKelpMax &&
                          (s.usesKelpMax || s.specialValue == setup.specialValue);
        if (same) return faceDown ? up + 1 : up;
    }
    return std::nullopt;
}
