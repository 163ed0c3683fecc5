/*
 * Checks three audio sinks from the engine through the same calls: the silent default one, one
 * that records what it was asked to do, and one that plays through SDL. The first two need no
 * device or files. The SDL test builds its own, writing small WAV files into a scratch folder and
 * choosing SDL's dummy driver before the sink is made. Warnings are collected from the log, so the
 * test can tell a reported failure from a silent one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSink.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/audio/SdlAudioSink.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "tests/support/ScratchFolder.h"

using namespace engine;

namespace {

TEST(AudioSinkTest, DefaultSinkIsSilentButKeepsTrackOfLoops) {
    // Passing null brings the default sink back, so Current still has a sink to return.
    AudioSink::SetCurrent(nullptr);
    AudioSink& sink = AudioSink::Current();
    sink.PlayOneShot("button_taped", 1);
    SoundHandle loop = sink.Play("bgm", 1, true);
    SoundHandle once = sink.Play("chime", 1, false);
    EXPECT_TRUE(sink.IsPlaying(loop));
    // With no real playback there is no clip length to wait for: a sound played once counts as
    // over at once, while a loop counts as playing until it is stopped.
    EXPECT_FALSE(sink.IsPlaying(once));
    sink.StopAll();
    EXPECT_FALSE(sink.IsPlaying(loop));
}

TEST(AudioSinkTest, RecordingSinkNotesFrameAndTime) {
    Loop loop;
    RecordingAudioSink sink;
    loop.Step(0.25f);
    loop.Step(0.25f);
    // Two steps of 0.25 have gone by, so this call is noted at frame 2 and time 0.5.
    SoundHandle h = sink.Play("bgm", 0.5f, true);
    sink.SetVolume(h, 0.2f);
    loop.Step(0.25f);
    sink.StopAll();
    ASSERT_EQ(sink.calls().size(), 3u);
    EXPECT_EQ(sink.calls()[0].frame, 2u);
    EXPECT_DOUBLE_EQ(sink.calls()[0].time, 0.5);
    EXPECT_EQ(sink.calls()[1].kind, AudioCall::Kind::SetVolume);
    // SetVolume was given only a handle, so the sink has to keep the name from Play to note it
    // here.
    EXPECT_EQ(sink.calls()[1].name, "bgm");
    EXPECT_FLOAT_EQ(sink.calls()[1].volume, 0.2f);
    EXPECT_EQ(sink.calls()[2].kind, AudioCall::Kind::StopAll);
    EXPECT_EQ(sink.calls()[2].frame, 3u);
    EXPECT_TRUE(sink.Playing().empty());
}

// A short mono 16-bit WAV of a square wave.
void WriteWav(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    const uint32_t rate = 22050, samples = 2205;
    std::vector<int16_t> data(samples);
    // The sign flips every 50 samples, a period of 100 samples or 220.5 Hz at this rate; 2205
    // samples last 0.1 s.
    for (uint32_t i = 0; i < samples; ++i) data[i] = (i / 50) % 2 ? 8000 : -8000;
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(file, std::ios::binary);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 36 bytes of format and chunk headers plus
    // 4410 of samples make 4446.
    u32(o, 36 + samples * 2);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);  // PCM
    u16(o, 1);  // mono
    u32(o, rate);
    // Bytes per second: 22050 samples of 2 bytes each, 44100.
    u32(o, rate * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, samples * 2);
    o.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(samples * 2));
}

// Collects log lines of Warning and above for as long as it lives. The log's callback holds this
// object's address, so it must stay where it was built and take the callback out when it goes.
struct CapturedLog {
    std::vector<std::string> lines;
    CapturedLog() {
        Log::SetSink([this](LogLevel level, std::string_view, std::string_view line) {
            if (level >= LogLevel::Warning) lines.emplace_back(line);
        });
    }
    ~CapturedLog() { Log::SetSink({}); }
    int Mentioning(const std::string& word) const {
        int n = 0;
        // Adds 0 or 1 per line, so a line that has the word twice still counts once.
        for (const auto& l : lines) n += l.find(word) != std::string::npos;
        return n;
    }
};

TEST(AudioSinkTest, SdlSinkOnTheDummyDevice) {
    // SDL picks its driver when audio starts, so this must come before the sink is built.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    enginetest::ScratchFolder root;
    WriteWav(root / "Sound/beep.wav");
    WriteWav(root / "Music/theme.wav");
    CapturedLog log;
    SdlAudioSink sink(root.Path());
    ASSERT_TRUE(sink.deviceOpen());

    // A missing sound plays nothing and is reported once.
    sink.PlayOneShot("no_such_sound", 1);
    sink.PlayOneShot("no_such_sound", 1);
    EXPECT_EQ(sink.Play("no_such_sound", 1, false), 0u);
    // Three requests by two different methods give one line, so the sink remembers which names it
    // has reported.
    EXPECT_EQ(log.Mentioning("no_such_sound"), 1);
    // Names cannot leave the resource folder.
    sink.PlayOneShot("../Sound/beep", 1);
    EXPECT_EQ(log.Mentioning("../Sound/beep"), 1);

    sink.PlayOneShot("beep", 5);  // louder than full is full
    // Looped, because the 0.1 s clip could otherwise end by itself before the checks.
    SoundHandle effect = sink.Play("beep", 0.5f, true);
    ASSERT_NE(effect, 0u);
    EXPECT_TRUE(sink.IsPlaying(effect));
    sink.SetVolume(effect, 0.1f);
    sink.Stop(effect);
    EXPECT_FALSE(sink.IsPlaying(effect));

    SoundHandle music = sink.Play("theme", 0.8f, true);  // looked up under Music first
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(sink.IsPlaying(music));
    sink.StopAll();
    EXPECT_FALSE(sink.IsPlaying(music));
    // One line for the missing sound and one for the refused path; the calls on the real files
    // added no warning.
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
