#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"

namespace {

uint32_t Le(const std::vector<char>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

// The checked-in placeholder sounds, named as the game plays them.
TEST(SoundFilesTest, PlaceholderSoundsAreSmallMonoPcmWavs) {
    std::vector<std::string> names = {"PickTableCard", "PickHandCard", "CantPickCard", "button_taped",
                                      "PanelEnter",    "PanelExit",    "dailog_enter", "dailog_exit",
                                      "Pass",          "pass",         "Fail"};
    for (int i = 1; i <= 10; ++i) names.push_back("PickCombo" + std::to_string(i));
    const std::filesystem::path folder = std::filesystem::path(QB_RESOURCE_DIR) / "Sound";
    for (const std::string& name : names) {
        const std::filesystem::path file = folder / (name + ".wav");
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
        std::vector<char> b = enginetest::ScratchFolder::ReadAll(file);
        ASSERT_GE(b.size(), 44u) << name;
        EXPECT_LT(b.size(), 30u * 1024) << name;
        EXPECT_EQ(std::string(b.data(), 4), "RIFF") << name;
        EXPECT_EQ(std::string(b.data() + 8, 4), "WAVE") << name;
        EXPECT_EQ(Le(b, 20, 2), 1u) << name << ": PCM";
        EXPECT_EQ(Le(b, 22, 2), 1u) << name << ": mono";
        EXPECT_EQ(Le(b, 34, 2), 16u) << name << ": 16-bit";
        EXPECT_EQ(Le(b, 40, 4), b.size() - 44) << name << ": data size";
        int loud = 0;
        for (size_t i = 44; i + 1 < b.size(); i += 2) {
            auto v = static_cast<int16_t>(Le(b, i, 2));
            if (v > 8000 || v < -8000) ++loud;
        }
        EXPECT_GT(loud, 10) << name << " is silent";
    }
}

}  // namespace
