#pragma once
// The promotion manager: fetches, caches and holds the lists and pictures of the maker's other games
// (icon row, left ad, more-games page; the big list is BigAd's, loaded on this object). It shows
// nothing itself: the promotion views read its lists and flags.
#include <memory>
#include <string>
#include <vector>

#include "economy/PromoList.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class HttpClient;
class Scene;
}  // namespace engine

class AdManager : public engine::Component {
public:
    using Picture = std::shared_ptr<const engine::Texture>;

    // This game's number on the promotion server; icon and big entries naming it are not ours to show.
    static constexpr std::string_view projId = "126";
    static constexpr const char* kObjectName = "AdManager";
    // What one list reply or one picture download may weigh, and the largest picture side taken.
    static constexpr std::size_t kMaxListBytes = 64 * 1024;
    static constexpr std::size_t kMaxPictureBytes = 2 * 1024 * 1024;
    static constexpr int kMaxPictureSide = 2048;
    // The built-in icon rows: packaged picture names, in row order.
    static constexpr std::string_view kBuiltInPictures[6] = {"30", "31", "61", "134", "143", "155"};

    // ---- left list ----
    bool isLeftLoaded = false;
    std::vector<Picture> leftAdSprite;
    std::vector<std::string> leftAdUrl;

    bool hadLoadBig = false;
    bool hadLoadLeft = false;
    bool hadLoadMore = false;

    // ---- more-games list ----
    static inline engine::Event<> actionMoreGamesChanged;
    static inline bool isMoreGamesLoaded = false;
    static inline int moreGameCount = 0;
    static inline std::vector<Picture> listSpriteBigMore;
    static inline std::vector<std::string> listMarketUrlBigMore;
    static inline std::vector<Picture> listSpriteSmallMore;
    static inline std::vector<std::string> listMarketUrlSmallMore;
    std::vector<std::string> pathMoreGamesText;

    // ---- icon list ----
    std::vector<std::string> iconAdnetMarketUrls;
    std::vector<std::string> iconAdnetIconUrls;
    std::vector<std::string> adLoadedMarketURL;
    std::vector<Picture> listAppIconSprite;
    static inline engine::Event<> actionIconAdReady;
    static inline bool isIconAdReady = false;

    // Makes the manager's own object (surviving scene loads) unless one exists.
    static void Create();
    static AdManager* Instance() { return _instance.Get(); }

    // The promotion server's base address ("server.promo_host", no trailing '/'); empty = offline.
    static std::string Host();
    // Tests point the downloads at their own client; null goes back to the game's client.
    static void SetHttpClient(engine::HttpClient* client) { httpClient = client; }
    static engine::HttpClient* HttpClientInUse();
    // Forgets what a run learnt, here and in the big list and its views (their statics start afresh
    // with each run of the process; tests start many runs in one).
    static void ResetRun();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts at most one of the level-gated lists: big, then left, then more games.
    void CheckLoadAd();
    static int GetIconAdTapTimes(const std::string& url);
    void IconAdSort();
    engine::Sequence LoadMoreGames();
    engine::Sequence LoadLeftAd();

    // The count kept under a store link (left, big and more-games taps). Only a well-formed store link
    // is ever a key: anything else reads 0 and is never written, so a list can never reach a game key.
    static int GetLinkCount(const std::string& link);
    static void SetLinkCount(const std::string& link, int value);
    static void AddIconTap(const std::string& link);

    // More-games entries for the views: 0 is the first large one, i the small one i-1.
    static bool IsMoreTaped(int index);
    static std::string GetMoreMarketUrl(int index);
    static Picture GetMoreMarketSprite(int index);
    static void UpdateMoreCount();

    // A promoted game's picture: its file in the data folder, else the download (capped in bytes and
    // pixels, decoded by the checked decoder), which is then written to that file. Any failure leaves
    // *out empty.
    static engine::Sequence LoadPicture(std::string file, std::string url, bool jpeg,
                                        std::shared_ptr<Picture> out);
    // A list download: *out gets the reply's text only when the request succeeded with a non-empty
    // body, so a failed refresh never replaces a good cache.
    static engine::Sequence FetchList(PromoList::Kind kind, std::shared_ptr<std::string> out);

private:
    void AddBuildInAds();
    engine::Sequence LoadIconAdStrings();
    engine::Sequence LoadIconAdSprite();
    void ParseNetContent(const std::string& content);
    engine::Sequence ParseLeftNextContent(std::string netString);
    engine::Sequence LoadMoreGamesContent(std::string text);
    void ParseMoreGames(const std::string& text);

    static inline engine::Ref<AdManager> _instance;
    static inline engine::HttpClient* httpClient = nullptr;
    engine::Event<>::Token openLevelToken_ = 0;
    bool subscribed_ = false;
};
