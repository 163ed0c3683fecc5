// A promotion server on this machine for trying the game's promotion views by hand: it serves the four
// promotion lists, the ad configuration and the pictures from a folder.
//
//   promoserver [--port N] [--sample] FOLDER
//
// FOLDER holds icon.txt, left.txt, more.txt, big.txt, config.txt and pictures/; "{base}" in a list
// stands for this server's address. --sample first writes a complete example folder (our own
// invented games with generated pictures), keeping files that are already there. Only 127.0.0.1
// is listened on; only plain picture names (letters, digits, '.', '_', '-') are served.
#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/image/ImageFile.h"
#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace {

// Ties a request path to a file in the served folder. main registers one handler per entry, so
// another list needs just an entry in the table below.
struct Route {
    const char* path;
    const char* file;
};

constexpr Route kRoutes[] = {
    {"/ad/get_games_from_cocos2d.php", "icon.txt"}, {"/left_ad/left_ad.php", "left.txt"},
    {"/ad/new_more/new_more.php", "more.txt"},      {"/newgame/bigad.php", "big.txt"},
    {"/ad/get_ad_config.php", "config.txt"},
};

// What WriteSample needs for one invented game: the package goes into the store link, the slug
// begins its picture file names and the colour is the base for Painted. The slug must keep to the
// characters PlainName accepts, or the server would refuse the game's own pictures.
struct SampleGame {
    const char* package;
    const char* slug;
    unsigned char r, g, b;
};

// The order matters to WriteSample: the first three games go into the icon and left lists, the
// first five into the other two, and the first alone gets the wide picture. The sixth has pictures
// but appears in no list.
constexpr SampleGame kGames[] = {
    {"com.marbleowl.gardenpairs", "gardenpairs", 231, 111, 81},
    {"com.marbleowl.lanternlines", "lanternlines", 242, 186, 62},
    {"com.marbleowl.foxtrails", "foxtrails", 96, 170, 230},
    {"com.marbleowl.tidepoolmatch", "tidepoolmatch", 92, 196, 160},
    {"com.marbleowl.cloudcastle", "cloudcastle", 168, 120, 222},
    {"com.marbleowl.honeycombsort", "honeycombsort", 120, 190, 80},
};

// A missing file gives an empty string and not an error, so the request handlers test for the file
// before they call this.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Leaves an existing file alone, so lists edited by hand survive another run with --sample; delete
// a file to have it made again. The parent folder must exist.
void WriteIfMissing(const fs::path& path, const std::string& bytes) {
    if (fs::exists(path)) return;
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A picture in the game's colour: a soft vertical gradient, a light disc and diagonal bands, so the
// games are easy to tell apart on screen.
engine::Texture Painted(int width, int height, const SampleGame& game) {
    engine::Texture t;
    t.width = width;
    t.height = height;
    // Four bytes per pixel, row after row without padding. The sizes are widened before
    // multiplying so that the product is not computed in int.
    t.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const float cx = width * 0.5f;
    const float cy = height * 0.45f;
    const float radius = std::min(width, height) * 0.28f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Falls from 1.0 in the top row to just above 0.75 in the bottom one.
            const float shade = 0.75f + 0.25f * (1.0f - static_cast<float>(y) / static_cast<float>(height));
            // One diagonal step in four is lit. A step is at least 8 pixels: at width 128 the
            // bands repeat every 32 pixels, at width 853 the step is 35 and they repeat every 140.
            const bool band = ((x + y) / std::max(8, width / 24)) % 4 == 0;
            const bool disc = std::hypot(x - cx, y - cy) < radius;
            const unsigned char base[3] = {game.r, game.g, game.b};
            unsigned char* p =
                &t.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4];
            for (int k = 0; k < 3; ++k) {
                float v = base[k] * shade;
                // Mixes in a fifth of white: a red of 231 in the top row becomes 231 * 0.8 + 51 =
                // 235.8, stored as 235. The disc is applied afterwards and is 85% white, so the
                // bands show only faintly through it.
                if (band) v = v * 0.8f + 255 * 0.2f;
                if (disc) v = 255 * 0.85f + v * 0.15f;
                p[k] = static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f));
            }
            p[3] = 255;
        }
    }
    return t;
}

void WritePicture(const fs::path& path, const engine::Texture& t, bool jpeg) {
    // Tested here as well as in WriteIfMissing to spare the encoding of a picture that is already
    // there.
    if (fs::exists(path)) return;
    auto bytes = jpeg ? engine::ImageFile::EncodeJpeg(t) : engine::ImageFile::EncodePng(t);
    if (!bytes) return;
    WriteIfMissing(path, std::string(bytes->begin(), bytes->end()));
}

// Makes the pictures and lists that the routes serve. A list is one line with '*' between all its
// fields, two fields per game, and the order differs: icon and more put the picture before the
// link, left and big the link before the picture.
void WriteSample(const fs::path& folder) {
    fs::create_directories(folder / "pictures");
    std::string icon, left, more, big;
    for (std::size_t i = 0; i < std::size(kGames); ++i) {
        const SampleGame& g = kGames[i];
        const std::string link = std::string("market://details?id=") + g.package;
        const std::string slug = g.slug;
        WritePicture(folder / "pictures" / (slug + "_icon.png"), Painted(128, 128, g), false);
        WritePicture(folder / "pictures" / (slug + "_left.png"), Painted(417, 437, g), false);
        // The first game's picture is 600 by 270 and ends in "_b.jpg", the others are 417 by 437
        // and end in "_s.jpg". The `more` list below repeats the same choice, and the two must
        // agree or the list names a picture that was not written.
        WritePicture(folder / "pictures" / (slug + (i == 0 ? "_b.jpg" : "_s.jpg")),
                     i == 0 ? Painted(600, 270, g) : Painted(417, 437, g), true);
        WritePicture(folder / "pictures" / (slug + "_big.png"), Painted(853, 480, g), false);
        // The separator goes before each entry but the first, so the list neither starts nor ends
        // with '*'. "{base}" is written as it stands and filled in per request, so the folder
        // works with any port.
        if (i < 3)
            icon += (icon.empty() ? "" : "*") + std::string("{base}/pictures/") + slug + "_icon.png*" + link;
        if (i < 3) left += (left.empty() ? "" : "*") + link + "*{base}/pictures/" + slug + "_left.png";
        if (i < 5)
            more += (more.empty() ? "" : "*") + std::string("{base}/pictures/") + slug +
                    (i == 0 ? "_b.jpg" : "_s.jpg") + "*" + link;
        if (i < 5) big += (big.empty() ? "" : "*") + link + "*{base}/pictures/" + slug + "_big.png";
    }
    WriteIfMissing(folder / "icon.txt", icon);
    WriteIfMissing(folder / "left.txt", left);
    WriteIfMissing(folder / "more.txt", more);
    WriteIfMissing(folder / "big.txt", big);
    WriteIfMissing(folder / "config.txt", "true*1*1*1*1*1");
}

// Keeps picture requests inside the pictures folder: no slash or backslash gets through, and
// refusing a leading dot rules out "..", which the character test alone would let pass.
bool PlainName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // holding a non-ASCII byte can have.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

std::string Expand(std::string text, const std::string& base) {
    const std::string token = "{base}";
    // The search resumes behind the inserted address, so inserted text is not scanned again and
    // the loop ends whatever `base` contains.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + base.size()))
        text.replace(at, token.size(), base);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 8080;
    bool sample = false;
    std::string folderArg;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, and the range test below turns that into
            // the usage message.
            port = std::atoi(argv[++i]);
        } else if (arg == "--sample") {
            sample = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << "usage: promoserver [--port N] [--sample] FOLDER\n";
            return 0;
        } else {
            folderArg = arg;
        }
    }
    if (folderArg.empty() || port <= 0 || port > 65535) {
        std::cerr << "usage: promoserver [--port N] [--sample] FOLDER\n";
        return 2;
    }
    const fs::path folder = fs::absolute(folderArg);
    // Must run before the folder test, since it creates the folder: with --sample the name of a
    // new folder is enough.
    if (sample) WriteSample(folder);
    if (!fs::is_directory(folder)) {
        std::cerr << "promoserver: no folder " << folder << "\n";
        return 2;
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    httplib::Server server;
    for (const Route& route : kRoutes) {
        const fs::path file = folder / route.file;
        // `file` and `base` are captured by copy because the handler runs long after this loop
        // pass has ended. The list is read again for each request, so an edit shows without a
        // restart.
        server.Get(route.path, [file, base](const httplib::Request& request, httplib::Response& response) {
            std::cout << "GET " << request.path << "\n" << std::flush;
            if (!fs::is_regular_file(file)) {
                response.status = 404;
                return;
            }
            response.set_content(Expand(Read(file), base), "text/plain");
        });
    }
    // The pattern takes everything after "/pictures/", slashes included, so the name has to pass
    // PlainName before it is used to reach a file.
    server.Get(R"(/pictures/(.+))", [folder](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        const fs::path file = folder / "pictures" / name;
        std::cout << "GET /pictures/" << name << "\n" << std::flush;
        // The name is tested first, so the disk is not asked about a refused one. Both cases give
        // the same 404.
        if (!PlainName(name) || !fs::is_regular_file(file)) {
            response.status = 404;
            return;
        }
        // The type follows from the ending alone; whatever does not end in ".png" is sent as JPEG.
        response.set_content(Read(file), name.ends_with(".png") ? "image/png" : "image/jpeg");
    });
    // Printed before listening because `listen` does not return while the server runs.
    std::cout << "promotion server for " << folder.string() << " at " << base
              << "\nrun the game with: --set server.promo_host=" << base << "\n"
              << std::flush;
    if (!server.listen("127.0.0.1", port)) {
        std::cerr << "promoserver: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    return 0;
}
