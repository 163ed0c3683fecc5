#pragma once
// The recipes of the placeholder sounds: each file name the game plays with the synthesis that makes it.
#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

struct SoundRecipe {
    std::string name;
    std::function<void(Synth&)> make;
};

// Every placeholder sound, in a fixed order; the same recipes always make the same files.
std::vector<SoundRecipe> SoundRecipes();
