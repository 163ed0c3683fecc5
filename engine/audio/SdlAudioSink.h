#pragma once
// The app's sink: plays through SDL_mixer. Sound effects come from <root>/Sound/NAME.wav or .ogg;
// a looping sound is looked for first as music in <root>/Music/NAME.ogg or .wav (streamed; one
// music plays at a time, a new one replaces it); a name with a folder ("Music/theme") is that file
// under the root. Files are loaded once and kept by name. Without an audio device the sink says so
// once and plays silence; a missing or unsafe name is logged once and plays nothing.
#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioSink.h"
#include "engine/audio/SilentAudioSink.h"

namespace engine {

class SdlAudioSink : public AudioSink {
public:
    // Enough channels for the game's overlapping effects: one source of named sounds that
    // overlap, a pool of five effect sources and the board's own sounds.
    static constexpr int kDefaultChannels = 24;

    SdlAudioSink();
    explicit SdlAudioSink(std::filesystem::path resourceRoot, int channels = kDefaultChannels);
    ~SdlAudioSink() override;
    SdlAudioSink(const SdlAudioSink&) = delete;
    SdlAudioSink& operator=(const SdlAudioSink&) = delete;

    // The resource folder of the build (QB_RESOURCE_DIR).
    static std::filesystem::path DefaultResourceRoot();

    bool deviceOpen() const { return open_; }

    void PlayOneShot(const std::string& name, float volume) override;
    SoundHandle Play(const std::string& name, float volume, bool loop) override;
    void Stop(SoundHandle sound) override;
    void SetVolume(SoundHandle sound, float volume) override;
    bool IsPlaying(SoundHandle sound) const override;
    void StopAll() override;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    struct MusicFree {
        void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
    };
    struct Clip {
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
        std::unique_ptr<Mix_Music, MusicFree> music;
    };
    const Clip& Load(const std::string& name, bool loop);
    std::filesystem::path Find(const std::string& name, bool loop, bool& isMusic) const;
    void Missing(const std::string& name, const std::string& why);
    int StartChunk(Mix_Chunk* chunk, float volume, bool loop);

    std::filesystem::path root_;
    bool sdlStarted_ = false;
    bool open_ = false;
    SilentAudioSink silent_;  // answers while there is no device
    std::unordered_map<std::string, Clip> clips_;
    std::unordered_set<std::string> reported_;
    std::unordered_map<SoundHandle, int> channelOf_;
    std::vector<SoundHandle> channelOwner_;
    SoundHandle music_ = 0;
    SoundHandle next_ = 1;
};

}  // namespace engine
