/*
 * Holds the game's list of sound names and the wav files in the sound folder against each other,
 * in both directions. One test takes each name, reads its file and checks format, size and
 * loudness; the other walks the folder and looks each wav file up in the same list. A new sound
 * therefore needs both its file and its name in PlayedNames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "foundation/SoundName.h"
#include "tests/support/ScratchFolder.h"

namespace {

const std::filesystem::path kFolder = std::filesystem::path(QB_RESOURCE_DIR) / "Sound";

// Reads up to four bytes as a little-endian number, starting from the highest: 0x22 0x56 gives
// 0x5622, which is 22050. The unsigned cast keeps bytes from 0x80 up from smearing their sign over
// the result. Nothing checks the range, so callers make sure the bytes exist.
uint32_t Le(const std::vector<char>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

// Every resource name the game plays: the named sounds, then the effects played by name, with the
// numbered ones spelled out the way their callers compose them.
std::vector<std::string> PlayedNames() {
    // Names must match the file names letter for letter, odd spellings included.
    std::vector<std::string> names(kSoundNames.begin(), kSoundNames.end());
    for (const char* effect : {"dailog_enter", "dailog_exit", "button_taped", "pass", "Fail", "successful",
                               "coins_shop_open", "card_bonuscard", "strike_complete", "card_clear",
                               "coin_appear", "coin_bonus", "spin", "level_star_show", "item_select",
                               "JackpotDrop", "JackpotCollision", "JackpotBottom", "JackpotReward"})
        names.emplace_back(effect);
    for (int k = 1; k <= 3; ++k) {
        names.push_back("pass_star" + std::to_string(k));
        names.push_back("star_chest_collect_" + std::to_string(k));
    }
    return names;
}

TEST(SoundFilesTest, EveryPlayedSoundIsASmallAudibleMonoPcmWav) {
    for (const std::string& name : PlayedNames()) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = kFolder / (name + ".wav");
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
        std::vector<char> b = enginetest::ScratchFolder::ReadAll(file);
        // The header is read at fixed offsets up to byte 43, so a shorter file has to stop the
        // test here. The data chunk must follow directly, as an extra chunk before it would shift
        // the size field.
        ASSERT_GE(b.size(), 44u);
        EXPECT_LT(b.size(), 30u * 1024);
        EXPECT_EQ(std::string(b.data(), 4), "RIFF");
        EXPECT_EQ(std::string(b.data() + 8, 4), "WAVE");
        EXPECT_EQ(Le(b, 20, 2), 1u) << "PCM";
        EXPECT_EQ(Le(b, 22, 2), 1u) << "mono";
        EXPECT_EQ(Le(b, 24, 4), 22050u) << "sample rate";
        EXPECT_EQ(Le(b, 34, 2), 16u) << "16-bit";
        EXPECT_EQ(Le(b, 40, 4), b.size() - 44) << "data size";
        // One second is 22050 samples of two bytes, 44100 in all. The 30 KB limit above is
        // tighter, at about 0.7 seconds.
        EXPECT_LE(Le(b, 40, 4), 22050u * 2) << "longer than a second";
        int loud = 0;
        for (size_t i = 44; i + 1 < b.size(); i += 2) {
            // The cast restores the sign: 0xFFFF becomes -1, where 65535 would count as loud.
            auto v = static_cast<int16_t>(Le(b, i, 2));
            if (v > 8000 || v < -8000) ++loud;
        }
        EXPECT_GT(loud, 10) << "silent";
    }
}

// A file under a name nothing plays is a misspelt recipe: the sound it was meant for stays silent.
TEST(SoundFilesTest, EverySoundFileIsPlayedByTheGame) {
    const std::vector<std::string> played = PlayedNames();
    const std::set<std::string> names(played.begin(), played.end());
    // Looks at this folder only, not at folders inside it.
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".wav") continue;
        EXPECT_TRUE(names.count(file.stem().string())) << file.filename() << " is played by nothing";
    }
}

}  // namespace
