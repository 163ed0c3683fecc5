/*
 * Turns names into pictures through a table of rows read from a text file, each row naming an
 * emoji character, a built-in shape or an element of an SVG document. Draw looks up the row, takes
 * a picture made ahead by Prepare or a PNG from the cache folder if one fits, and otherwise
 * renders it and stores or queues the result for the cache. Shapes bypass the cache and are
 * painted on each call. Prepare spreads a batch of emoji over several threads and leaves the
 * results for later Draw calls, while WriteDeferred empties the queue of unwritten PNGs in small
 * portions.
 */
#include "engine/render/PictureTable.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PixelCanvas.h"

namespace engine {

namespace {

// Any stretch of whitespace separates words, so indentation and repeated blanks vanish, and a
// blank line gives an empty list.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

uint64_t Fnv1a64(std::string_view text, uint64_t h = 1469598103934665603ull) {
    for (char c : text) {
        // The cast keeps bytes above 127, as in UTF-8 names, from being sign-extended and flipping
        // the upper bits of the hash.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// What identifies a source file's version: its path, size and time of change.
std::string FileStamp(const std::filesystem::path& file) {
    // The error-code overloads don't throw. For a missing file both values become 0, so the stamp
    // is the path followed by ":0:0".
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    const auto time = std::filesystem::last_write_time(file, ec);
    return file.string() + ":" + std::to_string(ec ? 0 : size) + ":" +
           std::to_string(ec ? 0 : time.time_since_epoch().count());
}

// Gives nothing when the file is missing, unreadable or of another size than asked for; Draw and
// Prepare then render the picture anew.
std::optional<Texture> ReadPng(const std::filesystem::path& path, int width, int height) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    // Whatever pixel format the PNG has, the bytes come out in the order R, G, B, A, four to a
    // pixel, as the texture holds them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    std::optional<Texture> out;
    if (rgba->w == width && rgba->h == height) {
        Texture t;
        t.width = width;
        t.height = height;
        t.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        SDL_LockSurface(rgba);
        // Copied row by row because a surface's pitch may be larger than width * 4, while the
        // texture's rows lie back to back.
        for (int y = 0; y < height; ++y)
            std::memcpy(&t.rgba[static_cast<size_t>(y) * static_cast<size_t>(width) * 4],
                        static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        static_cast<size_t>(width) * 4);
        SDL_UnlockSurface(rgba);
        out = std::move(t);
    }
    SDL_FreeSurface(rgba);
    return out;
}

// Failures are silent: the picture is already in memory, and without its file it is only rendered
// again another time.
void WritePng(const std::filesystem::path& path, const Texture& t) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // Written beside and renamed into place, so a half-written file is never read as a picture.
    const std::filesystem::path part = path.string() + ".part";
    // The surface borrows the texture's pixels instead of copying them, so the texture must
    // outlive it; freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(t.rgba.data()), t.width,
                                                              t.height, 32, t.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    const bool saved = IMG_SavePNG(surface, part.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (saved) std::filesystem::rename(part, path, ec);
    if (!saved || ec) std::filesystem::remove(part, ec);
}

Color Hex(uint32_t rgb) {
    return Color::FromBytes(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

// The palette's plain shapes: rounded, a gradient from top to bottom, a rim and a soft highlight.
Texture DrawShape(PictureTable::Row::Shape shape, int width, int height) {
    using Shape = PictureTable::Row::Shape;
    PixelCanvas c(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float side = std::min(w, h);
    struct Style {
        Color top, bottom, rim, shine;
        float radius, rimWidth;
    };
    const Style style = shape == Shape::Panel    ? Style{Hex(0xFFF6E0), Hex(0xF1D9A6), Hex(0x8D5A2B),
                                                      Hex(0xFFFFFF).WithAlpha(0.15f), 0.12f, 0.035f}
                        : shape == Shape::Button ? Style{Hex(0x43A047), Hex(0x1B6E2A), Hex(0x0F4019),
                                                         Hex(0xFFFFFF).WithAlpha(0.25f), 0.3f, 0.06f}
                                                 : Style{Hex(0xFFFBF0), Hex(0xF6E7C4), Hex(0xC9A66B),
                                                         Hex(0xFFFFFF).WithAlpha(0.4f), 0.25f, 0.03f};
    // Both measures scale with the shorter side within limits. A 200 by 100 button gets a radius
    // of 30 and a rim of 6; at 400 by 200 the radius would be 60 and is held to 40. The rim never
    // gets thinner than 2 pixels.
    const float r = std::min(side * style.radius, 40.0f), rim = std::max(2.0f, side * style.rimWidth);
    c.FillRoundedRectGradient(1, 1, w - 2, h - 2, r, style.top, style.bottom);
    c.FillRoundedRect(rim + 2, rim + 2, w - 2 * rim - 4, (h - 2 * rim) * 0.42f, std::max(1.0f, r - rim), style.shine);
    // The rim is stroked last so that it lies over the edge of the gradient.
    c.StrokeRoundedRect(1, 1, w - 2, h - 2, r, rim, style.rim);
    return c.ToTexture("");
}

}  // namespace

// Draw, CachePath and Prepare use emoji_ without a null check, so it is set from the start and
// SetEmojiFont only ever swaps in another font.
PictureTable::PictureTable() : emoji_(std::make_unique<EmojiFont>(kDefaultEmojiFont)) {}

PictureTable::~PictureTable() = default;

// Accepts "emoji HEX", "shape panel|button|row" and "svg DOCUMENT ELEMENT [clear]"; a wrong word
// count or an unknown word gives nothing. Whether the document exists is not checked here but in
// Draw, so documents may be registered after the table is loaded.
std::optional<PictureTable::Row> PictureTable::ParseSource(std::string_view source) {
    const std::vector<std::string> w = Words(source);
    if (w.empty()) return std::nullopt;
    Row row;
    if (w[0] == "emoji" && w.size() == 2) {
        uint32_t code = 0;
        const std::string& hex = w[1];
        auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), code, 16);
        // The whole word must be hexadecimal digits without a "0x" prefix: "1F600" gives 128512,
        // while "1F600x" stops early and is refused. Zero and values beyond Unicode's last code
        // point are refused too.
        if (ec != std::errc() || p != hex.data() + hex.size() || code == 0 || code > 0x10FFFF) return std::nullopt;
        row.kind = Row::Kind::Emoji;
        row.character = static_cast<char32_t>(code);
        return row;
    }
    if (w[0] == "shape" && w.size() == 2) {
        row.kind = Row::Kind::Shape;
        if (w[1] == "panel")
            row.shape = Row::Shape::Panel;
        else if (w[1] == "button")
            row.shape = Row::Shape::Button;
        else if (w[1] == "row")
            row.shape = Row::Shape::Row;
        else
            return std::nullopt;
        return row;
    }
    if (w[0] == "svg" && (w.size() == 3 || (w.size() == 4 && w[3] == "clear"))) {
        row.kind = Row::Kind::Svg;
        row.document = w[1];
        row.element = w[2];
        row.clearWhite = w.size() == 4;
        return row;
    }
    return std::nullopt;
}

// Replaces the whole table, so row pointers from Find don't survive it. A file that can't be
// opened leaves the table empty.
void PictureTable::Load(const std::filesystem::path& file) {
    rows_.clear();
    std::ifstream in(file);
    if (!in) return;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A '#' starts a comment anywhere in a line, so neither names nor sources can contain one.
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        // The source is all that follows the name. In "  coin emoji 1F600" the name starts at 2
        // and is 4 long, so parsing begins at 6. The first match is the name itself, as only
        // blanks precede it.
        const size_t nameEnd = line.find(w[0]) + w[0].size();
        const auto row = w.size() > 1 ? ParseSource(std::string_view(line).substr(nameEnd)) : std::nullopt;
        if (!row) {
            Log::Warning("Sprites", file.string() + ":" + std::to_string(number) + ": not a picture row: " + line);
            continue;
        }
        // When a name occurs twice, the later row wins.
        rows_[w[0]] = *row;
    }
}

const PictureTable::Row* PictureTable::Find(std::string_view name) const {
    auto it = rows_.find(name);
    return it == rows_.end() ? nullptr : &it->second;
}

void PictureTable::SetDocument(std::string name, std::filesystem::path file) {
    documents_[std::move(name)] = std::make_unique<SvgDocument>(std::move(file));
}

bool PictureTable::HasDocument(std::string_view name) const {
    return documents_.find(name) != documents_.end();
}

void PictureTable::SetEmojiFont(std::filesystem::path file) {
    emoji_ = std::make_unique<EmojiFont>(std::move(file));
}

// The file name carries a hash of the size, the source and the stamp of the font or document, so a
// changed source file leads to a new name and the old picture is no longer picked up. Only emoji
// and SVG rows are expected here; Draw handles shapes before it asks for a path.
std::filesystem::path PictureTable::CachePath(std::string_view name, const Row& row, int width,
                                              int height) const {
    std::string key = std::to_string(width) + "x" + std::to_string(height) + "|";
    if (row.kind == Row::Kind::Emoji) {
        key += "emoji " + std::to_string(static_cast<uint32_t>(row.character)) + "|" + FileStamp(emoji_->file());
    } else {
        auto doc = documents_.find(row.document);
        key += "svg " + row.element + (row.clearWhite ? " clear|" : "|") +
               (doc == documents_.end() ? std::string() : FileStamp(doc->second->file()));
    }
    // Sixteen hexadecimal digits and the terminating zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a64(key)));
    // Sprite names may hold folders; the cache keeps one flat folder.
    std::string file(name);
    for (char& c : file)
        if (c == '/') c = '~';
    return cacheFolder_ / (file + "-" + hex + ".png");
}

std::optional<Texture> PictureTable::Draw(std::string_view name, int width, int height) {
    const Row* row = Find(name);
    if (!row || width <= 0 || height <= 0) return std::nullopt;
    // This check lets the rendering step below dereference the document lookup without testing it
    // again.
    if (row->kind == Row::Kind::Svg && !HasDocument(row->document)) return std::nullopt;

    if (row->kind == Row::Kind::Shape) {
        Texture t = DrawShape(row->shape, width, height);
        t.name = std::string(name);
        return t;
    }
    const std::filesystem::path cached =
        cacheFolder_.empty() ? std::filesystem::path() : CachePath(name, *row, width, height);
    // Prepared pictures come before the disk cache, since Prepare has already looked there. The
    // size is part of the key, so one prepared at another size is not used.
    if (!prepared_.empty() && row->kind == Row::Kind::Emoji) {
        auto it = prepared_.find(std::tuple{std::string(name), width, height});
        if (it != prepared_.end()) {
            // The picture is moved out and its entry erased, so each prepared picture serves one
            // call; a repeated request goes on to the cache or the renderer.
            std::optional<Texture> t = std::move(it->second.picture);
            const bool fromCache = it->second.fromCache;
            prepared_.erase(it);
            t->name = std::string(name);
            // A picture that Prepare read from the cache is not written back to it.
            if (!fromCache && !cached.empty()) {
                if (deferWrites_)
                    deferred_.emplace_back(cached, *t);
                else
                    WritePng(cached, *t);
            }
            return t;
        }
    }
    if (!cached.empty())
        if (auto t = ReadPng(cached, width, height)) {
            t->name = std::string(name);
            return t;
        }

    std::optional<Texture> t;
    if (row->kind == Row::Kind::Emoji)
        t = emoji_->Render(row->character, width, height);
    else
        t = documents_.find(row->document)->second->Render(row->element, width, height, row->clearWhite);
    if (!t) return std::nullopt;
    t->name = std::string(name);
    if (!cached.empty()) {
        if (deferWrites_)
            deferred_.emplace_back(cached, *t);
        else
            WritePng(cached, *t);
    }
    return t;
}

// Drops whatever an earlier call left unused, even when the new batch turns out too small to
// prepare. Only emoji rows with a positive size are taken; other requests are left to Draw.
void PictureTable::Prepare(const std::vector<Request>& requests) {
    prepared_.clear();
    struct Job {
        const Request* request;
        char32_t character;
        std::filesystem::path cached;
        std::optional<Texture> picture;
        bool fromCache = false;
    };
    std::vector<Job> jobs;
    for (const Request& r : requests) {
        const Row* row = Find(r.name);
        if (!row || row->kind != Row::Kind::Emoji || r.width <= 0 || r.height <= 0) continue;
        jobs.push_back({&r, row->character,
                        cacheFolder_.empty() ? std::filesystem::path() : CachePath(r.name, *row, r.width, r.height),
                        std::nullopt, false});
    }
    // A few pictures are drawn faster than threads start.
    constexpr size_t kPerThread = 4;
    if (jobs.size() < 2 * kPerThread) return;
    // One thread for every 4 pictures, limited by the hardware and to 4, with the calling thread
    // included: 8 pictures give at most 2 threads, so one helper, and 16 or more give at most 4.
    const unsigned threads = static_cast<unsigned>(std::min<size_t>(
        {jobs.size() / kPerThread, std::max(1u, std::thread::hardware_concurrency()), 4}));
    // Reading cached pictures on the helpers: the PNG reader is set up here, once, not by a helper.
    IMG_Init(IMG_INIT_PNG);
    // The shared counter hands each index to exactly one thread, so no two write to the same job,
    // and a thread with quick jobs simply takes more of them.
    std::atomic<size_t> next{0};
    auto work = [&jobs, &next](EmojiFont& font) {
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            Job& job = jobs[i];
            if (!job.cached.empty())
                if ((job.picture = ReadPng(job.cached, job.request->width, job.request->height))) {
                    job.fromCache = true;
                    continue;
                }
            job.picture = font.Render(job.character, job.request->width, job.request->height);
        }
    };
    {
        // Declared before the helpers so that it is destroyed after them: the threads join while
        // their fonts still exist. Holding the fonts by pointer keeps each in place when the
        // vector grows under a running helper.
        std::vector<std::unique_ptr<EmojiFont>> fonts;
        std::vector<std::jthread> helpers;
        for (unsigned t = 1; t < threads; ++t) {
            fonts.push_back(emoji_->Sibling());
            helpers.emplace_back(work, std::ref(*fonts.back()));
        }
        work(*emoji_);
    }  // the helpers are joined here
    // Back on one thread, so the map needs no lock. Jobs without a picture are left out, and Draw
    // tries those again itself.
    for (Job& job : jobs)
        if (job.picture)
            prepared_[std::tuple{job.request->name, job.request->width, job.request->height}] =
                Prepared{std::move(*job.picture), job.fromCache};
}

// Writes up to count queued pictures, oldest first, and returns how many remain, so a caller can
// spread the disk work over several calls; a count of 0 only reports the queue's length.
size_t PictureTable::WriteDeferred(size_t count) {
    for (; count > 0 && !deferred_.empty(); --count) {
        WritePng(deferred_.front().first, deferred_.front().second);
        deferred_.pop_front();
    }
    return deferred_.size();
}

}  // namespace engine
