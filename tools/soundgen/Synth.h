#pragma once
// A tiny synthesiser for the placeholder sounds: tones, sweeps and noise with envelopes, mixed into one
// mono buffer and written as a 16-bit PCM WAV file.
#include <cstdint>
#include <filesystem>
#include <vector>

class Synth {
public:
    enum class Wave { Sine, Square, Triangle, Saw };

    explicit Synth(int sampleRate = 22050) : rate_(sampleRate) {}

    int sampleRate() const { return rate_; }
    double length() const { return static_cast<double>(samples_.size()) / rate_; }

    // A tone from start (seconds) lasting duration, its pitch gliding from fromHz to toHz, with an attack
    // of attack seconds and an exponential decay to about 1/1000 at its end.
    void Tone(double start, double duration, double fromHz, double toHz, double gain, Wave wave = Wave::Sine,
              double attack = 0.004, double vibratoHz = 0, double vibratoDepth = 0);
    // Noise through a one-pole low-pass at cutoffHz, with the same envelope as Tone.
    void Noise(double start, double duration, double cutoffHz, double gain, double attack = 0.002);
    // Noise whose low-pass cutoff glides from fromHz to toHz: rising for a whoosh, falling for a crash.
    // A long attack makes it swell before it fades.
    void NoiseSweep(double start, double duration, double fromHz, double toHz, double gain,
                    double attack = 0.002);

    // Scales the loudest sample to peak and softens the very first and last milliseconds.
    void Normalise(double peak = 0.8);
    bool WriteWav(const std::filesystem::path& file) const;

private:
    std::vector<float>& Reserve(double end);

    int rate_;
    std::vector<float> samples_;
    uint32_t noise_ = 22222;  // fixed seed: the same file on every run
};
