/*
 * Turns a promotion list's raw text into checked entries and names what each list is saved under.
 * Parse splits the text at '*', matches store and picture fields in the order its kind uses, and
 * hands each match to Pair, which lets only well-formed ones through. The fields are views into
 * the caller's text until Pair copies them into an Entry, so the text must stay alive during Parse
 * but not after it.
 */
#include "economy/PromoList.h"

#include <algorithm>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Fixed ASCII ranges, so the answer doesn't depend on the locale, as that of std::isalnum does,
// and a negative char is simply refused.
bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The entry of one pair, or nothing when either link is malformed.
std::optional<PromoList::Entry> Pair(std::string_view store, std::string_view picture) {
    std::optional<std::string> package = PromoList::PackageOf(store);
    if (!package) return std::nullopt;
    picture = PromoList::Trim(picture);
    if (!PromoList::IsPictureLink(picture)) return std::nullopt;
    // Braces evaluate left to right, so StoreLink reads the package before the move takes it away;
    // the order of Entry's members matters here.
    return PromoList::Entry{PromoList::StoreLink(*package), std::string(picture), std::move(*package)};
}

}  // namespace

// The views point into text and must not outlive it. Empty fields are kept, so "a**b" gives "a",
// "" and "b", and later fields hold their positions in the pairs.
std::vector<std::string_view> PromoList::Split(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('*', start);
        if (end == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string_view PromoList::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool PromoList::IsValidPackage(std::string_view package) {
    if (package.empty() || package.size() > kMaxPackageLength || !IsAlnum(package.front())) return false;
    if (Contains(package, "..")) return false;
    return std::all_of(package.begin(), package.end(),
                       [](char c) { return IsAlnum(c) || c == '.' || c == '_'; });
}

std::optional<std::string> PromoList::PackageOf(std::string_view storeLink) {
    storeLink = Trim(storeLink);
    if (!storeLink.starts_with(kMarketPrefix)) return std::nullopt;
    const std::string_view package = storeLink.substr(kMarketPrefix.size());
    // Anything after the package fails here: "com.a.b&x=1" is refused for its '&' and '='.
    if (!IsValidPackage(package)) return std::nullopt;
    return std::string(package);
}

std::string PromoList::StoreLink(std::string_view package) {
    return std::string(kMarketPrefix) + std::string(package);
}

bool PromoList::IsPictureLink(std::string_view pictureLink) {
    if (pictureLink.size() > kMaxPictureLinkLength) return false;
    std::string_view rest;
    if (pictureLink.starts_with("http://"))
        rest = pictureLink.substr(7);
    else if (pictureLink.starts_with("https://"))
        rest = pictureLink.substr(8);
    else
        return false;
    if (rest.empty()) return false;
    return std::all_of(rest.begin(), rest.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would fail the test without
        // the cast. With it, only control characters, the space and 0x7f are refused.
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7f;
    });
}

std::vector<PromoList::Entry> PromoList::Parse(Kind kind, std::string_view text) {
    std::vector<Entry> entries;
    if (kind == Kind::Icon) {
        std::vector<std::string_view> pictures;
        std::vector<std::string_view> stores;
        // Fields are sorted by content, not by place, so a stray field between two links is
        // skipped without shifting the pairs.
        for (std::string_view field : Split(text)) {
            if (Contains(field, "http:")) pictures.push_back(field);
            if (Contains(field, "market:")) stores.push_back(field);
        }
        // A store link beyond the last picture link has no picture: the entry is dropped.
        const std::size_t n = std::min(pictures.size(), stores.size());
        for (std::size_t k = 0; k < n; ++k)
            if (auto entry = Pair(stores[k], pictures[k])) entries.push_back(std::move(*entry));
        return entries;
    }
    if (kind == Kind::MoreGames) text = Trim(text);
    const std::vector<std::string_view> fields = Split(text);
    // Five fields make two pairs; an empty text is a single field and makes none.
    std::size_t pairs = fields.size() / 2;
    // The limit counts pairs before they are checked, so a malformed pair among the first eight
    // still uses up a place.
    if (kind == Kind::MoreGames) pairs = std::min(pairs, kMoreGamesPairs);
    for (std::size_t p = 0; p < pairs; ++p) {
        const std::string_view first = fields[2 * p];
        const std::string_view second = fields[2 * p + 1];
        auto entry = kind == Kind::MoreGames ? Pair(second, first) : Pair(first, second);
        if (entry) entries.push_back(std::move(*entry));
    }
    return entries;
}

// The package goes into the name unchecked. Entries from Parse carry only valid packages, which
// hold no path separator; a package from elsewhere needs IsValidPackage first.
std::string PromoList::PictureFile(Kind kind, std::string_view package) {
    const std::string p(package);
    switch (kind) {
        case Kind::Icon:
            return "icon_ad" + p + ".png";
        case Kind::Left:
            return "left" + p + "Pause.png";
        case Kind::MoreGames:
            return "more" + p + ".jpg";
        case Kind::Big:
            return "bigad" + p + "_h.png";
    }
    return {};
}

// Each kind has its own key, so saving one list leaves the others as they were.
std::string_view PromoList::CacheKey(Kind kind) {
    switch (kind) {
        case Kind::Icon:
            return "icon_ad_string_content";
        case Kind::Left:
            return "left_ad_string_content";
        case Kind::MoreGames:
            return "more_ad_string";
        case Kind::Big:
            return "big_ad_string";
    }
    return {};
}

std::string_view PromoList::Address(Kind kind) {
    switch (kind) {
        case Kind::Icon:
            return "/ad/get_games_from_cocos2d.php?id=0&lang=zh";
        case Kind::Left:
            return "/left_ad/left_ad.php?id=143&lang=en";
        case Kind::MoreGames:
            return "/ad/new_more/new_more.php?lang=en&id=31";
        case Kind::Big:
            return "/newgame/bigad.php?id=0&lang=zh";
    }
    return {};
}
