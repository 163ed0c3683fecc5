#pragma once
// The promotion server's list texts: fields split at '*', store links of the strict form
// "market://details?id=<package>", and the picture file each promoted game's picture is kept under.
// Pure functions of the text, so any reply (or a fuzzer's) can be fed to them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PromoList {
public:
    enum class Kind { Icon, Left, MoreGames, Big };

    struct Entry {
        // Trimmed; always of the strict form.
        std::string storeLink;
        // Trimmed; always http:// or https://.
        std::string pictureLink;
        std::string package;
    };

    static constexpr std::string_view kMarketPrefix = "market://details?id=";
    static constexpr std::size_t kMaxPackageLength = 150;
    static constexpr std::size_t kMaxPictureLinkLength = 2048;
    // The more-games list reads no more pairs than this.
    static constexpr std::size_t kMoreGamesPairs = 8;

    // Fields as they stand, split at every '*' (an empty text is one empty field).
    static std::vector<std::string_view> Split(std::string_view text);
    static std::string_view Trim(std::string_view text);

    // Letters, digits, '.' and '_' only, at most kMaxPackageLength, starting with a letter or digit
    // and without "..": such a name can only ever be a file name part and a plain store-key suffix.
    static bool IsValidPackage(std::string_view package);
    // The package of a store link of exactly the form kMarketPrefix + valid package (after trimming
    // white space around the link); nothing for any other text.
    static std::optional<std::string> PackageOf(std::string_view storeLink);
    static bool IsStoreLink(std::string_view storeLink) { return PackageOf(storeLink).has_value(); }
    static std::string StoreLink(std::string_view package);
    // http:// or https:// followed by visible characters only.
    static bool IsPictureLink(std::string_view pictureLink);

    // The list's well-formed entries in list order. Pairs: the icon list pairs its k-th store link
    // with its k-th picture link (fields containing "market:" and "http:"); the left and big lists
    // read (store link, picture link) pairs, the more-games list (picture link, store link) pairs
    // from its trimmed text, at most kMoreGamesPairs of them. A trailing field without a partner is
    // ignored; an entry whose store or picture link is malformed is dropped and the rest are kept.
    static std::vector<Entry> Parse(Kind kind, std::string_view text);

    // What the list's picture of a package is called in the data folder ("icon_ad<package>.png").
    static std::string PictureFile(Kind kind, std::string_view package);
    static bool PictureIsJpeg(Kind kind) { return kind == Kind::MoreGames; }
    // The saved-store key the list text is cached under.
    static std::string_view CacheKey(Kind kind);
    // Path and query after the promotion server's base address.
    static std::string_view Address(Kind kind);
};
