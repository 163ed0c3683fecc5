#pragma once
// The pictures sprites are drawn with, looked up by name: a PNG of that name under resources/ wins,
// otherwise a row of the picture table (resources/pictures.txt: an emoji, an element of the card deck),
// otherwise a painter the game registered for the name, otherwise a rounded placeholder in a colour
// derived from the name. The engine knows no sprite names; the game registers its painters at start.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/PictureTable.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Texture.h"

namespace engine {

// Lookup, for a name like "card_back" (a name ending in Image::kGraySuffix is the picture of the name
// before it, in greys):
//  1. resources/art/NAME.png, then resources/NAME.png. A name may hold folders ("ui/frame"); one that
//     could lead out of the resource folder ("..", absolute, backslashes) is refused and skips this step.
//  2. The picture table's row for this name, drawn at the size of the name's painter (else
//     PictureSize square). A row whose source is missing (no deck installed, no emoji font) skips this.
//  3. The painter registered for exactly this name, else the one whose key is the longest prefix of the
//     name. A painter may decline a name it does not know (returns false): the placeholder follows.
//  4. The placeholder: a rounded square with a border, its hue taken from a hash of the name, so the
//     same name always looks the same and different names usually differ.
// Pictures are made on first use and kept; registering a painter or changing the folder forgets them
// and moves generation() on, so the drawing knows to drop the textures it made from them.
class SpriteLibrary {
public:
    // Paints the picture for name on a transparent canvas of the size registered with the painter.
    using Painter = std::function<bool(std::string_view name, PixelCanvas& canvas)>;
    enum class Source { File, Picture, Painter, Placeholder };

    SpriteLibrary();

    // The library the game draws from.
    static SpriteLibrary& Instance();

    void RegisterPainter(std::string prefixOrName, int width, int height, Painter paint);
    bool HasPainter(std::string_view name) const;
    // Default: the resources folder of this build.
    void SetResourceFolder(std::filesystem::path folder);
    const std::filesystem::path& resourceFolder() const { return folder_; }

    // Never null: every name gets a picture.
    std::shared_ptr<const Texture> Get(std::string_view name);
    // Where the picture for name comes from (makes it if needed).
    Source SourceOf(std::string_view name);

    // The table of pictures by name; read from the resource folder on the first lookup.
    PictureTable& pictures();

    uint64_t generation() const { return generation_; }
    void ClearCache();

    // The placeholder's fill colour for a name.
    static Color PlaceholderColor(std::string_view name);
    static constexpr int PlaceholderSize = 96;
    static constexpr int PictureSize = 128;

private:
    struct Entry {
        std::shared_ptr<const Texture> texture;
        Source source = Source::Placeholder;
    };
    struct PainterSlot {
        int width = 0, height = 0;
        Painter paint;
    };

    const Entry& Lookup(std::string_view name);
    std::shared_ptr<const Texture> LoadFile(std::string_view name) const;
    const PainterSlot* FindPainter(std::string_view name) const;
    static std::shared_ptr<const Texture> Placeholder(std::string_view name);
    static std::shared_ptr<const Texture> Grayed(const Texture& plain, std::string_view name);

    std::filesystem::path folder_;
    std::map<std::string, PainterSlot, std::less<>> painters_;
    std::map<std::string, Entry, std::less<>> cache_;
    PictureTable pictures_;
    bool picturesRead_ = false;
    uint64_t generation_ = 1;
};

}  // namespace engine
