/*
 * Turns canned texts and pictures into GET handlers on a LoopbackServer that the caller owns and
 * must keep alive. Each setter wraps its content in a fresh Reply shared with the handler, so a
 * later call for the same path swaps the whole answer and never edits one being sent. Request
 * counts live in the LoopbackServer by path, so they carry on across such a swap and include error
 * replies.
 */
#include "tests/support/PromoServer.h"

#include "engine/image/ImageFile.h"

namespace testsupport {

namespace {

std::string Expand(std::string text, const std::string& base) {
    const std::string token = "{base}";
    // The search resumes behind the inserted base, so a base that itself held the token could not
    // loop forever. With base "B", "{base}/a {base}/b" becomes "B/a B/b".
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + base.size()))
        text.replace(at, token.size(), base);
    return text;
}

}  // namespace

std::string PromoServer::Path(List list) {
    switch (list) {
        case List::Icon:
            return "/ad/get_games_from_cocos2d.php";
        case List::Left:
            return "/left_ad/left_ad.php";
        case List::MoreGames:
            return "/ad/new_more/new_more.php";
        case List::Big:
            return "/newgame/bigad.php";
    }
    return {};
}

PromoServer::PromoServer(LoopbackServer& server) : server_(server) {}

void PromoServer::Serve(const std::string& path, std::shared_ptr<Reply> reply) {
    {
        std::lock_guard lock(mutex_);
        replies_[path] = reply;
    }
    // The handler runs on a server thread and holds its own reference, so the reply lives as long
    // as a request still uses it.
    server_.Get(path, [reply](const httplib::Request&, httplib::Response& response) {
        response.status = reply->status;
        response.set_content(reply->text, "text/plain");
    });
}

void PromoServer::SetList(List list, std::string text, int status) {
    // The port is fixed once the LoopbackServer is constructed, so the base can be written into
    // the text now rather than at each request.
    Serve(Path(list), std::make_shared<Reply>(Reply{Expand(std::move(text), Base()), status}));
}

void PromoServer::SetConfig(std::string text, int status) {
    Serve(kConfigPath, std::make_shared<Reply>(Reply{std::move(text), status}));
}

void PromoServer::SetPicture(const std::string& name, std::string bytes) {
    // The string is a plain byte container here; zero bytes inside a picture are kept.
    auto reply = std::make_shared<Reply>(Reply{std::move(bytes), 200});
    server_.Get("/pictures/" + name, [reply](const httplib::Request&, httplib::Response& response) {
        response.status = reply->status;
        response.set_content(reply->text, "application/octet-stream");
    });
}

engine::Texture PromoServer::Filled(int width, int height, unsigned char r, unsigned char g,
                                    unsigned char b) {
    engine::Texture t;
    t.width = width;
    t.height = height;
    // Four bytes a pixel without row padding, so 2x2 takes 16. Widening before the multiplication
    // avoids int overflow; sizes must not be negative.
    t.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < t.rgba.size(); i += 4) {
        t.rgba[i] = r;
        t.rgba[i + 1] = g;
        t.rgba[i + 2] = b;
        t.rgba[i + 3] = 255;
    }
    return t;
}

std::string PromoServer::Png(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
    auto bytes = engine::ImageFile::EncodePng(Filled(width, height, r, g, b));
    // A failed encoding gives an empty string, not an exception or a test failure.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string PromoServer::Jpeg(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
    // JPEG is lossy, so decoded pixels may differ slightly from the colour asked for.
    auto bytes = engine::ImageFile::EncodeJpeg(Filled(width, height, r, g, b));
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace testsupport
