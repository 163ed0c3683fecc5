#pragma once
// The keys the game reads. Escape doubles as the device back key.
namespace engine {

enum class Key {
    Escape,
    Return,
    Space,
    Backspace,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Count,  // number of keys, not a key
};

}  // namespace engine
