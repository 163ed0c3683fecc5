/*
 * Holds the process-wide choice of sink and falls back to a built-in silent one.
 */
#include "engine/audio/AudioSink.h"

#include "engine/audio/SilentAudioSink.h"

namespace engine {
namespace {

struct CurrentSink {
    SilentAudioSink silent;
    AudioSink* sink = nullptr;
    // Starts at 1 so that an AudioSource, whose stored generation starts at 0, matches no sink
    // before it plays.
    uint64_t generation = 1;
};

CurrentSink& State() {
    static CurrentSink state;
    return state;
}

}  // namespace

AudioSink& AudioSink::Current() {
    CurrentSink& s = State();
    return s.sink ? *s.sink : s.silent;
}

void AudioSink::SetCurrent(AudioSink* sink) {
    CurrentSink& s = State();
    s.sink = sink;
    ++s.generation;
}

uint64_t AudioSink::currentGeneration() {
    return State().generation;
}

}  // namespace engine
