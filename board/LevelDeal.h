#pragma once
// One designed deal of a level file: the stock values (first drawn first) and the table values (one per
// table card in creation order), as card value codes. Both empty: a random deal for that attempt.
#include <vector>

struct LevelDeal {
    std::vector<int> hand;
    std::vector<int> table;

    bool IsRandom() const { return hand.empty() && table.empty(); }
    bool operator==(const LevelDeal&) const = default;
};
