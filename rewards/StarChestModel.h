#pragma once
// The star chest: every star of a won level is collected into it, at 20 it can be opened, and each
// opening pays the next chest's three rewards (a fixed table for the first ten, random after that)
// and empties it.
#include "economy/GameItem.h"
#include "engine/core/Event.h"
#include "foundation/BaseSingleton.h"

class StarChestModel : public BaseSingleton<StarChestModel> {
public:
    static constexpr int MAX_STARS = 20;
    static constexpr int kSlotCount = 3;
    static constexpr int kTableChests = 10;

    static constexpr const char* kStarCountKey = "star_chest_star_count";
    static constexpr const char* kChestIndexKey = "star_chest_index";
    static constexpr const char* kOpenedKey = "star_chest_opened";

    // [chest][0][slot] the GameItem kind, [chest][1][slot] the amount; slot 0 left, 1 middle, 2 right.
    static constexpr int starBonus[kTableChests][2][kSlotCount] = {
        {{0, 11, 0}, {25, 1, 10}},  // Gems, Boost8 (undo), Gems
        {{0, 14, 0}, {15, 1, 10}},  // Gems, JackpotDrop, Gems
        {{0, 2, 0}, {13, 5, 8}},    // Gems, Lives, Gems
        {{0, 9, 0}, {10, 1, 15}},   // Gems, Boost6, Gems
        {{0, 5, 0}, {10, 1, 12}},   // Gems, Boost2, Gems
        {{0, 2, 0}, {20, 5, 12}},   // Gems, Lives, Gems
        {{0, 6, 0}, {15, 1, 13}},   // Gems, Boost3, Gems
        {{0, 14, 0}, {20, 1, 18}},  // Gems, JackpotDrop, Gems
        {{1, 2, 0}, {10, 5, 11}},   // Coins, Lives, Gems
        {{0, 11, 0}, {20, 1, 16}},  // Gems, Boost8 (undo), Gems
    };

    StarChestModel() = default;

    // The chest index of the last rewards asked for or of the last opening.
    int chestIndex = 0;
    // From the showing of the chest popup for this chest until its rewards are paid; not saved.
    bool isOpening = false;
    // Raised when a star has been added.
    engine::Event<> actionStarChanged;
    // Raised after an opening, and by the chest popup's claim.
    engine::Event<> actionChestChanged;

    int GetStarCount() const;
    // One more star unless the chest is full; a refused star raises nothing.
    void AddOneStar();

    bool IsOpened() const;
    // Star chests opened so far: the next chest to open.
    int GetChestIndex() const;
    // The reward of slot 0, 1 or 2 of the next chest. Beyond the table every call draws anew: coins
    // of 9 to 14 on the sides, one of Boost3 to Boost6 in the middle. Another slot is Points, 0.
    GameItem GetItemType(int itemIndex);
    int GetItemCount(int itemIndex);
    // Empties the chest and moves on to the next one.
    void SetOpened();
};
