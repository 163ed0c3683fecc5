/*
 * Plays named sound files through SDL_mixer, using mixer channels for effects and the single music
 * stream for music. Load finds and caches a clip by name, then Play or PlayOneShot starts it. Two
 * tables tie handles to channels in both directions and must change together, because the mixer
 * reuses a channel once its sound has ended. If the device did not open, calls go to a silent sink
 * instead, so callers need no check of their own.
 */
#include "engine/audio/SdlAudioSink.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Audio";

int MixerVolume(float volume) {
    // Written as a negation so that NaN also gives 0. A volume of 0.5 becomes 64 of the mixer's
    // 128.
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

// A resource name stays inside the resource folder: no absolute paths, no way up, no odd bytes.
bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return false;
    // Parts are compared whole: "a/../b" is refused, while "a..b" passes.
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

}  // namespace

std::filesystem::path SdlAudioSink::DefaultResourceRoot() {
    return QB_RESOURCE_DIR;
}

SdlAudioSink::SdlAudioSink() : SdlAudioSink(DefaultResourceRoot()) {}

SdlAudioSink::SdlAudioSink(std::filesystem::path resourceRoot, int channels)
    : root_(std::move(resourceRoot)) {
    // Each failure here returns with open_ still false, which sends later calls to the silent
    // sink; sdlStarted_ records separately what the destructor has to shut down.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(kTag, std::string("no audio device (") + SDL_GetError() + "); sounds are silent");
        return;
    }
    sdlStarted_ = true;
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Info(kTag, std::string("no OGG decoder (") + Mix_GetError() + "); only WAV files play");
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        Log::Warning(kTag, std::string("no audio device (") + Mix_GetError() + "); sounds are silent");
        return;
    }
    open_ = true;
    int made = Mix_AllocateChannels(std::max(channels, 1));
    // Sized by what the mixer really allocated, which may be fewer than asked for. 0 marks a
    // channel without a handle.
    channelOwner_.assign(static_cast<size_t>(std::max(made, 0)), 0);
}

SdlAudioSink::~SdlAudioSink() {
    if (open_) {
        // Playback halts first so that no channel is still reading a clip when it is freed.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // The clips go before the device closes.
    clips_.clear();
    if (open_) Mix_CloseAudio();
    if (sdlStarted_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioSink::Missing(const std::string& name, const std::string& why) {
    // The insert succeeds only the first time, so a missing sound played every frame warns once.
    if (reported_.insert(name).second)
        Log::Warning(kTag, "sound '" + name + "' " + why + "; it plays nothing");
}

// Takes the first file that exists. A looping "theme" tries Music/theme.ogg, Music/theme.wav,
// Sound/theme.wav and Sound/theme.ogg; played once, it tries only the two under Sound. A name with
// a slash is used as its own path.
std::filesystem::path SdlAudioSink::Find(const std::string& name, bool loop, bool& isMusic) const {
    struct Candidate {
        std::string stem;
        bool music;
    };
    std::vector<Candidate> candidates;
    if (name.find('/') != std::string::npos) {
        candidates.push_back({name, name.rfind("Music/", 0) == 0});
    } else {
        if (loop) candidates.push_back({"Music/" + name, true});
        candidates.push_back({"Sound/" + name, false});
    }
    std::error_code ec;
    for (const Candidate& c : candidates) {
        const char* first = c.music ? ".ogg" : ".wav";
        const char* second = c.music ? ".wav" : ".ogg";
        for (const char* ext : {first, second}) {
            std::filesystem::path p = root_ / (c.stem + ext);
            // The error_code overload makes an unreadable path count as absent instead of
            // throwing.
            if (std::filesystem::is_regular_file(p, ec)) {
                isMusic = c.music;
                return p;
            }
        }
    }
    return {};
}

const SdlAudioSink::Clip& SdlAudioSink::Load(const std::string& name, bool loop) {
    // The loop flag belongs to the key because the same name can resolve to different files with
    // and without it.
    std::string key = (loop ? "loop:" : "once:") + name;
    auto it = clips_.find(key);
    if (it != clips_.end()) return it->second;
    // The entry is made before loading, so a failure is cached as an empty clip and the disk is
    // not searched again.
    Clip& clip = clips_[key];
    if (!SafeName(name)) {
        Missing(name, "is not a resource name");
        return clip;
    }
    bool isMusic = false;
    std::filesystem::path file = Find(name, loop, isMusic);
    if (file.empty()) {
        Missing(name, "is not under " + root_.string());
        return clip;
    }
    if (isMusic)
        clip.music.reset(Mix_LoadMUS(file.c_str()));
    else
        clip.chunk.reset(Mix_LoadWAV(file.c_str()));
    if (!clip.music && !clip.chunk) Missing(name, std::string("cannot be read (") + Mix_GetError() + ")");
    return clip;
}

int SdlAudioSink::StartChunk(Mix_Chunk* chunk, float volume, bool loop) {
    // The volume is set before the channel starts, so no sample plays at the last sound's volume.
    int ch = Mix_GroupAvailable(-1);
    if (ch < 0 || static_cast<size_t>(ch) >= channelOwner_.size()) {
        Log::Debug(kTag, "every channel is busy; a sound is dropped");
        return -1;
    }
    Mix_Volume(ch, MixerVolume(volume));
    return Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
}

void SdlAudioSink::PlayOneShot(const std::string& name, float volume) {
    if (!open_) return silent_.PlayOneShot(name, volume);
    const Clip& clip = Load(name, false);
    // A name that resolved to music has no chunk, so as a one-shot it plays nothing.
    if (!clip.chunk) return;
    int ch = StartChunk(clip.chunk.get(), volume, false);
    if (ch >= 0) {
        // The channel's last handle is dropped, or stopping that ended sound would cut off this
        // one-shot.
        channelOf_.erase(channelOwner_[static_cast<size_t>(ch)]);
        channelOwner_[static_cast<size_t>(ch)] = 0;
    }
}

SoundHandle SdlAudioSink::Play(const std::string& name, float volume, bool loop) {
    if (!open_) return silent_.Play(name, volume, loop);
    const Clip& clip = Load(name, loop);
    if (clip.music) {
        Mix_VolumeMusic(MixerVolume(volume));
        // Mix_PlayMusic counts plays, so 1 is once; Mix_PlayChannel counts repeats after the
        // first, so StartChunk passes 0.
        if (Mix_PlayMusic(clip.music.get(), loop ? -1 : 1) != 0) {
            Log::Debug(kTag, std::string("music '") + name + "' did not start: " + Mix_GetError());
            return 0;
        }
        // The mixer has one music stream, so new music takes over from the old, whose handle then
        // matches nothing.
        music_ = next_++;
        return music_;
    }
    if (!clip.chunk) return 0;
    int ch = StartChunk(clip.chunk.get(), volume, loop);
    if (ch < 0) return 0;
    SoundHandle h = next_++;
    channelOf_.erase(channelOwner_[static_cast<size_t>(ch)]);
    channelOwner_[static_cast<size_t>(ch)] = h;
    channelOf_[h] = ch;
    return h;
}

void SdlAudioSink::Stop(SoundHandle sound) {
    if (!open_) return silent_.Stop(sound);
    if (sound == 0) return;
    if (sound == music_) {
        Mix_HaltMusic();
        music_ = 0;
        return;
    }
    auto it = channelOf_.find(sound);
    // A handle whose channel has been reused is no longer in the table, so a late Stop does
    // nothing.
    if (it == channelOf_.end()) return;
    Mix_HaltChannel(it->second);
    channelOwner_[static_cast<size_t>(it->second)] = 0;
    channelOf_.erase(it);
}

void SdlAudioSink::SetVolume(SoundHandle sound, float volume) {
    if (!open_) return silent_.SetVolume(sound, volume);
    if (sound == 0) return;
    if (sound == music_) {
        Mix_VolumeMusic(MixerVolume(volume));
        return;
    }
    auto it = channelOf_.find(sound);
    if (it != channelOf_.end()) Mix_Volume(it->second, MixerVolume(volume));
}

bool SdlAudioSink::IsPlaying(SoundHandle sound) const {
    if (!open_) return silent_.IsPlaying(sound);
    if (sound == 0) return false;
    if (sound == music_) return Mix_PlayingMusic() != 0;
    auto it = channelOf_.find(sound);
    // An ended sound may still be in the table, so the channel itself is asked.
    return it != channelOf_.end() && Mix_Playing(it->second) != 0;
}

void SdlAudioSink::StopAll() {
    if (!open_) return silent_.StopAll();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music_ = 0;
    channelOf_.clear();
    // The owners are reset along with the handles, so that the next sound on a channel finds no
    // old owner.
    std::fill(channelOwner_.begin(), channelOwner_.end(), 0);
}

}  // namespace engine
