// The promotion list texts: which entries a list yields, and the strict store links that alone may
// name a picture file, a saved key or a store page.
#include "economy/PromoList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = PromoList::Kind;

std::vector<std::string> Packages(Kind kind, std::string_view text) {
    std::vector<std::string> out;
    for (const PromoList::Entry& e : PromoList::Parse(kind, text)) out.push_back(e.package);
    return out;
}

TEST(PromoListTest, OnlyStrictPackagesMakeAStoreLink) {
    struct Case {
        const char* link;
        bool valid;
    };
    const Case cases[] = {
        {"market://details?id=com.marbleowl.tilebloom", true},
        {"  market://details?id=com.a_b.c9\r\n", true},
        {"market://details?id=quillarbo", true},
        {"market://details?id=../../etc/passwd", false},
        {"market://details?id=com.a/../../b", false},
        {"market://details?id=com..a", false},
        {"market://details?id=.hidden", false},
        {"market://details?id=com.a=b", false},
        {"market://details?id=", false},
        {"market://details?id=com.a b", false},
        {"market://details?id=com.a;rm -rf ~", false},
        {"market://details?idcom.a", false},
        {"no_ads", false},
        {"Gold", false},
        {"Rate", false},
        {"http://example.com/market://details?id=a", false},
        {"market://details?id=a&x=1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PromoList::IsStoreLink(c.link), c.valid) << c.link;
    }
    EXPECT_FALSE(PromoList::IsValidPackage(std::string(PromoList::kMaxPackageLength + 1, 'a')));
    EXPECT_EQ(PromoList::PackageOf(" market://details?id=com.x\n"), "com.x");
}

TEST(PromoListTest, MalformedEntriesAreDroppedAndTheRestKept) {
    const std::string good1 = "market://details?id=com.one";
    const std::string good2 = "market://details?id=com.two";
    // Left and big lists: (store link, picture link) pairs; a trailing field has no partner.
    const std::string pairs =
        good1 + "*http://h/1.png*no_ads*http://h/x.png*market://details?id=a=b*http://h/y.png*" +
        "market://details?id=../up*http://h/z.png*" + good2 + "*http://h/2.png\n*" + good1;
    EXPECT_EQ(Packages(Kind::Left, pairs), (std::vector<std::string>{"com.one", "com.two"}));
    EXPECT_EQ(Packages(Kind::Big, pairs), (std::vector<std::string>{"com.one", "com.two"}));
    // A picture link that is no web address drops its pair.
    EXPECT_TRUE(Packages(Kind::Big, good1 + "*file:///etc/passwd").empty());
    EXPECT_TRUE(Packages(Kind::Big, good1 + "*http://h/a b.png").empty());
    EXPECT_TRUE(Packages(Kind::Big, "").empty());
    EXPECT_TRUE(Packages(Kind::Big, good1).empty());

    // More games: (picture link, store link) pairs of the trimmed text, no more than eight pairs read.
    std::string more = "\n ";
    for (int i = 0; i < 10; ++i)
        more += "http://h/" + std::to_string(i) + ".jpg*market://details?id=g" + std::to_string(i) + "*";
    more += "\n";
    EXPECT_EQ(Packages(Kind::MoreGames, more).size(), 8u);
    EXPECT_EQ(Packages(Kind::MoreGames, more).back(), "g7");

    // Icon list: the k-th store link with the k-th picture link, found by content; a store link with
    // no picture left over is dropped, and an https address is not an icon picture.
    const std::string icons =
        "title*http://h/a.png*" + good1 + "*https://h/b.png*" + good2 + "*market://details?id=com.three";
    const auto entries = PromoList::Parse(Kind::Icon, icons);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].storeLink, good1);
    EXPECT_EQ(entries[0].pictureLink, "http://h/a.png");
    // A bad store link drops only its own pair.
    EXPECT_EQ(Packages(Kind::Icon, "http://h/a.png*market://x*http://h/b.png*" + good2),
              (std::vector<std::string>{"com.two"}));
}

TEST(PromoListTest, PictureFilesAreNamedByPackageInsideTheDataFolder) {
    EXPECT_EQ(PromoList::PictureFile(Kind::Icon, "com.a"), "icon_adcom.a.png");
    EXPECT_EQ(PromoList::PictureFile(Kind::Left, "com.a"), "leftcom.aPause.png");
    EXPECT_EQ(PromoList::PictureFile(Kind::MoreGames, "com.a"), "morecom.a.jpg");
    EXPECT_EQ(PromoList::PictureFile(Kind::Big, "com.a"), "bigadcom.a_h.png");
}

}  // namespace
