/*
 * Turns PNG and JPEG data into RGBA pixels and back, and moves the bytes between memory and files
 * under one folder. Reading goes from Resolve, which maps a name to a real path, through ReadBytes
 * to Decode; writing a picture encodes it in memory first and then hands the bytes to WriteBytes.
 * Decode checks total size, format, header dimensions and PNG chunk lengths in that order, so the
 * library decoder runs on data that has passed them. Failures come back as an empty optional or
 * false, with the reason in an optional error string.
 */
#include "engine/image/ImageFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/util/DeviceInfo.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
constexpr const char* kTag = "ImageFile";
constexpr std::string_view kFileScheme = "file://";

// URL schemes are case-insensitive: "FILE:" counts too.
bool StartsWithScheme(std::string_view name, std::string_view scheme) {
    if (name.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        // The name alone is folded to lower case, so the scheme passed in must already be lower
        // case.
        const char c = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
        if (c != scheme[i]) return false;
    }
    return true;
}

// The false result lets a bool function fail in one statement; functions that return an optional
// call this and then return nullopt themselves. A null error pointer means the caller does not
// want the reason.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// A refusal means a bug or a hostile name, so it is always logged.
bool Refuse(std::string* error, std::string_view name, const std::string& why) {
    // The log entry does not depend on error, so a caller that passes no string, such as Exists,
    // still leaves a trace of the refusal.
    const std::string text = "Refused '" + std::string(name) + "': " + why;
    Log::Warning(kTag, text);
    return Fail(error, text);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Frees the SDL_RWops structure without calling its close callback. It pairs with SDL_AllocRW in
// Encode, where the data behind the stream is a local VectorSink.
struct RwDeleter {
    void operator()(SDL_RWops* rw) const { SDL_FreeRW(rw); }
};
// Goes through the stream's own close callback, which also releases the structure. Decode uses it
// for the stream SDL builds over constant memory; the picture bytes stay with the caller.
struct RwCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

// An SDL stream that appends what the encoder writes to a vector.
struct VectorSink {
    ImageFile::Bytes bytes;
    // May lie past the end of bytes after a seek; the next write then grows the vector and the gap
    // is filled with zeros.
    size_t position = 0;

    // Encode stores the sink's address in data1 before the encoder sees the stream; Size, Seek and
    // Write get back to the sink through it.
    static VectorSink& Of(SDL_RWops* rw) { return *static_cast<VectorSink*>(rw->hidden.unknown.data1); }
    static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes.size()); }
    static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
        VectorSink& sink = Of(rw);
        // RW_SEEK_SET matches neither test and keeps base 0. With 100 bytes held, an offset of -10
        // from RW_SEEK_END gives position 90.
        Sint64 base = 0;
        if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(sink.position);
        if (whence == RW_SEEK_END) base = static_cast<Sint64>(sink.bytes.size());
        const Sint64 target = base + offset;
        // SDL_SetError returns -1, the value a seek callback reports on failure.
        if (target < 0) return SDL_SetError("seek before start");
        sink.position = static_cast<size_t>(target);
        return target;
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        VectorSink& sink = Of(rw);
        if (size == 0 || count == 0) return 0;
        // Keeps size * count and the end position from wrapping around size_t, which would make
        // the resize below too small for the copy. Returning 0 tells the encoder that nothing was
        // written.
        if (count > SIZE_MAX / size || sink.position > SIZE_MAX - size * count) return 0;
        const size_t length = size * count;
        // Existing bytes are overwritten in place and the vector grows by what sticks out: with
        // 100 bytes held and position 90, a write of 20 resizes it to 110.
        if (sink.bytes.size() < sink.position + length) sink.bytes.resize(sink.position + length);
        std::memcpy(sink.bytes.data() + sink.position, data, length);
        sink.position += length;
        return count;
    }
    static int Close(SDL_RWops*) { return 0; }
};

// Does no bounds check: the caller must make sure that at + width lies within bytes, and width may
// be at most 4. The bytes 00 00 02 80 give 2 * 256 + 128 = 640.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, size_t at, size_t width) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

// Reads the picture's size from its header, so an absurd one is refused before the decoder allocates.
bool HeaderSize(std::span<const std::uint8_t> bytes, bool png, std::uint32_t& width, std::uint32_t& height) {
    if (png) {
        // Signature (8), IHDR length and type (8), then width and height.
        if (bytes.size() < 24) return false;
        // The 24 bytes required above end exactly with the height: width fills offsets 16 to 19,
        // height 20 to 23.
        width = BigEndian(bytes, 16, 4);
        height = BigEndian(bytes, 20, 4);
        return true;
    }
    // JPEG: walk the marker segments up to the first start-of-frame.
    size_t at = 2;
    // The walk starts at 2, behind the start-of-image marker. Each pass needs four bytes, two for
    // the marker and two for the segment length; data that ends before a frame header leaves the
    // loop and counts as damaged.
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return false;
        const std::uint8_t marker = bytes[at + 1];
        // A marker may be preceded by extra 0xFF bytes, so the second one is tried as the start of
        // the marker: FF FF C0 is read as FF C0 one byte later.
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        const size_t length = BigEndian(bytes, at + 2, 2);
        // C4, C8 and CC fall in the same range but do not start a frame: C4 defines Huffman
        // tables, C8 is reserved and CC sets arithmetic coding conditions. Reading a size out of
        // them would give nonsense.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // After the marker (2), length (2) and sample precision (1) come height at +5 and
            // width at +7, two bytes each, so nine bytes must be there. Height comes first, unlike
            // in PNG.
            if (at + 9 > bytes.size()) return false;
            height = BigEndian(bytes, at + 5, 2);
            width = BigEndian(bytes, at + 7, 2);
            return true;
        }
        // The length counts its own two bytes but not the marker, so anything below 2 is
        // malformed. A segment at 2 with length 16 puts the next marker at 2 + 2 + 16 = 20.
        if (length < 2) return false;
        at += 2 + length;
    }
    return false;
}

// ToSurface copies rows on the strength of these checks. The sides are tested first, so the casts
// to size_t below see positive numbers.
bool CheckImage(const Texture& image, std::string* error) {
    if (image.width <= 0 || image.height <= 0 || image.width > ImageFile::MaxSide ||
        image.height > ImageFile::MaxSide) {
        return Fail(error, "image size " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                               " is empty or too large");
    }
    if (image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        return Fail(error, "image buffer holds " + std::to_string(image.rgba.size()) +
                               " bytes, not width * height * 4");
    }
    return true;
}

// Copies the pixels into a surface of SDL's own, so the image need not outlive it.
// SDL_PIXELFORMAT_RGBA32 means the byte order R, G, B, A in memory on any platform, which matches
// the buffer.
Surface ToSurface(const Texture& image, std::string* error) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Fail(error, std::string("cannot make a surface: ") + SDL_GetError());
        return nullptr;
    }
    const size_t row = static_cast<size_t>(image.width) * 4;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < image.height; ++y) {
        // Rows are copied one at a time because the surface's pitch may be larger than width * 4,
        // while the image has no gap between rows.
        std::memcpy(pixels + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                    image.rgba.data() + static_cast<size_t>(y) * row, row);
    }
    return surface;
}

// Shared path of both encoders: checks the image, copies it to a surface and lets save write it
// into a VectorSink. save gets the surface and the stream and must return 0 on success, as the
// SDL_image save functions do.
template <typename Save>
std::optional<ImageFile::Bytes> Encode(const Texture& image, std::string* error, const char* format,
                                       Save save) {
    if (!CheckImage(image, error)) return std::nullopt;
    Surface surface = ToSurface(image, error);
    if (!surface) return std::nullopt;
    std::unique_ptr<SDL_RWops, RwDeleter> rw(SDL_AllocRW());
    if (!rw) {
        Fail(error, std::string("out of memory: ") + SDL_GetError());
        return std::nullopt;
    }
    VectorSink sink;
    // The structure comes from SDL_AllocRW without usable callbacks, so all five are set before
    // save may touch it. sink is a local, hence the stream must not be used after this function
    // returns.
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    rw->size = VectorSink::Size;
    rw->seek = VectorSink::Seek;
    rw->read = VectorSink::Read;
    rw->write = VectorSink::Write;
    rw->close = VectorSink::Close;
    // An encoder that reports success but wrote nothing is treated as a failure too, so a returned
    // vector has at least one byte.
    if (save(surface.get(), rw.get()) != 0 || sink.bytes.empty()) {
        Fail(error, std::string("cannot encode ") + format + ": " + SDL_GetError());
        return std::nullopt;
    }
    // A member of a local is not moved implicitly on return; without std::move the whole encoded
    // picture would be copied.
    return std::move(sink.bytes);
}

// "%41" -> "A"; false for a broken escape.
bool PercentDecode(std::string_view text, std::string& out) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // An escape cut off by the end of the text gives -1 for the absent digit and fails like a
        // wrong one. "%2F" gives 2 * 16 + 15 = 47, which is '/'. On failure out keeps what was
        // decoded so far.
        const int high = i + 1 < text.size() ? hex(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hex(text[i + 2]) : -1;
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// Owns a file descriptor.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd(fd) {}
    ~FileHandle() {
        if (fd >= 0) ::close(fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd; }
    // Reports whether closing worked, since a write error may surface only at that point. Setting
    // fd to -1 keeps the destructor from closing the same number again, which could by then belong
    // to another file.
    bool Close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

}  // namespace

namespace {

// Every chunk of a PNG lies inside the data and the chunks end with IEND. The decoder is not asked to
// read a chunk that claims more bytes than there are: it would spin over the missing bytes for ages.
bool PngChunksInside(std::span<const std::uint8_t> bytes) {
    // The first chunk follows the 8-byte signature. Each chunk has 12 bytes around its data:
    // length, type and checksum, four each.
    size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                     (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
        // The loop condition ensures at + 12 fits, so the subtraction cannot go below zero. Adding
        // length to at instead could wrap where size_t has 32 bits.
        if (length > bytes.size() - at - 12) return false;
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
        // An IHDR chunk at 8 with 13 bytes of data leads to 8 + 12 + 13 = 33.
        at += 12 + static_cast<size_t>(length);
    }
    return false;
}

}  // namespace

ImageFile::ImageFile(std::filesystem::path folder) : folder(std::move(folder)) {}

ImageFile ImageFile::InDataFolder() {
    return ImageFile(DeviceInfo::Default().DataFolder());
}

std::optional<Texture> ImageFile::Decode(std::span<const std::uint8_t> bytes, std::string* error, int maxSide) {
    // Clamping first makes the limit positive, so the unsigned comparison below is sound: maxSide
    // 0 becomes 1, and 100000 becomes 8192.
    const auto side = static_cast<std::uint32_t>(std::clamp(maxSide, 1, MaxSide));
    if (bytes.empty() || bytes.size() > MaxFileBytes) {
        Fail(error, "picture data of " + std::to_string(bytes.size()) + " bytes");
        return std::nullopt;
    }
    // The size fits in an int because anything above MaxFileBytes, 67108864, was turned away
    // above. The stream reads straight from bytes, which must stay alive until decoding ends.
    std::unique_ptr<SDL_RWops, RwCloser> rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!rw) {
        Fail(error, std::string("cannot read picture data: ") + SDL_GetError());
        return std::nullopt;
    }
    // Both probes put the stream back where it was, so the loader below starts at the first byte.
    const bool png = IMG_isPNG(rw.get()) != 0;
    const bool jpeg = !png && IMG_isJPG(rw.get()) != 0;
    if (!png && !jpeg) {
        Fail(error, "not a PNG or JPEG picture");
        return std::nullopt;
    }
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!HeaderSize(bytes, png, width, height)) {
        Fail(error, std::string("damaged ") + (png ? "PNG" : "JPEG") + " header");
        return std::nullopt;
    }
    // The values are still unsigned 32-bit here, so a PNG side of 4294967295 is seen as too large
    // instead of turning negative.
    if (width == 0 || height == 0 || width > side || height > side) {
        Fail(error, "picture size " + std::to_string(width) + "x" + std::to_string(height) +
                        " is empty or too large");
        return std::nullopt;
    }
    if (png && !PngChunksInside(bytes)) {
        Fail(error, "damaged PNG: a chunk runs past the end of the data");
        return std::nullopt;
    }
    // These loaders leave the stream open; rw closes it when the function returns.
    Surface loaded(png ? IMG_LoadPNG_RW(rw.get()) : IMG_LoadJPG_RW(rw.get()));
    if (!loaded) {
        Fail(error, std::string("cannot decode ") + (png ? "PNG" : "JPEG") + ": " + SDL_GetError());
        return std::nullopt;
    }
    // The decoder may deliver palette, grey or 24-bit pixels. Converting them all to RGBA32 lets
    // the copy below assume four bytes per pixel.
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Fail(error, std::string("cannot convert picture: ") + SDL_GetError());
        return std::nullopt;
    }
    Texture image;
    image.width = rgba->w;
    image.height = rgba->h;
    const size_t row = static_cast<size_t>(image.width) * 4;
    image.rgba.resize(row * static_cast<size_t>(image.height));
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.rgba.data() + static_cast<size_t>(y) * row,
                    pixels + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), row);
    }
    return image;
}

std::optional<ImageFile::Bytes> ImageFile::EncodePng(const Texture& image, std::string* error) {
    // The 0 tells SDL_image not to close the stream, which Encode still owns.
    return Encode(image, error, "PNG",
                  [](SDL_Surface* surface, SDL_RWops* rw) { return IMG_SavePNG_RW(surface, rw, 0); });
}

std::optional<ImageFile::Bytes> ImageFile::EncodeJpeg(const Texture& image, int quality, std::string* error) {
    if (quality < 1 || quality > 100) {
        Fail(error, "JPEG quality " + std::to_string(quality) + " is not between 1 and 100");
        return std::nullopt;
    }
    return Encode(image, error, "JPEG", [quality](SDL_Surface* surface, SDL_RWops* rw) {
        return IMG_SaveJPG_RW(surface, rw, 0, quality);
    });
}

std::optional<fs::path> ImageFile::Resolve(std::string_view nameOrAddress, std::string* error) const {
    const std::string_view name = nameOrAddress;
    if (name.find('\0') != std::string_view::npos) {
        Refuse(error, "(name with a NUL byte)", "NUL byte in the name");
        return std::nullopt;
    }
    fs::path candidate;
    if (StartsWithScheme(name, "file:")) {
        // "file:/a.png" has the scheme but not the two slashes, and is refused here instead of
        // being taken for a relative name.
        if (!StartsWithScheme(name, kFileScheme)) {
            Refuse(error, name, "malformed file address");
            return std::nullopt;
        }
        const std::string_view rest = name.substr(kFileScheme.size());
        if (!rest.starts_with('/')) {
            Refuse(error, name, "only local file:/// addresses are read");
            return std::nullopt;
        }
        std::string decoded;
        // '?' and '#' are looked for before decoding, so an escaped "%3F" may still be part of a
        // file name. NUL is looked for again afterwards because "%00" yields one.
        if (rest.find_first_of("?#") != std::string_view::npos || !PercentDecode(rest, decoded) ||
            decoded.find('\0') != std::string::npos) {
            Refuse(error, name, "malformed file address");
            return std::nullopt;
        }
        candidate = decoded;
    } else {
        if (name.empty()) {
            Refuse(error, name, "empty name");
            return std::nullopt;
        }
        if (name.front() == '/' || name.find("://") != std::string_view::npos) {
            Refuse(error, name, "not a name relative to the data folder");
            return std::nullopt;
        }
        const fs::path relative(name);
        // Compares whole components, so a name such as "a..b.png" passes.
        for (const fs::path& part : relative) {
            if (part == "..") {
                Refuse(error, name, "'..' leads out of the data folder");
                return std::nullopt;
            }
        }
        candidate = folder / relative;
    }

    // Follow every symbolic link that exists on the way, then compare with the real folder.
    std::error_code ec;
    // weakly_canonical resolves the part of a path that exists and normalizes the rest, so a file
    // that is yet to be written can be resolved as well.
    const fs::path root = fs::weakly_canonical(folder, ec);
    if (ec || root.empty()) {
        Fail(error, "data folder '" + folder.string() + "' cannot be resolved (" + ec.message() + ")");
        return std::nullopt;
    }
    const fs::path target = fs::weakly_canonical(candidate, ec);
    if (ec) {
        Fail(error, "'" + std::string(name) + "' cannot be resolved (" + ec.message() + ")");
        return std::nullopt;
    }
    // Compares by component, not by text: with root /data/game, the target /data/game2/a.png gives
    // ../game2/a.png and is refused, though the strings share a prefix. "." is the folder itself,
    // which is no file. A ".." decoded from an address is caught here too.
    const fs::path inside = target.lexically_relative(root);
    if (inside.empty() || inside == "." || *inside.begin() == "..") {
        Refuse(error, name, "it lies outside the data folder '" + root.string() + "'");
        return std::nullopt;
    }
    return target;
}

std::optional<ImageFile::Bytes> ImageFile::ReadBytes(std::string_view nameOrAddress,
                                                     std::string* error) const {
    const std::optional<fs::path> path = Resolve(nameOrAddress, error);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) {
        Fail(error, "'" + path->string() + "' is not a file");
        return std::nullopt;
    }
    // The size is checked before the buffer is allocated. An empty file passes and gives an empty
    // vector, which Decode then rejects.
    const std::uintmax_t size = fs::file_size(*path, ec);
    if (ec || size > MaxFileBytes) {
        Fail(error, "'" + path->string() + "' is too large or unreadable");
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    Bytes bytes(static_cast<size_t>(size));
    // A short read sets the stream's fail state, so a file that shrank after its size was taken is
    // an error, not a buffer with a tail of zeros.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Fail(error, "cannot read '" + path->string() + "'");
        return std::nullopt;
    }
    return bytes;
}

bool ImageFile::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes,
                           std::string* error) const {
    // Tested before any folder is created, so a refused address leaves nothing on disk.
    if (StartsWithScheme(name, "file:"))
        return Refuse(error, name, "addresses are for reading; write by name");
    std::error_code ec;
    // The folder itself may not exist yet on a first run.
    fs::create_directories(folder, ec);
    // A failure to create the folder is not reported at this point; the create_directories call
    // for the parent below meets it again and does. That call comes after Resolve, so subfolders
    // are made just for accepted names.
    const std::optional<fs::path> path = Resolve(name, error);
    if (!path) return false;
    if (!path->has_filename()) return Fail(error, "'" + std::string(name) + "' names a folder");
    fs::create_directories(path->parent_path(), ec);
    if (ec)
        return Fail(error,
                    "cannot create folder '" + path->parent_path().string() + "' (" + ec.message() + ")");

    // The temporary file sits in the target's folder because rename cannot cross file systems.
    // mkostemp replaces the X's inside this string, so afterwards it holds the real name that
    // unlink and rename need.
    std::string temporary = (path->parent_path() / ("." + path->filename().string() + ".XXXXXX")).string();
    FileHandle file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0)
        return Fail(error, "cannot create a file next to '" + path->string() + "': " + std::strerror(errno));
    size_t written = 0;
    // write may take fewer bytes than asked: if 4096 of 10000 go through, the next call starts at
    // 4096 with 5904 left. An interrupted call is simply repeated. Empty input skips the loop and
    // produces an empty file.
    while (written < bytes.size()) {
        const ssize_t n = ::write(file.Get(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The message is taken before unlink, which may overwrite errno.
            const std::string reason = std::strerror(errno);
            ::unlink(temporary.c_str());
            return Fail(error, "cannot write '" + path->string() + "': " + reason);
        }
        written += static_cast<size_t>(n);
    }
    // rename runs only if closing succeeded, so a file whose last data failed to reach the disk
    // does not replace the old one.
    if (!file.Close() || ::rename(temporary.c_str(), path->c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        return Fail(error, "cannot write '" + path->string() + "': " + reason);
    }
    return true;
}

bool ImageFile::Exists(std::string_view nameOrAddress) const {
    const std::optional<fs::path> path = Resolve(nameOrAddress);
    std::error_code ec;
    // Refused names, missing files and folders all give false; the error_code overload keeps file
    // system errors from throwing.
    return path && fs::is_regular_file(*path, ec);
}

std::optional<Texture> ImageFile::Read(std::string_view nameOrAddress, std::string* error) const {
    const std::optional<Bytes> bytes = ReadBytes(nameOrAddress, error);
    if (!bytes) return std::nullopt;
    std::optional<Texture> image = Decode(*bytes, error);
    // Decode knows nothing of the file, so its reason gets the name in front here: "'a.png': not a
    // PNG or JPEG picture". Errors from ReadBytes returned earlier, unchanged.
    if (!image && error) *error = "'" + std::string(nameOrAddress) + "': " + *error;
    return image;
}

bool ImageFile::WritePng(std::string_view name, const Texture& image, std::string* error) const {
    const std::optional<Bytes> bytes = EncodePng(image, error);
    // Encoding is finished before the disk is touched, so an image that cannot be encoded leaves
    // an existing file as it was.
    return bytes && WriteBytes(name, *bytes, error);
}

bool ImageFile::WriteJpeg(std::string_view name, const Texture& image, int quality, std::string* error) const {
    const std::optional<Bytes> bytes = EncodeJpeg(image, quality, error);
    return bytes && WriteBytes(name, *bytes, error);
}

}  // namespace engine
