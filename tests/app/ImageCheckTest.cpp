/*
 * Painted 100 by 100 pictures are saved as PNG files in a scratch folder and handed to the image
 * check by path. A table pairs each painter with the verdict expected of it, and a file that was
 * never written covers the read failure.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/ImageCheck.h"
#include "tests/support/ScratchFolder.h"

namespace {

std::string WritePicture(const enginetest::ScratchFolder& folder, const char* name,
                         const std::function<void(int, int, Uint8*)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // Rows are pitch bytes apart, which may be more than the 400 bytes their pixels take.
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            // Every pixel starts opaque in one colour, so a painter sets only the channels it
            // wants to differ.
            p[0] = 20, p[1] = 80, p[2] = 50, p[3] = 255;
            paint(x, y, p);
        }
    std::string path = (folder / name).string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

TEST(ImageCheckTest, TellsAPictureFromABlankOrSpeckledScreen) {
    enginetest::ScratchFolder folder;
    struct Case {
        const char* name;
        std::function<void(int, int, Uint8*)> paint;
        bool passes;
    };
    const Case cases[] = {
        {"cleared.png", [](int, int, Uint8*) {}, false},
        {"speck.png",
         [](int x, int y, Uint8* p) {
             // The values run from 0 to 204 without a repeat, so 25 of the 10,000 pixels hold 25
             // colours: variety alone must not pass.
             if (x < 5 && y < 5) p[0] = static_cast<Uint8>(x * 50 + y);
         },
         false},
        {"two-colours.png",
         [](int x, int, Uint8* p) {
             // Here the change covers half the picture but adds just one colour, so area alone
             // must not pass either.
             if (x < 50) p[0] = 200;
         },
         false},
        {"picture.png",
         [](int x, int y, Uint8* p) {
             // The block is 59 by 79 pixels, and its largest values, 237 and 178, still fit a
             // byte.
             if (x > 20 && x < 80 && y > 10 && y < 90) {
                 p[0] = static_cast<Uint8>(x * 3);
                 p[1] = static_cast<Uint8>(y * 2);
             }
         },
         true},
    };
    for (const Case& c : cases) {
        std::string report;
        EXPECT_EQ(ImageCheck::NotBlank(WritePicture(folder, c.name, c.paint), report), c.passes)
            << c.name << ": " << report;
    }
    std::string report;
    EXPECT_FALSE(ImageCheck::NotBlank((folder / "missing.png").string(), report));
    EXPECT_NE(report.find("cannot read"), std::string::npos);
}

}  // namespace
