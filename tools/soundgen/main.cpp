// Writes the game's placeholder sounds as small WAV files, named after the sounds the game plays:
//   soundgen [FOLDER]     (default: the build's resources/Sound)
// The output is checked in; run it again after changing a recipe.
#include <cstdio>
#include <filesystem>

#include "tools/soundgen/SoundRecipes.h"
#include "tools/soundgen/Synth.h"

int main(int argc, char** argv) {
    const std::filesystem::path folder =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(QB_RESOURCE_DIR) / "Sound";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int failed = 0;
    for (const SoundRecipe& r : SoundRecipes()) {
        Synth synth;
        r.make(synth);
        synth.Normalise();
        const std::filesystem::path file = folder / (r.name + ".wav");
        if (!synth.WriteWav(file)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
            ++failed;
            continue;
        }
        std::printf("%s (%.2f s)\n", file.c_str(), synth.length());
    }
    return failed == 0 ? 0 : 1;
}
