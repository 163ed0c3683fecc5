/*
 * Checks how pictures are encoded, decoded and kept as files below one data folder. Gradient makes
 * a test picture, which is encoded in memory or written through the fixture's files object, then
 * read back and compared. Damaged or oversized data and names that lead out of the folder must be
 * refused with an error text whose words the tests look for. The fixture gives the tests two
 * sibling folders, one handed to ImageFile and one that must stay untouched, and discards log
 * output while a test runs.
 */
#include "engine/image/ImageFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/util/DeviceInfo.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::Texture;
using engine::ImageFile;
using enginetest::ScratchFolder;
using Bytes = ImageFile::Bytes;
namespace fs = std::filesystem;

// Fills the picture row by row with four bytes a pixel: red grows with x, green with y and blue
// with both, so swapped axes or channels show up in a comparison. The std::max calls keep a
// one-column or one-row picture from dividing by zero.
Texture Gradient(int width, int height, bool withAlpha) {
    Texture image{width, height, {}, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.rgba.push_back(static_cast<uint8_t>(x * 255 / std::max(1, width - 1)));
            image.rgba.push_back(static_cast<uint8_t>(y * 255 / std::max(1, height - 1)));
            image.rgba.push_back(static_cast<uint8_t>((x + y) * 200 / std::max(1, width + height - 2)));
            // Alpha falls by 20 a column, so the last column of a 7-wide picture gets 255 - 120 =
            // 135. Keep pictures with alpha at 13 columns or fewer, as column 13 would give -5 and
            // wrap round to 251.
            image.rgba.push_back(withAlpha ? static_cast<uint8_t>(255 - x * 20) : 255);
        }
    }
    return image;
}

// Quiet warnings about refusals the tests provoke on purpose.
class QuietLog {
public:
    QuietLog() {
        engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
    }
    // The sink belongs to the whole process, so it is cleared here; otherwise later tests would
    // log into the discarding one.
    ~QuietLog() { engine::Log::SetSink({}); }
};

// Members are built in the order they are declared: data and outside need scratch, and files needs
// data, so that order must stay. files is constructed before SetUp has created its folder.
class ImageFileTest : public ::testing::Test {
protected:
    ScratchFolder scratch;
    fs::path data = scratch / "data";
    fs::path outside = scratch / "outside";
    ImageFile files{data};
    QuietLog quiet;

    void SetUp() override {
        fs::create_directories(data);
        fs::create_directories(outside);
    }
};

// PNG is lossless, so the comparison is exact, alpha included. It runs once in memory and once
// through a file, to tell a codec failure from a storage failure.
TEST_F(ImageFileTest, PngKeepsEveryPixelExactly) {
    const Texture image = Gradient(7, 5, true);
    std::string error;
    const std::optional<Bytes> png = ImageFile::EncodePng(image, &error);
    ASSERT_TRUE(png) << error;
    const std::optional<Texture> decoded = ImageFile::Decode(*png, &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(*decoded, image);

    // SetUp creates no cache/pictures folder, so the write also has to create the missing parents.
    ASSERT_TRUE(files.WritePng("cache/pictures/a.png", image, &error)) << error;
    const std::optional<Texture> read = files.Read("cache/pictures/a.png", &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, image);
}

// JPEG loses detail, so this bounds the error instead of asking for equality. The picture is
// opaque because JPEG stores no alpha.
TEST_F(ImageFileTest, JpegKeepsThePictureApproximately) {
    const Texture image = Gradient(32, 24, false);
    std::string error;
    ASSERT_TRUE(files.WriteJpeg("b.jpg", image, 95, &error)) << error;
    const std::optional<Texture> read = files.Read("b.jpg", &error);
    ASSERT_TRUE(read) << error;
    // The loop below indexes both pixel arrays by the size of the original, so a different size
    // has to stop the test here.
    ASSERT_EQ(read->width, image.width);
    ASSERT_EQ(read->height, image.height);
    long total = 0;
    int worst = 0;
    for (size_t i = 0; i < image.rgba.size(); ++i) {
        const int difference = std::abs(int(read->rgba[i]) - int(image.rgba[i]));
        // Each fourth byte is alpha, which must come back as 255; it is left out of the sums so
        // that its zero differences do not flatter the average.
        if (i % 4 == 3) {
            EXPECT_EQ(read->rgba[i], 255);
            continue;
        }
        total += difference;
        worst = std::max(worst, difference);
    }
    // Only colour bytes count: 32 x 24 pixels give 3072 bytes, of which 2304 are colour. The mean
    // catches a general drift, the worst value a single badly wrong spot.
    EXPECT_LT(static_cast<double>(total) / (image.rgba.size() * 3 / 4), 3.0);
    EXPECT_LT(worst, 40);

    // The two qualities lie just outside the range 1 to 100 and are refused rather than clamped.
    EXPECT_FALSE(ImageFile::EncodeJpeg(image, 0, &error));
    EXPECT_FALSE(ImageFile::EncodeJpeg(image, 101, &error));
}

TEST_F(ImageFileTest, BadDataDoesNotDecode) {
    const Bytes png = *ImageFile::EncodePng(Gradient(4, 4, true));
    Bytes corrupted = png;
    // The signature and the IHDR chunk take 33 bytes and the next chunk's length four more, so
    // those stay intact. The damage starts at the last letter of that chunk's type and changes
    // each byte from there on.
    for (size_t i = 40; i < corrupted.size(); ++i) corrupted[i] ^= 0x5a;
    // Just the 8-byte signature and the 25-byte IHDR chunk, with no pixel data behind them. The
    // chunk's checksum is not updated for the new width, yet the error must still quote that
    // width.
    Bytes huge = Bytes(png.begin(), png.begin() + 33);
    // PNG stores the width big-endian in bytes 16 to 19: 0x000186a0 is 65536 + 34464 = 100000.
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x86, huge[19] = 0xa0;  // width 100000
    Bytes garbage;
    // A repeatable byte pattern that starts 7, 138, 13 and so matches neither the PNG nor the JPEG
    // signature.
    for (int i = 0; i < 300; ++i) garbage.push_back(static_cast<uint8_t>(i * 131 + 7));
    const std::string text = "<html>not a picture</html>";
    // Runs from no bytes at all to data that breaks off ever later. The last entry is a JPEG start
    // marker with one complete JFIF segment, 2 length bytes plus 14 more, and no picture after it.
    const std::vector<Bytes> cases = {
        {},
        garbage,
        Bytes(text.begin(), text.end()),
        Bytes(png.begin(), png.begin() + 8),   // signature only
        Bytes(png.begin(), png.begin() + 30),  // cut inside the header
        Bytes(png.begin(), png.end() - 20),    // cut inside the data
        corrupted,
        huge,
        Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // A new string for each case, so that a message left by the previous one cannot satisfy
        // the check below.
        std::string error;
        EXPECT_FALSE(ImageFile::Decode(cases[i], &error)) << i;
        EXPECT_FALSE(error.empty()) << i;
    }
    std::string tooLarge;
    EXPECT_FALSE(ImageFile::Decode(huge, &tooLarge));
    EXPECT_NE(tooLarge.find("100000x"), std::string::npos) << tooLarge;  // refused before decoding
    // A picture without pixels is refused, and so is a buffer that does not fit its size: 2 x 2
    // pixels need 16 bytes, not 15.
    EXPECT_FALSE(ImageFile::EncodePng(Texture{0, 0, {}, {}}));
    EXPECT_FALSE(ImageFile::EncodePng(Texture{2, 2, Bytes(15), {}}));

    // A caller's own cap on the side is checked from the header too; the default is MaxSide.
    const Bytes wide = *ImageFile::EncodePng(Gradient(300, 2, false));
    std::string capped;
    // The cap is inclusive: a side of 300 fails against 299 and passes against 300. Passing
    // nullptr for the error is allowed.
    EXPECT_FALSE(ImageFile::Decode(wide, &capped, 299));
    EXPECT_NE(capped.find("300x2"), std::string::npos) << capped;
    EXPECT_TRUE(ImageFile::Decode(wide, nullptr, 300));
    EXPECT_TRUE(ImageFile::Decode(wide));

    // Decode sees only bytes, so it is Read that has to add the file's name to the error.
    files.WriteBytes("junk.png", garbage);
    std::string error;
    EXPECT_FALSE(files.Read("junk.png", &error));
    EXPECT_NE(error.find("junk.png"), std::string::npos) << error;
}

// Found by fuzzing: a 200-byte PNG whose chunk claims far more bytes than the data holds kept the
// decoder spinning for over ten seconds. It is refused before decoding.
TEST_F(ImageFileTest, AChunkLongerThanTheDataIsRefusedBeforeDecoding) {
    const Bytes png = *ImageFile::EncodePng(Gradient(4, 4, true));
    Bytes overlong = png;
    // The first chunk after the header (IHDR ends at byte 33) claims 393,248 bytes.
    overlong[33] = 0x00, overlong[34] = 0x06, overlong[35] = 0x00, overlong[36] = 0x20;
    // IEND carries no data, so it is 12 bytes long: four each for length, type and checksum.
    Bytes noEnd(png.begin(), png.end() - 12);  // without its IEND chunk
    for (const Bytes& bytes : {overlong, noEnd}) {
        std::string error;
        EXPECT_FALSE(ImageFile::Decode(bytes, &error));
        // Looking for the word "chunk" tells this early refusal from a failure inside the decoder.
        EXPECT_NE(error.find("chunk"), std::string::npos) << error;
    }
    // The untouched bytes still decode, so the refusals above come from the damage alone.
    EXPECT_TRUE(ImageFile::Decode(png));
}

// The second write is longer than the first and must replace it whole, with no bytes appended or
// left over.
TEST_F(ImageFileTest, BytesRoundTripAndReplaceAtomically) {
    const Bytes first = {1, 2, 3};
    const Bytes second(5000, 9);
    std::string error;
    ASSERT_TRUE(files.WriteBytes("cache/promo/1.bin", first, &error)) << error;
    EXPECT_TRUE(files.Exists("cache/promo/1.bin"));
    EXPECT_EQ(files.ReadBytes("cache/promo/1.bin"), first);
    ASSERT_TRUE(files.WriteBytes("cache/promo/1.bin", second, &error)) << error;
    EXPECT_EQ(files.ReadBytes("cache/promo/1.bin"), second);
    ASSERT_TRUE(files.WriteBytes("empty.bin", Bytes{}, &error)) << error;
    // An empty file reads as an empty vector, which is not the same as the nullopt returned for a
    // missing file.
    EXPECT_EQ(files.ReadBytes("empty.bin"), Bytes{});

    // The listing includes folders and comes in no fixed order, hence the sort before comparing.
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(data)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"1.bin", "cache", "empty.bin", "promo"}));  // no temporaries left

    EXPECT_FALSE(files.ReadBytes("missing.bin", &error));
    EXPECT_FALSE(files.Exists("missing.bin"));
    EXPECT_FALSE(files.ReadBytes("cache", &error));  // a folder
}

TEST_F(ImageFileTest, FileAddressesInsideTheFolderAreRead) {
    const Bytes bytes = {4, 5, 6};
    ASSERT_TRUE(files.WriteBytes("my pic.png", bytes));
    // canonical resolves links in the scratch path itself, so the addresses are built on the
    // folder's real location.
    const std::string real = fs::canonical(data).string();
    // Percent escapes are decoded, a plain space and a "." step are accepted, and the scheme may
    // be in capitals.
    EXPECT_EQ(files.ReadBytes("file://" + real + "/my%20pic.png"), bytes);
    EXPECT_EQ(files.ReadBytes("file://" + real + "/./my pic.png"), bytes);
    EXPECT_EQ(files.ReadBytes("FILE://" + real + "/my%20pic.png"), bytes);
    std::string error;
    // File addresses are for reading only; even one that points inside the folder is refused for a
    // write.
    EXPECT_FALSE(files.WriteBytes("file://" + real + "/other.png", bytes, &error));
    EXPECT_NE(error.find("Refused"), std::string::npos) << error;
}

TEST_F(ImageFileTest, NamesLeadingOutOfTheFolderAreRefused) {
    ScratchFolder::WriteAll(outside / "secret.png", {'s'});
    // Two links inside the data folder lead out of it, one to a folder and one to a file, so
    // checking the text of a name is not enough to catch them.
    fs::create_directory_symlink(outside, data / "out");
    fs::create_symlink(outside / "secret.png", data / "link.png");
    const std::string real = fs::canonical(data).string();
    // Besides absolute paths and ".." steps, the list has the folder itself, escapes that decode
    // to ".." or to a NUL, a malformed escape, a host name, a query and another scheme. The string
    // with a NUL needs its explicit length of 7, or it would end after "a".
    const std::vector<std::string> names = {
        "",
        "/etc/passwd",
        (outside / "secret.png").string(),
        "../outside/secret.png",
        "a/../../outside/secret.png",
        "cache/../x.png",  // stays inside, but ".." is never taken
        "..",
        ".",
        "out/secret.png",
        "out/new.png",
        "link.png",
        "file:///etc/passwd",
        "file://" + real + "/../outside/secret.png",
        "file://" + real + "/%2e%2e/outside/secret.png",
        "file://" + real + "/out/secret.png",
        "file://" + real,
        "file://localhost" + real + "/a.png",
        "file:" + real + "/a.png",
        "file://" + real + "/a.png?x",
        "file://" + real + "/a%zz.png",
        "http://example.com/a.png",
        std::string("a\0b.png", 7),
        "file://" + real + "/a%00.png",
    };
    for (const std::string& name : names) {
        std::string error;
        EXPECT_FALSE(files.ReadBytes(name, &error)) << name;
        // The word "Refused" matters: out/new.png does not exist, and an ordinary "missing" error
        // would mean that the link had been followed to look for it.
        EXPECT_NE(error.find("Refused"), std::string::npos) << name << " -> " << error;
        EXPECT_FALSE(files.WriteBytes(name, Bytes{1}, &error)) << name;
        EXPECT_FALSE(files.Exists(name)) << name;
    }
    // The return values alone do not prove that nothing was written, so the outside folder is
    // inspected as well.
    EXPECT_EQ(ScratchFolder::ReadAll(outside / "secret.png"), std::vector<char>{'s'});
    EXPECT_FALSE(fs::exists(outside / "new.png"));
    EXPECT_FALSE(fs::exists(scratch / "x.png"));
}

// A link planted at the target's name is replaced by the written file, never written through.
TEST_F(ImageFileTest, WriteReplacesADanglingLinkInsteadOfFollowingIt) {
    // The link's target does not exist, so a write that followed the link would create
    // planted.png. This differs from link.png in the test above, whose target exists outside and
    // where the write is refused.
    fs::create_symlink(outside / "planted.png", data / "avatar.png");
    std::string error;
    ASSERT_TRUE(files.WriteBytes("avatar.png", Bytes{7}, &error)) << error;
    EXPECT_FALSE(fs::exists(outside / "planted.png"));
    EXPECT_FALSE(fs::is_symlink(data / "avatar.png"));
    EXPECT_EQ(files.ReadBytes("avatar.png"), Bytes{7});
}

TEST_F(ImageFileTest, DataFolderComesFromTheDevice) {
    engine::DeviceInfo::Default().SetDataFolder(data);
    ASSERT_TRUE(ImageFile::InDataFolder().WriteBytes("d.bin", Bytes{1}));
    EXPECT_TRUE(fs::exists(data / "d.bin"));
    // DeviceInfo::Default() is shared by the process, so the folder is cleared again for the tests
    // that run later.
    engine::DeviceInfo::Default().SetDataFolder({});
}

}  // namespace
