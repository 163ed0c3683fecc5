#include "tools/soundgen/SoundRecipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace {

using Wave = Synth::Wave;

double Note(int semitonesFromC5) {
    return 523.25 * std::pow(2.0, semitonesFromC5 / 12.0);
}

// ---- Building blocks shared by the families below ----

// A struck bell: the fundamental with a few slightly inharmonic partials that die away sooner.
void Bell(Synth& s, double at, double hz, double length, double gain) {
    s.Tone(at, length, hz, hz, gain, Wave::Sine, 0.002);
    s.Tone(at, length * 0.6, hz * 2.01, hz * 2.01, gain * 0.35, Wave::Sine, 0.002);
    s.Tone(at, length * 0.35, hz * 2.76, hz * 2.76, gain * 0.18, Wave::Sine, 0.002);
    s.Tone(at, length * 0.2, hz * 5.4, hz * 5.4, gain * 0.07, Wave::Sine, 0.002);
}

// Notes one after another, the last one ringing longest: the coin and reward chimes.
void Chime(Synth& s, std::initializer_list<int> notes, double step, double length, double gain = 0.7) {
    const size_t last = notes.size() - 1;
    size_t i = 0;
    for (int n : notes) {
        const double at = static_cast<double>(i) * step;
        const double len = i == last ? length : std::max(step * 2.2, length * 0.5);
        s.Tone(at, len, Note(n), Note(n), gain, Wave::Triangle, 0.002);
        s.Tone(at, len * 0.7, Note(n + 12), Note(n + 12), gain * 0.3, Wave::Sine, 0.002);
        s.Tone(at, len * 0.4, Note(n) * 3, Note(n) * 3, gain * 0.1, Wave::Sine, 0.002);
        ++i;
    }
}

// Tiny high sparkles climbing a major arpeggio from a note.
void Twinkle(Synth& s, double at, int count, int fromNote, double gain = 0.18) {
    static constexpr int kSteps[4] = {0, 4, 7, 12};
    for (int i = 0; i < count; ++i) {
        const double hz = Note(fromNote + kSteps[i % 4] + 12 * (i / 4));
        s.Tone(at + i * 0.045, 0.09, hz, hz, gain, Wave::Sine, 0.001);
    }
}

// Scattered short noise grains, placed by a fixed pseudo-random sequence.
void Crackle(Synth& s, double at, double span, int grains, double cutoffHz, double gain, uint32_t seed) {
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) & 0xFFFF) / 65535.0;
    };
    for (int i = 0; i < grains; ++i) {
        const double t = at + span * next();
        const double len = 0.008 + 0.02 * next();
        const double cutoff = cutoffHz * (0.5 + next());
        const double fade = 1 - 0.6 * (t - at) / span;  // later grains are quieter
        s.Noise(t, len, cutoff, gain * fade * (0.5 + 0.5 * next()), 0.0005);
    }
}

// Noise that swells while its cutoff climbs: air rushing past.
void Whoosh(Synth& s, double at, double length, double fromHz, double toHz, double gain) {
    s.NoiseSweep(at, length, fromHz, toHz, gain, length * 0.75);
}

// A burst of darkening noise on a falling low body.
void Pop(Synth& s, double at, double length, double fromHz, double toHz, double bodyHz, double gain) {
    s.NoiseSweep(at, length, fromHz, toHz, gain, 0.001);
    s.Tone(at, length * 0.6, bodyHz, bodyHz * 0.45, gain * 0.7, Wave::Sine, 0.001);
}

// Something breaking: a darkening noise burst with a tone whose pitch drops under it.
void Break(Synth& s, double length, double fromCutoff, double toCutoff, double fromHz, double toHz,
           double toneGain, Wave wave) {
    s.NoiseSweep(0, length, fromCutoff, toCutoff, 0.9, 0.002);
    s.Tone(0, length * 0.8, fromHz, toHz, toneGain, wave, 0.002);
}

// A soft interface blip, optionally led by a faint click.
void Blip(Synth& s, double at, double hz, double length, double gain = 0.6, bool click = false) {
    if (click) s.Noise(at, 0.006, 4500, gain * 0.35, 0.0005);
    s.Tone(at, length, hz, hz * 1.04, gain, Wave::Sine, 0.003);
    s.Tone(at, length * 0.6, hz * 2, hz * 2.08, gain * 0.15, Wave::Sine, 0.003);
}

// A dull landing.
void Thud(Synth& s, double at, double fromHz, double gain) {
    s.Tone(at, 0.18, fromHz, fromHz * 0.45, gain, Wave::Sine, 0.002);
    s.NoiseSweep(at, 0.09, 1100, 300, gain * 0.5, 0.001);
}

// ---- Cards and the board ----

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

void CardFlip(Synth& s) {  // a card turned over: a flick of air and a light tick
    s.NoiseSweep(0, 0.05, 7000, 2500, 0.6, 0.004);
    s.Tone(0.005, 0.05, 1250, 950, 0.35, Wave::Triangle, 0.001);
}

void CardSettled(Synth& s) {  // a card's move has ended: a soft tick
    Blip(s, 0, 1046.5, 0.06, 0.5, true);
}

void CardCleared(Synth& s) {  // a card swept off the table
    s.NoiseSweep(0, 0.2, 6000, 1200, 0.6, 0.005);
    s.Tone(0, 0.18, 900, 420, 0.45, Wave::Triangle, 0.002);
}

void Praise(Synth& s, int n) {  // "good" n: a quick rising arpeggio, higher and longer as n grows
    static constexpr int kRoot[8] = {0, 2, 4, 5, 7, 9, 11, 12};
    const int root = kRoot[n - 1];
    std::array<int, 5> notes = {root, root + 4, root + 7, root + 12, root + 16};
    const int count = n < 4 ? 3 : n < 7 ? 4 : 5;
    for (int i = 0; i < count; ++i) {
        const double at = i * 0.05;
        const double len = i == count - 1 ? 0.22 : 0.1;
        s.Tone(at, len, Note(notes[i]), Note(notes[i]), 0.65, Wave::Triangle, 0.002);
        s.Tone(at, len * 0.7, Note(notes[i] + 12), Note(notes[i] + 12), 0.2, Wave::Sine, 0.002);
    }
}

// ---- Blockers breaking ----

void LockBreaks(Synth& s) {  // a clank and a ring of metal
    Break(s, 0.12, 8000, 1500, 820, 520, 0.35, Wave::Square);
    s.Tone(0.005, 0.28, 2350, 2320, 0.22, Wave::Sine, 0.001);
    s.Tone(0.005, 0.2, 3170, 3150, 0.12, Wave::Sine, 0.001);
}

void BandageBreaks(Synth& s) {  // cloth ripping in two pulls
    s.NoiseSweep(0, 0.12, 4500, 1500, 0.8, 0.01);
    s.NoiseSweep(0.09, 0.18, 3500, 700, 0.7, 0.005);
    s.Tone(0, 0.2, 330, 160, 0.3, Wave::Triangle, 0.004);
}

void MossBreaks(Synth& s) {  // a soft damp squelch
    s.NoiseSweep(0, 0.22, 1600, 250, 0.9, 0.008);
    s.Tone(0, 0.2, 260, 110, 0.5, Wave::Sine, 0.005, 30, 0.08);
}

void VineBreaks(Synth& s) {  // a sharp snap and the rustle after it
    Break(s, 0.05, 9000, 2500, 640, 240, 0.5, Wave::Triangle);
    s.Tone(0, 0.16, 640, 240, 0.3, Wave::Triangle, 0.001);
    s.NoiseSweep(0.06, 0.14, 3000, 600, 0.45, 0.004);
}

void BombBlast(Synth& s) {  // a deep boom with debris
    s.NoiseSweep(0, 0.6, 4000, 150, 1.0, 0.003);
    s.Tone(0, 0.5, 130, 38, 0.9, Wave::Sine, 0.002);
    Crackle(s, 0.1, 0.4, 10, 5000, 0.25, 7);
}

void KnifeSlash(Synth& s) {  // a fast slash ending on a blade's ting
    s.NoiseSweep(0, 0.1, 1500, 9000, 0.6, 0.07);
    s.Tone(0.08, 0.17, 2800, 2720, 0.3, Wave::Sine, 0.001);
    s.Tone(0.08, 0.12, 4200, 4120, 0.12, Wave::Sine, 0.001);
}

void BalloonPops(Synth& s) {
    Pop(s, 0, 0.08, 9000, 1500, 700, 1.0);
}

// ---- Fireworks ----

void RocketUp(Synth& s, double length, double toCutoff, double toWhistle) {
    Whoosh(s, 0, length, 800, toCutoff, 0.8);
    s.Tone(0, length * 0.95, 700, toWhistle, 0.18, Wave::Sine, length * 0.6, 9, 0.01);
}

void RocketBursts(Synth& s, double length, double fromCutoff, double bodyHz, int grains, uint32_t seed) {
    Pop(s, 0, length * 0.8, fromCutoff, 300, bodyHz, 1.0);
    Crackle(s, 0.1, length - 0.12, grains, 7000, 0.3, seed);
}

void FireworkWhole(Synth& s) {  // one rocket up and bursting
    Whoosh(s, 0, 0.28, 900, 7000, 0.6);
    Pop(s, 0.26, 0.3, 6000, 400, 140, 1.0);
    Crackle(s, 0.32, 0.3, 10, 8000, 0.25, 3);
}

void FireworkBig(Synth& s) {  // a large shell bursting into crackles
    Pop(s, 0, 0.5, 5000, 180, 90, 1.0);
    Crackle(s, 0.05, 0.52, 20, 8000, 0.3, 11);
}

// ---- Stars ----

void PassStar(Synth& s, int k) {  // a result star lands: a bell with its octave below
    static constexpr int kNotes[3] = {12, 16, 19};
    const double hz = Note(kNotes[k - 1]);
    Bell(s, 0, hz, 0.55, 0.8);
    Bell(s, 0, hz / 2, 0.4, 0.25);
    Twinkle(s, 0.06, k + 1, kNotes[k - 1] + 12, 0.12);
}

void PassStarFlash(Synth& s, int k) {  // a star of the result panel flashes in
    static constexpr int kNotes[3] = {14, 19, 24};
    s.NoiseSweep(0, 0.06, 3000, 9000, 0.15, 0.04);
    Bell(s, 0.03, Note(kNotes[k - 1]), 0.45, 0.8);
}

void ChestCollect(Synth& s, int k) {  // a star reaches the chest: two quick bells a fourth apart
    static constexpr int kNotes[3] = {19, 23, 26};
    const double hz = Note(kNotes[k - 1]);
    Bell(s, 0, hz, 0.3, 0.7);
    Bell(s, 0.07, hz * 1.3348, 0.3, 0.5);
}

void LevelStarCollect(Synth& s, int k) {
    static constexpr int kNotes[3] = {12, 16, 19};
    Bell(s, 0, Note(kNotes[k - 1]), 0.35, 0.75);
    Twinkle(s, 0.05, 3, kNotes[k - 1] + 12, 0.12);
}

void StarPing(Synth& s) {  // the star bar reached a star
    Bell(s, 0, Note(24), 0.4, 0.7);
    Twinkle(s, 0.04, 4, 31, 0.1);
}

void StarRises(Synth& s) {  // a star appears on the map: a soft glide up into a bell
    s.Tone(0, 0.12, Note(7), Note(19), 0.3, Wave::Sine, 0.03);
    Bell(s, 0.1, Note(19), 0.4, 0.75);
}

void StarShows(Synth& s) {
    Whoosh(s, 0, 0.12, 2000, 8000, 0.3);
    Bell(s, 0.08, Note(16), 0.35, 0.7);
}

// ---- Coins and rewards ----

void CoinCollect(Synth& s) {
    Chime(s, {19, 24}, 0.07, 0.25);
}

void CoinsSpent(Synth& s) {  // coins leave: a clink and a falling pair
    s.Noise(0, 0.01, 7000, 0.3, 0.0005);
    Chime(s, {24, 17}, 0.06, 0.22);
}

void PiggyBankCoin(Synth& s) {  // a coin dropping into the bank
    s.Tone(0, 0.08, 320, 200, 0.35, Wave::Triangle, 0.001);
    Chime(s, {16, 21, 28}, 0.06, 0.25);
}

void GoldShown(Synth& s) {
    Chime(s, {12, 16, 19, 24}, 0.05, 0.3, 0.6);
    Twinkle(s, 0.15, 3, 31, 0.1);
}

void GoldCardCollect(Synth& s) {
    s.NoiseSweep(0, 0.04, 7000, 3000, 0.35, 0.003);
    Chime(s, {14, 19, 26}, 0.06, 0.28);
}

void CoinAppears(Synth& s) {
    Chime(s, {19, 26}, 0.05, 0.18, 0.55);
}

void CoinBonus(Synth& s) {
    Chime(s, {21, 24, 28}, 0.05, 0.24);
}

void CoinShopOpens(Synth& s) {  // a panel swish with a coin pair at its end
    s.Tone(0, 0.14, 320, 760, 0.4, Wave::Sine, 0.03);
    s.NoiseSweep(0, 0.12, 1200, 3000, 0.15, 0.05);
    s.Tone(0.1, 0.22, Note(12), Note(12), 0.45, Wave::Triangle, 0.002);
    s.Tone(0.16, 0.26, Note(19), Note(19), 0.45, Wave::Triangle, 0.002);
}

void GoldShopOpens(Synth& s) {
    s.Tone(0, 0.14, 360, 820, 0.4, Wave::Sine, 0.03);
    s.NoiseSweep(0, 0.12, 1200, 3000, 0.15, 0.05);
    s.Tone(0.1, 0.22, Note(19), Note(19), 0.45, Wave::Triangle, 0.002);
    s.Tone(0.16, 0.26, Note(24), Note(24), 0.45, Wave::Triangle, 0.002);
}

void BonusArrives(Synth& s) {  // a reward handed over: four bells up a major chord
    static constexpr int kNotes[4] = {7, 12, 16, 19};
    for (int i = 0; i < 4; ++i) Bell(s, i * 0.07, Note(kNotes[i]), i == 3 ? 0.35 : 0.2, 0.6);
}

void BonusMeterFull(Synth& s) {  // the bonus meter fills: a glide up into a held chord
    s.Tone(0, 0.2, 400, 1050, 0.35, Wave::Triangle, 0.02);
    for (int n : {12, 16, 19}) Bell(s, 0.18, Note(n), 0.4, 0.35);
}

void BonusCardUsed(Synth& s) {  // a bonus card played: a falling sparkle over a soft swell
    s.Tone(0, 0.3, Note(7), Note(12), 0.3, Wave::Sine, 0.12);
    int i = 0;
    for (int n : {31, 28, 24, 19}) {
        s.Tone(i * 0.04, 0.12, Note(n), Note(n), 0.35, Wave::Sine, 0.001);
        ++i;
    }
}

void BonusCardEarned(Synth& s) {
    Bell(s, 0, Note(16), 0.2, 0.6);
    Bell(s, 0.08, Note(23), 0.3, 0.6);
}

void KeyPicked(Synth& s) {  // a key jingles
    int i = 0;
    for (int n : {28, 31, 28, 35}) {
        s.Tone(i * 0.05, 0.09, Note(n), Note(n), 0.45, Wave::Triangle, 0.001);
        s.Tone(i * 0.05, 0.06, Note(n) * 2.7, Note(n) * 2.7, 0.1, Wave::Sine, 0.001);
        ++i;
    }
}

void LevelUnlocked(Synth& s) {  // a latch clicks open and a chime answers
    s.Noise(0, 0.01, 6000, 0.4, 0.0005);
    s.Tone(0, 0.05, 320, 240, 0.35, Wave::Square, 0.001);
    Bell(s, 0.08, Note(12), 0.2, 0.6);
    Bell(s, 0.15, Note(19), 0.3, 0.6);
}

void BoxOpens(Synth& s) {  // a lid pops and the contents sparkle
    s.NoiseSweep(0, 0.05, 5000, 1500, 0.6, 0.001);
    s.Tone(0, 0.06, 500, 300, 0.4, Wave::Sine, 0.001);
    Chime(s, {12, 16, 19, 24}, 0.05, 0.28, 0.5);
    Twinkle(s, 0.18, 3, 31, 0.1);
}

void BoxLands(Synth& s) {
    Thud(s, 0, 150, 0.9);
}

void GiftPanelOpens(Synth& s) {
    s.Tone(0, 0.16, 320, 760, 0.4, Wave::Sine, 0.03);
    s.NoiseSweep(0, 0.14, 1200, 3000, 0.15, 0.06);
    static constexpr int kNotes[3] = {16, 19, 24};
    for (int i = 0; i < 3; ++i) Bell(s, 0.1 + i * 0.06, Note(kNotes[i]), 0.25, 0.45);
}

// ---- The garden ----

void ManureShown(Synth& s) {  // a soft plop
    Thud(s, 0, 170, 0.7);
    s.Tone(0.04, 0.12, 220, 140, 0.25, Wave::Sine, 0.01, 25, 0.06);
}

void FertiliserSprinkled(Synth& s) {  // grains pattering down over a faint rising note
    Crackle(s, 0, 0.32, 18, 6000, 0.5, 5);
    s.Tone(0, 0.35, Note(7), Note(14), 0.2, Wave::Sine, 0.1);
}

void Watering(Synth& s) {  // running water: a hiss with bubbles gliding up
    s.NoiseSweep(0, 0.45, 1800, 1200, 0.35, 0.08);
    uint32_t seed = 9;
    for (int i = 0; i < 7; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double hz = 380 + static_cast<double>((seed >> 8) % 500);
        s.Tone(0.03 + i * 0.055, 0.06, hz, hz * 1.6, 0.4, Wave::Sine, 0.004);
    }
}

void FlowerGrows(Synth& s) {  // a wavering glide upward
    s.Tone(0, 0.5, 300, 900, 0.5, Wave::Triangle, 0.08, 6, 0.015);
    s.NoiseSweep(0, 0.4, 600, 2500, 0.12, 0.25);
}

void FlowerBlooms(Synth& s) {  // the flower opens: a bell chord and sparkle
    for (int n : {0, 4, 7, 12}) Bell(s, n * 0.01, Note(n), 0.45, 0.3);
    Twinkle(s, 0.1, 4, 24, 0.1);
}

// ---- Interface ----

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

void LevelOpens(Synth& s) {  // two soft blips up a fifth over a swish
    s.NoiseSweep(0, 0.14, 1200, 3500, 0.15, 0.06);
    Blip(s, 0, Note(7), 0.1, 0.55);
    Blip(s, 0.07, Note(14), 0.16, 0.55);
}

void LevelNext(Synth& s) {
    Blip(s, 0, Note(0), 0.08, 0.6, true);
    Blip(s, 0.06, Note(7), 0.12, 0.6);
}

void ToolUsed(Synth& s) {  // a booster fires: a shimmering rise
    s.Tone(0, 0.3, 400, 1400, 0.5, Wave::Triangle, 0.1, 11, 0.02);
    Twinkle(s, 0.2, 3, 24, 0.12);
}

void ScoreTick(Synth& s) {  // one tick of a counting score
    Blip(s, 0, 1600, 0.035, 0.6);
}

void ScoreDone(Synth& s) {
    Bell(s, 0, Note(12), 0.35, 0.6);
    Bell(s, 0.05, Note(19), 0.3, 0.4);
}

void ItemSelected(Synth& s) {
    Blip(s, 0, 1100, 0.06, 0.6, true);
}

void WheelSpins(Synth& s) {  // a wheel's pegs ticking past, slowing down
    double at = 0;
    for (int i = 0; i < 9; ++i) {
        s.Noise(at, 0.006, 5000, 0.35, 0.0005);
        s.Tone(at, 0.03, 1500, 1300, 0.4, Wave::Triangle, 0.001);
        at += 0.04 + i * 0.01;
    }
}

void Success(Synth& s) {  // a short fanfare: an arpeggio into a held chord
    static constexpr int kNotes[4] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i)
        s.Tone(i * 0.08, 0.14, Note(kNotes[i]), Note(kNotes[i]), 0.55, Wave::Triangle);
    for (int n : {12, 16, 19, 24}) {
        s.Tone(0.32, 0.33, Note(n), Note(n), 0.25, Wave::Triangle, 0.004);
        s.Tone(0.32, 0.25, Note(n + 12), Note(n + 12), 0.06, Wave::Sine, 0.004);
    }
}

void StreakComplete(Synth& s) {  // a fast run up two octaves with a shimmer on top
    static constexpr int kNotes[6] = {0, 4, 7, 12, 16, 19};
    for (int i = 0; i < 6; ++i) {
        const double len = i == 5 ? 0.3 : 0.09;
        s.Tone(i * 0.04, len, Note(kNotes[i]), Note(kNotes[i]), 0.55, Wave::Triangle, 0.002);
    }
    Twinkle(s, 0.24, 4, 24, 0.12);
}

void SaucerBonus(Synth& s) {  // a warbling flying saucer
    s.Tone(0, 0.55, 500, 1300, 0.5, Wave::Triangle, 0.05, 14, 0.06);
    s.Tone(0, 0.5, 750, 1950, 0.15, Wave::Sine, 0.05, 14, 0.06);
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

void JackpotDropped(Synth& s) {  // the ball let go: a short whoosh down into a click
    Whoosh(s, 0, 0.25, 2500, 600, 0.5);
    Blip(s, 0.22, 880, 0.05, 0.5, true);
}

void PinHit(Synth& s) {  // the ball strikes a pin: a bright metal ping
    Bell(s, 0, Note(19), 0.18, 0.6);
}

void SlotLanded(Synth& s) {  // the ball drops into a slot: a thud with a bell on top
    Thud(s, 0, 160, 0.7);
    Bell(s, 0.04, Note(12), 0.25, 0.35);
}

void JackpotPaid(Synth& s) {  // the slot pays: a bell chord up with sparkle
    Chime(s, {0, 4, 7, 12, 16}, 0.07, 0.3);
    Twinkle(s, 0.3, 4, 24, 0.14);
}

}  // namespace

std::vector<SoundRecipe> SoundRecipes() {
    std::vector<SoundRecipe> recipes = {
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

        {"FlipCard", CardFlip},
        {"CardAniDone", CardSettled},
        {"card_clear", CardCleared},
        {"strike_complete", StreakComplete},

        {"BreakLock", LockBreaks},
        {"BreakBandage", BandageBreaks},
        {"BreakMoss", MossBreaks},
        {"BreakVine", VineBreaks},
        {"Tool2Bomb", BombBlast},
        {"Knife", KnifeSlash},
        {"Balloon", BalloonPops},

        {"FireworkUp1", [](Synth& s) { RocketUp(s, 0.5, 6500, 1900); }},
        {"FireworkUp2", [](Synth& s) { RocketUp(s, 0.45, 8000, 2600); }},
        {"FireworkExplode1", [](Synth& s) { RocketBursts(s, 0.58, 6000, 150, 14, 1); }},
        {"FireworkExplode2", [](Synth& s) { RocketBursts(s, 0.62, 4500, 110, 18, 2); }},
        {"Fireworks", FireworkWhole},
        {"FireworksBomb", FireworkBig},

        {"PlayStar", StarPing},
        {"LevelShowStar", StarRises},
        {"level_star_show", StarShows},

        {"gold_coin_collect", CoinCollect},
        {"UseGold", CoinsSpent},
        {"PiggyBankGold", PiggyBankCoin},
        {"ShowBoxGold", GoldShown},
        {"CollectGoldCard", GoldCardCollect},
        {"coin_appear", CoinAppears},
        {"coin_bonus", CoinBonus},
        {"coins_shop_open", CoinShopOpens},
        {"OpenGoldShop", GoldShopOpens},
        {"BonusGet", BonusArrives},
        {"CardBonusFull", BonusMeterFull},
        {"UseCardBonus", BonusCardUsed},
        {"card_bonuscard", BonusCardEarned},
        {"UFOBonus", SaucerBonus},
        {"PickKey", KeyPicked},
        {"UnlockLevel", LevelUnlocked},
        {"BoxOpen", BoxOpens},
        {"BoxLand", BoxLands},
        {"OpenGiftPanel", GiftPanelOpens},

        {"ShowManure", ManureShown},
        {"Fertilizer", FertiliserSprinkled},
        {"Water", Watering},
        {"FlowerGrow", FlowerGrows},
        {"FlowerGrowEnd", FlowerBlooms},

        {"LevelOpen", LevelOpens},
        {"LevelNext", LevelNext},
        {"UseTool", ToolUsed},
        {"PassScore", ScoreTick},
        {"ScoreEnd", ScoreDone},
        {"item_select", ItemSelected},
        {"spin", WheelSpins},
        {"successful", Success},
        {"JackpotDrop", JackpotDropped},
        {"JackpotCollision", PinHit},
        {"JackpotBottom", SlotLanded},
        {"JackpotReward", JackpotPaid},
    };
    for (int step = 1; step <= 10; ++step)
        recipes.push_back({"PickCombo" + std::to_string(step), [step](Synth& s) { StreakStep(s, step); }});
    for (int n = 1; n <= 8; ++n)
        recipes.push_back({"good" + std::to_string(n), [n](Synth& s) { Praise(s, n); }});
    for (int k = 1; k <= 3; ++k) {
        const std::string i = std::to_string(k);
        recipes.push_back({"PassStar" + i, [k](Synth& s) { PassStar(s, k); }});
        recipes.push_back({"pass_star" + i, [k](Synth& s) { PassStarFlash(s, k); }});
        recipes.push_back({"LevelStarCollect" + i, [k](Synth& s) { LevelStarCollect(s, k); }});
        recipes.push_back({"star_chest_collect_" + i, [k](Synth& s) { ChestCollect(s, k); }});
    }
    return recipes;
}
