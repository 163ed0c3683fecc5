/*
 * Mixes tones and filtered noise into one mono sample buffer and writes it out as a 16-bit WAV
 * file. Tone and NoiseSweep grow the buffer to fit, then add to what is already there, so layers
 * may overlap. Sums can pass 1.0 while mixing, so Normalise belongs after the last layer and
 * before WriteWav, which clips whatever is still too loud. The noise state carries over from call
 * to call, so reordering noise layers changes their samples.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Linear rise to 1, then exponential decay. A zero attack skips the first branch, so it never
// divides by zero.
double Envelope(double t, double duration, double attack) {
    if (t < attack) return t / attack;
    double k = (t - attack) / std::max(duration - attack, 1e-6);
    return std::exp(-6.9 * k);  // e^-6.9 is about 1/1000
}

// Phase counts whole cycles; only its fraction matters, so it may grow without limit.
double Shape(Synth::Wave wave, double phase) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Synth::Wave::Sine:
            return std::sin(kTwoPi * p);
        case Synth::Wave::Square:
            return p < 0.5 ? 0.7 : -0.7;
        case Synth::Wave::Triangle:
            return 4 * std::fabs(p - 0.5) - 1;
        case Synth::Wave::Saw:
            return 2 * p - 1;
    }
    return 0;
}

void Put16(std::ofstream& out, uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
}

void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

// Only ever lengthens the buffer; new samples are zero, ready to be added to.
std::vector<float>& Synth::Reserve(double end) {
    size_t n = static_cast<size_t>(std::ceil(end * rate_));
    if (samples_.size() < n) samples_.resize(n, 0.0f);
    return samples_;
}

void Synth::Tone(double start, double duration, double fromHz, double toHz, double gain, Wave wave,
                 double attack, double vibratoHz, double vibratoDepth) {
    std::vector<float>& s = Reserve(start + duration);
    // Rounding down here and for count keeps the writes inside the length Reserve rounded up.
    const size_t first = static_cast<size_t>(start * rate_);
    const size_t count = static_cast<size_t>(duration * rate_);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate_;
        double k = t / duration;
        // The ratio needs nonzero frequencies: 400 to 1600 Hz passes 800 halfway.
        double hz = fromHz * std::pow(toHz / fromHz, k);  // glides evenly in pitch
        if (vibratoHz > 0) hz *= 1 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
        // Summing per-sample steps keeps the wave continuous while hz changes.
        phase += hz / rate_;
        s[first + i] += static_cast<float>(gain * Envelope(t, duration, attack) * Shape(wave, phase));
    }
}

void Synth::Noise(double start, double duration, double cutoffHz, double gain, double attack) {
    NoiseSweep(start, duration, cutoffHz, cutoffHz, gain, attack);
}

void Synth::NoiseSweep(double start, double duration, double fromHz, double toHz, double gain,
                       double attack) {
    std::vector<float>& s = Reserve(start + duration);
    const size_t first = static_cast<size_t>(start * rate_);
    const size_t count = static_cast<size_t>(duration * rate_);
    double lowPassed = 0;
    for (size_t i = 0; i < count; ++i) {
        noise_ = noise_ * 1664525u + 1013904223u;
        // The top 24 bits, divided by 2^23, give 0 up to 2, shifted to -1 up to 1.
        double white = static_cast<double>(noise_ >> 8) / static_cast<double>(1u << 23) - 1;
        double t = static_cast<double>(i) / rate_;
        double cutoff = fromHz * std::pow(toHz / fromHz, t / duration);
        // One-pole low-pass coefficient: a higher cutoff brings it nearer 1, letting more of the
        // noise through.
        double a = 1 - std::exp(-kTwoPi * cutoff / rate_);
        lowPassed += a * (white - lowPassed);
        s[first + i] += static_cast<float>(gain * Envelope(t, duration, attack) * lowPassed);
    }
}

void Synth::Normalise(double peak) {
    float loudest = 0;
    for (float v : samples_) loudest = std::max(loudest, std::fabs(v));
    // Silence or an empty buffer would divide by zero below.
    if (loudest <= 0) return;
    const float k = static_cast<float>(peak) / loudest;
    // Capped at half the buffer so the two edge ramps don't overlap in very short sounds.
    const size_t fade = std::min(samples_.size() / 2, static_cast<size_t>(rate_ / 500));  // 2 ms
    for (size_t i = 0; i < samples_.size(); ++i) {
        float edge = 1;
        if (i < fade) edge = static_cast<float>(i) / static_cast<float>(fade);
        if (samples_.size() - 1 - i < fade)
            edge = static_cast<float>(samples_.size() - 1 - i) / static_cast<float>(fade);
        samples_[i] *= k * edge;
    }
}

bool Synth::WriteWav(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 + 24 + 8 header bytes remain.
    Put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(rate_));
    Put32(out, static_cast<uint32_t>(rate_ * 2));
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float v : samples_) {
        auto q = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<uint16_t>(q));
    }
    return static_cast<bool>(out);
}
