#pragma once
// The two chests of the level screen that the chest opening popup opens.
enum class ChestType {
    LevelChest = 0,
    StarChest = 1,
};
