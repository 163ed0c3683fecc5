#pragma once
// The maker's promotion server on loopback, for tests: the four list texts, the ad configuration and
// pictures by name, each settable (or made to fail) while the server runs.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/Texture.h"
#include "tests/support/LoopbackServer.h"

namespace testsupport {

class PromoServer {
public:
    enum class List { Icon, Left, MoreGames, Big };

    // Paths the game asks for (the query is not part of the path).
    static std::string Path(List list);
    static constexpr const char* kConfigPath = "/ad/get_ad_config.php";

    explicit PromoServer(LoopbackServer& server);

    // The base address for the setting "server.promo_host".
    std::string Base() const { return server_.Url(""); }
    // A list reply; "{base}" in the text stands for Base(). Status other than 200 answers that status
    // with the text as its body.
    void SetList(List list, std::string text, int status = 200);
    void SetConfig(std::string text, int status = 200);
    // A picture served at /pictures/<name>; PictureLink(name) is its address.
    void SetPicture(const std::string& name, std::string bytes);
    std::string PictureLink(const std::string& name) const { return server_.Url("/pictures/" + name); }
    int Served(List list) const { return server_.Served(Path(list)); }
    int ServedPicture(const std::string& name) const { return server_.Served("/pictures/" + name); }

    // A PNG or JPEG of that size filled with one colour (tests build pictures with it).
    static std::string Png(int width, int height, unsigned char r = 200, unsigned char g = 80,
                           unsigned char b = 60);
    static std::string Jpeg(int width, int height, unsigned char r = 60, unsigned char g = 80,
                            unsigned char b = 200);
    static engine::Texture Filled(int width, int height, unsigned char r, unsigned char g, unsigned char b);

private:
    struct Reply {
        std::string text;
        int status = 200;
    };
    void Serve(const std::string& path, std::shared_ptr<Reply> reply);

    LoopbackServer& server_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Reply>> replies_;
};

}  // namespace testsupport
