/*
 * Turns the big promotion list into a rotating set of pictures with store links. LoadItems takes
 * the list text from the saved copy or else the server, fetches the pictures, sorts them by taps
 * and calls CheckLoadAd on the manager; GetAdSprite and OpenMarket then walk through the result.
 * The picture and link vectors run in parallel, so they are filled, swapped and cleared together.
 * showIndex counts up past the end and is reduced modulo the size on use.
 */
#include "economy/BigAd.h"

#include <utility>

#include "economy/PromoList.h"
#include "economy/SystemPorting.h"
#include "engine/core/Log.h"
#include "engine/store/Preferences.h"

namespace {
constexpr const char* kTag = "BigAd";
}

std::string BigAd::urlAd() {
    const std::string host = AdManager::Host();
    return host.empty() ? std::string() : host + std::string(PromoList::Address(PromoList::Kind::Big));
}

void BigAd::ResetRun() {
    hasBigAdLoaded = false;
    hasStartAdLoaded = false;
    spriteBigAd.clear();
    listMarketUrl.clear();
    showIndex = 0;
    showTimes = 0;
}

engine::Sequence BigAd::LoadItems() {
    hasBigAdLoaded = false;
    const std::string key(PromoList::CacheKey(PromoList::Kind::Big));
    const std::string cached = engine::Preferences::Store().GetString(key);
    std::string text = cached;
    if (cached.empty()) {
        auto fresh = std::make_shared<std::string>();
        co_await AdManager::FetchList(PromoList::Kind::Big, fresh);
        if (!fresh->empty()) engine::Preferences::Store().SetString(key, *fresh);
        text = *fresh;
    }

    spriteBigAd.clear();
    listMarketUrl.clear();
    int handled = 0;
    for (const PromoList::Entry& entry : PromoList::Parse(PromoList::Kind::Big, text)) {
        // A match anywhere in the picture link skips the entry, which then neither counts towards
        // kMaxHandled nor costs a pause.
        if (entry.pictureLink.find(AdManager::projId) != std::string::npos ||
            entry.pictureLink.find("147") != std::string::npos) {
            engine::Log::Debug(kTag, entry.pictureLink);
            continue;
        }
        if (entry.package != SystemPorting::package) {
            auto picture = std::make_shared<AdManager::Picture>();
            co_await AdManager::LoadPicture(PromoList::PictureFile(PromoList::Kind::Big, entry.package),
                                            entry.pictureLink, false, picture);
            if (*picture) {
                spriteBigAd.push_back(*picture);
                listMarketUrl.push_back(entry.storeLink);
            }
        }
        // Counts entries, not pictures: one whose download failed or whose package is this game's
        // own also uses up one of the five.
        ++handled;
        hasStartAdLoaded = true;
        if (handled >= kMaxHandled) break;
        co_await engine::seconds(kPicturePause);
    }
    SortByClickCOunt();
    hasBigAdLoaded = spriteBigAd.size() > 2;
    if (AdManager* manager = AdManager::Instance()) manager->CheckLoadAd();

    // The saved text was used above, so this download only replaces it for the next load; the
    // pictures already held stay.
    if (!cached.empty()) {
        auto fresh = std::make_shared<std::string>();
        co_await AdManager::FetchList(PromoList::Kind::Big, fresh);
        if (!fresh->empty()) engine::Preferences::Store().SetString(key, *fresh);
    }
}

AdManager::Picture BigAd::GetAdSprite() {
    if (spriteBigAd.empty()) return nullptr;
    // With two pictures, calls 1 and 2 return picture 0, calls 3 to 5 picture 1, and call 6 wraps
    // back to picture 0.
    if (++showTimes >= 3) {
        ++showIndex;
        showTimes = 0;
    }
    return spriteBigAd[static_cast<std::size_t>(showIndex) % spriteBigAd.size()];
}

void BigAd::OpenMarket() {
    if (listMarketUrl.empty()) return;
    const std::string link = listMarketUrl[static_cast<std::size_t>(showIndex) % listMarketUrl.size()];
    AdManager::SetLinkCount(link, AdManager::GetLinkCount(link) + 1);
    SystemPorting::OpenMarketUrl(link);
    engine::Log::Debug(kTag, link);
    ++showIndex;
    showTimes = 0;
}

// Exchange sort, ascending by tap count although the comparison looks reversed: counts 3, 1, 2
// become 1, 3, 2 when i is 1 and 1, 2, 3 when i is 2.
void BigAd::SortByClickCOunt() {
    const std::size_t n = std::min(spriteBigAd.size(), listMarketUrl.size());
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            if (AdManager::GetLinkCount(listMarketUrl[i]) < AdManager::GetLinkCount(listMarketUrl[j])) {
                std::swap(spriteBigAd[i], spriteBigAd[j]);
                std::swap(listMarketUrl[i], listMarketUrl[j]);
            }
        }
    }
}
