#pragma once
// The music tracks; each member's name is its resource under "Music/". The scene sets the one track
// on the music source and loops it; nothing in the game switches tracks.
#include <array>
#include <cstddef>
#include <string_view>

enum class MusicName {
    BGM,
};

inline constexpr std::array<std::string_view, 1> kMusicNames = {"BGM"};

inline std::string_view MusicNameName(MusicName music) {
    const auto index = static_cast<std::size_t>(music);
    return index < kMusicNames.size() ? kMusicNames[index] : std::string_view{};
}
