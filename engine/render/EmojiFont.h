#pragma once
// A colour emoji font (bitmap strikes, as Noto Color Emoji ships them) read through FreeType: one
// character's picture scaled to a sprite's size. The font file is opened on the first drawing.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/Texture.h"

namespace engine {

class EmojiFont {
public:
    explicit EmojiFont(std::filesystem::path file);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // Another face on the same file for another thread to draw with (a FreeType face serves one thread
    // at a time); it reads the same mapped bytes, so the font is in memory once.
    std::unique_ptr<EmojiFont> Sibling();
    // The picture of one character centred in width x height, keeping its proportions, with a margin of
    // `margin` of the shorter side all round; nothing when the font is missing or lacks the character.
    std::optional<Texture> Render(char32_t character, int width, int height, float margin = 0.04f);

private:
    struct Face;
    bool Load();

    std::filesystem::path file_;
    std::shared_ptr<const unsigned char> bytes_;  // the file, mapped
    size_t size_ = 0;
    std::unique_ptr<Face> face_;
    bool tried_ = false;
};

}  // namespace engine
