#pragma once
// Where the game's sounds go: named one-shot sounds, and started sounds (looping or not) that can
// be stopped and turned up or down. One sink is current at a time; the app sets the SDL one, tests a
// recording one, and until then a silent one answers.
//
// Names are resource names: "button_taped" is looked up as a sound effect, a name with a folder
// ("Music/theme") as that file under the resource folder. Volumes are 0..1 as a rule; a sink plays
// anything louder at full volume.
#include <cstdint>
#include <string>

namespace engine {

// A started sound; 0 is no sound.
using SoundHandle = uint64_t;

class AudioSink {
public:
    virtual ~AudioSink() = default;

    virtual void PlayOneShot(const std::string& name, float volume) = 0;
    // Starts a sound that can be controlled; a looping one plays until stopped.
    virtual SoundHandle Play(const std::string& name, float volume, bool loop) = 0;
    virtual void Stop(SoundHandle sound) = 0;
    virtual void SetVolume(SoundHandle sound, float volume) = 0;
    virtual bool IsPlaying(SoundHandle sound) const = 0;
    virtual void StopAll() = 0;

    // The current sink (a silent one unless set). SetCurrent does not take ownership: the sink
    // must stay alive until it is replaced; null restores the silent one.
    static AudioSink& Current();
    static void SetCurrent(AudioSink* sink);
    // Changes with every SetCurrent, so that handles from a replaced sink are known to be stale.
    static uint64_t currentGeneration();
};

}  // namespace engine
