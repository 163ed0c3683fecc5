#pragma once
// One SVG file (plain or gzipped) whose elements are drawn by id into pictures, through librsvg. The
// file is read on the first drawing, not when the document is made, so naming a large file costs
// nothing until one of its pictures is needed.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class SvgDocument {
public:
    explicit SvgDocument(std::filesystem::path file);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // The element with this id ("king_heart") drawn to fill width x height; nothing when the file
    // cannot be read or has no such element. With whiteToAlpha the white of the picture becomes
    // transparent and its colours keep their look over white, so a coloured picture laid under it
    // shows through where the original was white.
    std::optional<Texture> Render(std::string_view elementId, int width, int height, bool whiteToAlpha = false);

private:
    struct Handle;
    bool Load();

    std::filesystem::path file_;
    std::unique_ptr<Handle> handle_;
    bool tried_ = false;
};

}  // namespace engine
