#pragma once
// What each thing still on the board is worth when a level is won and the board is cleared for points:
// the win sequence pays it out, and the level solver counts it into a line's final score.
struct ClearingPoints {
    static constexpr int tableCard = 500;
    static constexpr int tableJoker = 2000;
    static constexpr int stockCard = 500;
    static constexpr int leftJoker = 2000;
};
