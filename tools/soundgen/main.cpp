// Writes the game's placeholder sounds as small WAV files, named after the sounds the game plays:
//   soundgen [FOLDER]     (default: the build's resources/Sound)
// The output is checked in; run it again after changing a recipe.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace {

using Wave = Synth::Wave;

double Note(int semitonesFromC5) {
    return 523.25 * std::pow(2.0, semitonesFromC5 / 12.0);
}

void CardPick(Synth& s) {  // a table card taken: a bright pluck with a click
    s.Noise(0, 0.012, 6000, 0.35);
    s.Tone(0, 0.11, 880, 1320, 0.8, Wave::Triangle);
    s.Tone(0, 0.09, 1760, 2640, 0.2);
}

void StockDraw(Synth& s) {  // a card slid off the stock
    s.Noise(0, 0.14, 2500, 0.9, 0.02);
    s.Tone(0.01, 0.1, 240, 180, 0.35);
}

void Refused(Synth& s) {  // a tap that does nothing: two low buzzes
    s.Tone(0, 0.08, 190, 160, 0.5, Wave::Square, 0.003);
    s.Tone(0.1, 0.1, 170, 140, 0.5, Wave::Square, 0.003);
}

void StreakStep(Synth& s, int step) {  // one step of a streak, a scale note higher each time
    static constexpr int kScale[10] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16};
    double hz = Note(kScale[step - 1]);
    s.Tone(0, 0.16, hz, hz, 0.8, Wave::Triangle, 0.003);
    s.Tone(0, 0.12, hz * 2, hz * 2, 0.25);
    s.Tone(0, 0.08, hz * 3, hz * 3, 0.1);
}

void ButtonTap(Synth& s) {  // a short pop
    s.Noise(0, 0.008, 5000, 0.3);
    s.Tone(0, 0.06, 700, 560, 0.7, Wave::Sine, 0.002);
}

void PanelOpen(Synth& s) {  // a soft rising swish
    s.Tone(0, 0.2, 320, 760, 0.6, Wave::Sine, 0.03);
    s.Noise(0, 0.16, 1800, 0.25, 0.04);
}

void PanelClose(Synth& s) {  // the same falling
    s.Tone(0, 0.18, 760, 320, 0.6, Wave::Sine, 0.02);
    s.Noise(0, 0.14, 1500, 0.25, 0.02);
}

void Win(Synth& s) {  // a rising major arpeggio
    const int notes[4] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i) {
        double at = i * 0.1, len = i == 3 ? 0.32 : 0.14;
        s.Tone(at, len, Note(notes[i]), Note(notes[i]), 0.7, Wave::Triangle);
        s.Tone(at, len, Note(notes[i] + 12), Note(notes[i] + 12), 0.2);
    }
}

void Loss(Synth& s) {  // a sinking sigh
    const double notes[3] = {392.0, 369.99, 349.23};
    for (int i = 0; i < 3; ++i) s.Tone(i * 0.12, 0.15, notes[i], notes[i], 0.6, Wave::Triangle, 0.01);
    s.Tone(0.36, 0.24, 329.63, 300, 0.6, Wave::Triangle, 0.01, 6, 0.015);
}

struct Recipe {
    std::string name;
    std::function<void(Synth&)> make;
};

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(QB_RESOURCE_DIR) / "Sound";
    std::vector<Recipe> recipes = {
        {"PickTableCard", CardPick},
        {"PickHandCard", StockDraw},
        {"CantPickCard", Refused},
        {"button_taped", ButtonTap},
        {"PanelEnter", PanelOpen},
        {"PanelExit", PanelClose},
        // The panel frameworks play their opening and closing by these effect names.
        {"dailog_enter", PanelOpen},
        {"dailog_exit", PanelClose},
        {"Pass", Win},
        {"pass", Win},
        {"Fail", Loss},
    };
    for (int step = 1; step <= 10; ++step)
        recipes.push_back({"PickCombo" + std::to_string(step), [step](Synth& s) { StreakStep(s, step); }});

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int failed = 0;
    for (const Recipe& r : recipes) {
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
