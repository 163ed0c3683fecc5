/*
 * Hands out increasing handles from 1 and keeps only those that loop.
 */
#include "engine/audio/SilentAudioSink.h"

namespace engine {

SoundHandle SilentAudioSink::Play(const std::string&, float, bool loop) {
    SoundHandle h = next_++;
    if (loop) loops_.insert(h);
    return h;
}

}  // namespace engine
