/*
 * Fills the in-game promotion lists and hands their pictures and links to the views. The icon,
 * left and more-games lists share one path: the cached text is parsed at once, FetchList asks the
 * server, and a usable reply is stored, being parsed in the same run only if nothing was cached.
 * LoadPicture then turns each entry into a texture. Pictures and links live in parallel lists
 * matched by index, so both must change together. Start begins with the icons, and CheckLoadAd
 * releases the other lists as levels open. Listeners are told through actionIconAdReady and
 * actionMoreGamesChanged.
 */
#include "economy/AdManager.h"

#include <algorithm>
#include <utility>

#include "economy/BigAd.h"
#include "economy/StartAd.h"
#include "economy/SystemPorting.h"
#include "economy/UIBigAd.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/image/ImageFile.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpGet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "foundation/LevelDataManager.h"

namespace {

constexpr const char* kTag = "AdManager";
// Put before the link, this keeps the icon tap counter apart from the link counter, which is
// stored under the bare link.
constexpr const char* kIconTapPrefix = "tap_times";

// Seconds waited between entries of the icon, left and more-games lists, so pictures load one
// after another rather than in a burst.
constexpr float kIconPause = 0.2f;
constexpr float kLeftPause = 0.3f;
constexpr float kMorePause = 0.3f;

// The six built-in rows: games of ours, with pictures that ship with the game.
constexpr std::string_view kBuiltInPackages[6] = {
    "com.marbleowl.tilebloom",    "com.marbleowl.mahjongmeadow", "com.marbleowl.spidergarden",
    "com.marbleowl.pyramidpeaks", "com.marbleowl.bubblegrove",   "com.marbleowl.wordorchard",
};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The left and more-games loaders use this to leave out the row that matches
// SystemPorting::package; the icon list filters by projId instead.
bool IsOwnPackage(const std::string& package) {
    return package == SystemPorting::package;
}

// A built-in row's picture: a tile in the game's colour with a lighter band, drawn once per run.
AdManager::Picture BuiltInPicture(std::size_t row, std::string_view name) {
    static const std::uint8_t colours[6][3] = {{232, 96, 76},  {76, 160, 232},  {120, 200, 90},
                                               {240, 190, 60}, {170, 110, 220}, {60, 190, 180}};
    constexpr int kSide = 128;
    auto picture = std::make_shared<engine::Texture>();
    picture->width = kSide;
    picture->height = kSide;
    picture->name = std::string(name);
    picture->rgba.resize(static_cast<std::size_t>(kSide) * kSide * 4);
    const std::uint8_t* c = colours[row % 6];
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Diagonal stripes: x + y from 0 to 15 gives 0 and is light, 16 to 47 gives 1 or 2 and
            // keeps the base colour, and 48 starts the next light band.
            const bool band = (x + y) / 16 % 3 == 0;
            std::uint8_t* p = &picture->rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
            // The light band is halfway to white: a channel of 232 becomes (232 + 255) / 2 = 243.
            for (int k = 0; k < 3; ++k) p[k] = band ? static_cast<std::uint8_t>((c[k] + 255) / 2) : c[k];
            p[3] = 255;
        }
    }
    return picture;
}

// A zero or negative setting falls back to 10 seconds, so a request never runs with a limit that
// is not positive.
double TimeoutSeconds() {
    double timeout = engine::Settings::Instance().GetDouble("http.timeout_seconds", 10);
    return timeout > 0 ? timeout : 10;
}

}  // namespace

// Repeated calls do nothing once an instance exists. A current loop is required, because the
// manager is a component on an object in that loop's scene.
void AdManager::Create() {
    if (Instance()) return;
    engine::Loop* loop = engine::Loop::Current();
    if (!loop) {
        engine::Log::Error(kTag, "no loop to create the promotion manager in");
        return;
    }
    // The game keeps one scene for its whole run, so the manager's own object outlives every screen.
    loop->scene().CreateObject(kObjectName)->AddComponent<AdManager>();
}

// Trailing slashes are dropped because FetchList appends the list address directly to this text.
// An empty result means no server is set, which callers treat as offline.
std::string AdManager::Host() {
    std::string host = engine::Settings::Instance().GetString("server.promo_host");
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

// A client set in httpClient takes precedence over the shared one, for list and picture requests
// alike.
engine::HttpClient* AdManager::HttpClientInUse() {
    return httpClient ? httpClient : &engine::HttpClient::Instance();
}

// Drops the listeners and the icon and more-games state, then resets the other promotion classes.
// With _instance cleared, the next manager's Awake sets it afresh.
void AdManager::ResetRun() {
    actionMoreGamesChanged.RemoveAll();
    actionIconAdReady.RemoveAll();
    isMoreGamesLoaded = false;
    moreGameCount = 0;
    listSpriteBigMore.clear();
    listMarketUrlBigMore.clear();
    listSpriteSmallMore.clear();
    listMarketUrlSmallMore.clear();
    isIconAdReady = false;
    _instance = nullptr;
    BigAd::Instance().ResetRun();
    UIBigAd::ResetRun();
    StartAd::ResetRun();
}

void AdManager::Awake() {
    _instance = this;
}

void AdManager::Start() {
    if (Host().empty()) {
        // Offline: no list, no picture, no view; nothing is started that could wait.
        engine::Log::Info(kTag, "no promotion server set: the promotion views stay hidden");
        return;
    }
    // A cached icon list is parsed inside this first step, before the built-in rows go in.
    StartSequence(LoadIconAdStrings());
    // Built-in rows are appended while downloaded ones are inserted at the front, so the
    // downloaded rows come first until IconAdSort orders them by taps.
    AddBuildInAds();
    CheckLoadAd();
    // The manager listens for newly opened levels, since CheckLoadAd starts at most one list per
    // call and the later lists need more open levels.
    openLevelToken_ =
        LevelDataManager::Instance().actionOpenLevelChanged.Add(this, [this] { CheckLoadAd(); });
    subscribed_ = true;
}

void AdManager::OnDestroy() {
    // The token is only set when Start got past the host check, so subscribed_ guards the removal.
    if (subscribed_) LevelDataManager::Instance().actionOpenLevelChanged.Remove(openLevelToken_);
    subscribed_ = false;
    actionMoreGamesChanged.RemoveAll();
}

void AdManager::AddBuildInAds() {
    for (std::size_t row = 0; row < 6; ++row) {
        adLoadedMarketURL.push_back(PromoList::StoreLink(kBuiltInPackages[row]));
        listAppIconSprite.push_back(BuiltInPicture(row, kBuiltInPictures[row]));
    }
    isIconAdReady = true;
    actionIconAdReady.Raise();
}

// Starts at most one list per call, in the order big, left, more games, and each only once. With 5
// open levels the first call starts the big list, the second the left and the third the more-games
// list. Further calls come from level changes and from the end of ParseLeftNextContent.
void AdManager::CheckLoadAd() {
    LevelDataManager& levels = LevelDataManager::Instance();
    if (levels.OpenLevelsCount() >= 2 && !hadLoadBig) {
        hadLoadBig = true;
        StartSequence(BigAd::Instance().LoadItems());
    } else if (levels.OpenLevelsCount() > 2 && !hadLoadLeft) {
        hadLoadLeft = true;
        StartSequence(LoadLeftAd());
    } else if (levels.OpenLevelsCount() > 3 && !hadLoadMore) {
        hadLoadMore = true;
        StartSequence(LoadMoreGames());
    }
}

// ---- Counters ----

int AdManager::GetIconAdTapTimes(const std::string& url) {
    // Links that are not store links count as 0 and are never written, so they leave no keys in
    // the preferences.
    if (!PromoList::IsStoreLink(url)) return 0;
    return engine::Preferences::Store().GetInt(kIconTapPrefix + url, 0);
}

void AdManager::AddIconTap(const std::string& link) {
    if (!PromoList::IsStoreLink(link)) return;
    engine::Preferences::Store().SetInt(kIconTapPrefix + link, GetIconAdTapTimes(link) + 1);
}

int AdManager::GetLinkCount(const std::string& link) {
    if (!PromoList::IsStoreLink(link)) return 0;
    return engine::Preferences::Store().GetInt(link, 0);
}

void AdManager::SetLinkCount(const std::string& link, int value) {
    if (!PromoList::IsStoreLink(link)) return;
    engine::Preferences::Store().SetInt(link, value);
}

// Puts the least tapped icons first by exchanging pairs. Tap counts 3, 0, 1 become 0, 3, 1 after
// the first pass and 0, 1, 3 after the second. Links and pictures are swapped together to keep
// their indexes matched.
void AdManager::IconAdSort() {
    const std::size_t n = std::min(adLoadedMarketURL.size(), listAppIconSprite.size());
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (GetIconAdTapTimes(adLoadedMarketURL[j]) < GetIconAdTapTimes(adLoadedMarketURL[i])) {
                std::swap(adLoadedMarketURL[i], adLoadedMarketURL[j]);
                std::swap(listAppIconSprite[i], listAppIconSprite[j]);
            }
        }
    }
}

// ---- Downloads ----

engine::Sequence AdManager::FetchList(PromoList::Kind kind, std::shared_ptr<std::string> out) {
    const std::string host = Host();
    if (host.empty()) co_return;
    engine::HttpRequest request;
    request.url = host + std::string(PromoList::Address(kind));
    request.timeoutSeconds = TimeoutSeconds();
    // Connecting may not take longer than the whole request: with a total of 3 seconds, a connect
    // limit of 5 is cut to 3.
    request.connectTimeoutSeconds = std::min(request.connectTimeoutSeconds, request.timeoutSeconds);
    request.maxBytes = kMaxListBytes;
    const engine::HttpResponse response = co_await engine::HttpGet(std::move(request), HttpClientInUse());
    if (!response.ok) {
        engine::Log::Info(kTag, std::string(PromoList::CacheKey(kind)) + " request failed (" +
                                    (response.error.empty() ? "status " + std::to_string(response.status)
                                                            : response.error) +
                                    "); the cached list stays");
        co_return;
    }
    // A blank reply counts as a failure; otherwise it would replace a usable cached list.
    if (PromoList::Trim(response.body).empty()) {
        engine::Log::Info(kTag,
                          std::string(PromoList::CacheKey(kind)) + " reply is empty; the cached list stays");
        co_return;
    }
    *out = response.body;
}

// Leaves out null when no picture can be had, which callers must check. A stored file that decodes
// is used whatever the url says, so a changed picture link has no effect while that file is
// readable.
engine::Sequence AdManager::LoadPicture(std::string file, std::string url, bool jpeg,
                                        std::shared_ptr<Picture> out) {
    const engine::ImageFile folder = engine::ImageFile::InDataFolder();
    std::string error;
    // An oversized or undecodable file does not end the search; control falls through to the
    // download, which writes the file anew.
    if (folder.Exists(file)) {
        if (auto bytes = folder.ReadBytes(file, &error); bytes && bytes->size() <= kMaxPictureBytes) {
            if (auto picture = engine::ImageFile::Decode(*bytes, &error, kMaxPictureSide)) {
                *out = std::make_shared<const engine::Texture>(std::move(*picture));
                co_return;
            }
        }
        engine::Log::Info(kTag, "picture file " + file + " unreadable (" + error + "); downloading it again");
    }
    // Without a host or an acceptable picture link only the stored file could have helped, so the
    // search ends here.
    if (Host().empty() || !PromoList::IsPictureLink(url)) co_return;
    engine::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = TimeoutSeconds();
    request.connectTimeoutSeconds = std::min(request.connectTimeoutSeconds, request.timeoutSeconds);
    request.maxBytes = kMaxPictureBytes;
    const engine::HttpResponse response = co_await engine::HttpGet(std::move(request), HttpClientInUse());
    if (!response.ok) {
        engine::Log::Info(kTag, "picture for " + file + " not downloaded (" +
                                    (response.error.empty() ? "status " + std::to_string(response.status)
                                                            : response.error) +
                                    ")");
        co_return;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(response.body.data());
    std::optional<engine::Texture> picture =
        engine::ImageFile::Decode(std::span(data, response.body.size()), &error, kMaxPictureSide);
    if (!picture) {
        engine::Log::Info(kTag, "picture for " + file + " refused: " + error);
        co_return;
    }
    // The file is written through the data folder's confined writer, under the checked package name.
    const engine::ImageFile target = engine::ImageFile::InDataFolder();
    // Writing must come before the texture is moved into out. A failed write only costs the stored
    // copy: the picture is still delivered for this run.
    const bool written =
        jpeg ? target.WriteJpeg(file, *picture, 90, &error) : target.WritePng(file, *picture, &error);
    if (!written) engine::Log::Warning(kTag, "picture file " + file + " not written: " + error);
    *out = std::make_shared<const engine::Texture>(std::move(*picture));
}

// ---- Icon list ----

engine::Sequence AdManager::LoadIconAdStrings() {
    const std::string key(PromoList::CacheKey(PromoList::Kind::Icon));
    const std::string cached = engine::Preferences::Store().GetString(key);
    if (!cached.empty()) ParseNetContent(cached);
    auto fresh = std::make_shared<std::string>();
    co_await FetchList(PromoList::Kind::Icon, fresh);
    if (fresh->empty()) co_return;
    engine::Preferences::Store().SetString(key, *fresh);
    if (cached.empty()) ParseNetContent(*fresh);
}

void AdManager::ParseNetContent(const std::string& content) {
    for (PromoList::Entry& entry : PromoList::Parse(PromoList::Kind::Icon, content)) {
        // Links that already have an icon are skipped, so the same game is not queued again.
        if (std::find(adLoadedMarketURL.begin(), adLoadedMarketURL.end(), entry.storeLink) !=
            adLoadedMarketURL.end())
            continue;
        iconAdnetMarketUrls.push_back(std::move(entry.storeLink));
        iconAdnetIconUrls.push_back(std::move(entry.pictureLink));
    }
    StartSequence(LoadIconAdSprite());
}

engine::Sequence AdManager::LoadIconAdSprite() {
    // Local copies, because the sequence pauses many times and the member lists could grow
    // meanwhile.
    const std::vector<std::string> links = iconAdnetMarketUrls;
    const std::vector<std::string> pictures = iconAdnetIconUrls;
    // Walks from the last entry to the first because each picture is inserted at the front: for A,
    // B, C the inserts run C, B, A and restore the order A, B, C. The test lowers k before use, so
    // an empty list is skipped and the unsigned index never goes below 0.
    for (std::size_t k = pictures.size(); k-- > 0;) {
        if (Contains(pictures[k], projId)) continue;
        const std::optional<std::string> package = PromoList::PackageOf(links[k]);
        if (!package) continue;
        auto picture = std::make_shared<Picture>();
        co_await LoadPicture(PromoList::PictureFile(PromoList::Kind::Icon, *package), pictures[k], false,
                             picture);
        if (*picture) {
            listAppIconSprite.insert(listAppIconSprite.begin(), *picture);
            adLoadedMarketURL.insert(adLoadedMarketURL.begin(), links[k]);
        }
        co_await engine::seconds(kIconPause);
    }
    // Sorting comes before the signal so listeners find the final order.
    IconAdSort();
    actionIconAdReady.Raise();
}

// ---- Left list ----

engine::Sequence AdManager::LoadLeftAd() {
    const std::string key(PromoList::CacheKey(PromoList::Kind::Left));
    const std::string cached = engine::Preferences::Store().GetString(key);
    engine::Log::Debug(kTag, engine::DeviceInfo::Default().DataFolder().string());
    engine::Log::Debug(kTag, "left list cached: " + std::to_string(cached.size()) + " bytes");
    // Parsing the cached list runs as its own sequence, so its pictures do not wait for the
    // server's answer.
    if (!cached.empty()) StartSequence(ParseLeftNextContent(cached));
    auto fresh = std::make_shared<std::string>();
    co_await FetchList(PromoList::Kind::Left, fresh);
    if (fresh->empty()) co_return;
    engine::Preferences::Store().SetString(key, *fresh);
    if (cached.empty()) StartSequence(ParseLeftNextContent(*fresh));
}

// The text is taken by value because it must outlive the pauses of the sequence. The lists are
// emptied first and refilled in list order.
engine::Sequence AdManager::ParseLeftNextContent(std::string netString) {
    leftAdSprite.clear();
    leftAdUrl.clear();
    for (const PromoList::Entry& entry : PromoList::Parse(PromoList::Kind::Left, netString)) {
        if (!IsOwnPackage(entry.package)) {
            auto picture = std::make_shared<Picture>();
            co_await LoadPicture(PromoList::PictureFile(PromoList::Kind::Left, entry.package),
                                 entry.pictureLink, false, picture);
            if (*picture) {
                leftAdSprite.push_back(*picture);
                leftAdUrl.push_back(entry.storeLink);
            }
        }
        co_await engine::seconds(kLeftPause);
        // Stops once five pictures are in; entries without a picture do not count.
        if (leftAdSprite.size() > 4) break;
    }
    // Gives the more-games list its turn if enough levels are open, without waiting for another
    // level change.
    CheckLoadAd();
    if (!leftAdSprite.empty()) {
        engine::Log::Debug(kTag, "#### left loaded");
        isLeftLoaded = true;
    }
}

// ---- More-games list ----

engine::Sequence AdManager::LoadMoreGames() {
    engine::Log::Debug(kTag, "#### load more");
    const std::string key(PromoList::CacheKey(PromoList::Kind::MoreGames));
    const std::string cached = engine::Preferences::Store().GetString(key);
    if (!cached.empty()) ParseMoreGames(cached);
    auto fresh = std::make_shared<std::string>();
    co_await FetchList(PromoList::Kind::MoreGames, fresh);
    if (fresh->empty()) co_return;
    engine::Preferences::Store().SetString(key, *fresh);
    if (cached.empty()) ParseMoreGames(*fresh);
}

void AdManager::ParseMoreGames(const std::string& text) {
    pathMoreGamesText.clear();
    for (std::string_view field : PromoList::Split(PromoList::Trim(text)))
        pathMoreGamesText.emplace_back(field);
    // The sequence gets its own copy of the text, since the caller's string may be gone before the
    // pictures are loaded.
    StartSequence(LoadMoreGamesContent(std::string(PromoList::Trim(text))));
}

engine::Sequence AdManager::LoadMoreGamesContent(std::string text) {
    // The flag is lowered before the lists are emptied, so UpdateMoreCount reports 0 while they
    // are being refilled.
    isMoreGamesLoaded = false;
    listSpriteBigMore.clear();
    listMarketUrlBigMore.clear();
    listSpriteSmallMore.clear();
    listMarketUrlSmallMore.clear();
    for (const PromoList::Entry& entry : PromoList::Parse(PromoList::Kind::MoreGames, text)) {
        if (IsOwnPackage(entry.package)) continue;
        auto picture = std::make_shared<Picture>();
        co_await LoadPicture(PromoList::PictureFile(PromoList::Kind::MoreGames, entry.package),
                             entry.pictureLink, true, picture);
        if (*picture) {
            // The ending of the picture link decides the size: "b.jpg" goes to the big list,
            // everything else to the small one.
            if (entry.pictureLink.ends_with("b.jpg")) {
                listSpriteBigMore.push_back(*picture);
                listMarketUrlBigMore.push_back(entry.storeLink);
            } else {
                listSpriteSmallMore.push_back(*picture);
                listMarketUrlSmallMore.push_back(entry.storeLink);
            }
        }
        // The fourth small picture ends the loop and later rows are not read, so a big picture has
        // to come before it for the list to count as loaded.
        if (listSpriteSmallMore.size() > 3) break;
        co_await engine::seconds(kMorePause);
    }
    if (!listSpriteBigMore.empty() && listSpriteSmallMore.size() > 3) {
        isMoreGamesLoaded = true;
        engine::Log::Debug(kTag, "#### more loaded");
    }
    UpdateMoreCount();
}

// Counts the shown games whose link count is still 0: the first big one and up to four small ones,
// so 0 to 5. With the big one at 0 and the small ones at 1, 0, 0, 1 the result is 3. Listeners are
// told even if the number is unchanged.
void AdManager::UpdateMoreCount() {
    moreGameCount = 0;
    if (isMoreGamesLoaded) {
        if (!listMarketUrlBigMore.empty() && GetLinkCount(listMarketUrlBigMore[0]) == 0) ++moreGameCount;
        for (std::size_t i = 0; i < 4 && i < listMarketUrlSmallMore.size(); ++i)
            if (GetLinkCount(listMarketUrlSmallMore[i]) == 0) ++moreGameCount;
    }
    actionMoreGamesChanged.Raise();
}

// True only while the link count is exactly 1; counts of 0 or 2 and an index without a link give
// false.
bool AdManager::IsMoreTaped(int index) {
    const std::string link = GetMoreMarketUrl(index);
    return !link.empty() && GetLinkCount(link) == 1;
}

// Index 0 is the big game and 1 upwards are the small ones, shifted by one: index 3 reads small
// entry 2. With four small entries, 5 or a negative index gives an empty string.
std::string AdManager::GetMoreMarketUrl(int index) {
    if (index == 0) return listMarketUrlBigMore.empty() ? std::string() : listMarketUrlBigMore[0];
    if (index < 0 || static_cast<std::size_t>(index) > listMarketUrlSmallMore.size()) return {};
    return listMarketUrlSmallMore[static_cast<std::size_t>(index) - 1];
}

// Uses the same numbering as GetMoreMarketUrl, so one index yields a matching picture and link; an
// index out of range gives null.
AdManager::Picture AdManager::GetMoreMarketSprite(int index) {
    if (index == 0) return listSpriteBigMore.empty() ? nullptr : listSpriteBigMore[0];
    if (index < 0 || static_cast<std::size_t>(index) > listSpriteSmallMore.size()) return nullptr;
    return listSpriteSmallMore[static_cast<std::size_t>(index) - 1];
}
