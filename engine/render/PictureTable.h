#pragma once
// The game's table of pictures by sprite name (resources/pictures.txt), so the art stays data: a row
// names an emoji of the colour emoji font or an element of an SVG document the game registered (the
// installed card deck). Pictures are drawn on first use; with a cache folder each one is kept there as
// a PNG, so later starts read small files instead of parsing the deck again.
//
// Row format, one per line, '#' starts a comment:
//   NAME  emoji HEX                       one character, e.g. "emoji 1F4B0" (money bag)
//   NAME  svg DOCUMENT ELEMENT [clear]    an element by id; "clear" turns its white transparent
//   NAME  shape KIND                      a plain shape in the game's palette: panel (a light frame
//                                         for dark text), button (a deep green for white words),
//                                         row (a pale strip inside a panel)
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/EmojiFont.h"
#include "engine/render/SvgDocument.h"
#include "engine/render/Texture.h"

namespace engine {

class PictureTable {
public:
    struct Row {
        enum class Kind { Emoji, Svg, Shape } kind = Kind::Emoji;
        enum class Shape { Panel, Button, Row } shape = Shape::Panel;
        char32_t character = 0;
        std::string document, element;
        bool clearWhite = false;
    };
    static constexpr const char* kFileName = "pictures.txt";
    static constexpr const char* kDefaultEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    PictureTable();
    ~PictureTable();

    // Reads the rows of a table file; a malformed row is reported with its line and skipped. A missing
    // file leaves the table empty.
    void Load(const std::filesystem::path& file);
    // Parses one row's source ("emoji 1F4B0"); nothing when it is malformed.
    static std::optional<Row> ParseSource(std::string_view source);
    void SetRow(std::string name, Row row) { rows_[std::move(name)] = std::move(row); }
    const Row* Find(std::string_view name) const;
    const std::map<std::string, Row, std::less<>>& rows() const { return rows_; }

    // The SVG file a document name stands for; a document never registered draws nothing.
    void SetDocument(std::string name, std::filesystem::path file);
    bool HasDocument(std::string_view name) const;
    void SetEmojiFont(std::filesystem::path file);
    void SetCacheFolder(std::filesystem::path folder) { cacheFolder_ = std::move(folder); }
    // With deferred writes, a drawn picture is kept back for WriteDeferred instead of being compressed
    // and written while it is drawn, so a first start does not wait for the cache before it shows.
    void SetDeferredWrites(bool deferred) { deferWrites_ = deferred; }
    // Writes up to count kept-back pictures to the cache, oldest first; returns how many remain.
    size_t WriteDeferred(size_t count = SIZE_MAX);
    size_t deferredCount() const { return deferred_.size(); }

    // The picture of the row for name at this size; nothing when the name has no row or its source
    // cannot draw it (no such document, element or character), so the caller's next choice follows.
    std::optional<Texture> Draw(std::string_view name, int width, int height);

    // Draws the emoji among these pictures ahead of Draw, several at once on threads with a face of
    // their own, so a screen showing many icons for the first time does not draw them one by one.
    // Draw then hands out the same pictures it would have drawn. Pictures prepared earlier and not
    // asked for since are dropped.
    struct Request {
        std::string name;
        int width = 0, height = 0;
    };
    void Prepare(const std::vector<Request>& requests);
    size_t preparedCount() const { return prepared_.size(); }

private:
    std::filesystem::path CachePath(std::string_view name, const Row& row, int width, int height) const;

    std::map<std::string, Row, std::less<>> rows_;
    std::map<std::string, std::unique_ptr<SvgDocument>, std::less<>> documents_;
    std::unique_ptr<EmojiFont> emoji_;
    std::filesystem::path cacheFolder_;
    struct Prepared {
        Texture picture;
        bool fromCache = false;
    };
    std::map<std::tuple<std::string, int, int>, Prepared, std::less<>> prepared_;
    bool deferWrites_ = false;
    std::deque<std::pair<std::filesystem::path, Texture>> deferred_;
};

}  // namespace engine
