// The seed counter and its double-seed offer: the offer shows above five open levels while a video is
// ready, turns into its watched mark once the video has paid, and the level's reset clears the flag
// without telling the offer.
#include "board/DoubleSeed.h"

#include <gtest/gtest.h>

#include "board/UI_SeedCount.h"
#include "tests/board/GameUIManagerFixture.h"

namespace boardtest {
namespace {

class DoubleSeedTest : public GameUIManagerFixture {
protected:
    void SetUp() override {
        GameUIManagerFixture::SetUp();
        DoubleSeed::isVideoReady = [this] { return videoReady; };
    }
    DoubleSeed* offer() { return DoubleSeed::Instance(); }
    // The board side shown again, as at a level start or when the continue offer closes.
    void ShowAgain() {
        offer()->gameObject()->SetActive(false);
        offer()->gameObject()->SetActive(true);
    }
    int VideoRequests() {
        int n = 0;
        for (const auto& call : game->android().CallsTo("saveParam"))
            if (call.args.size() == 1 && call.args[0] == engine::AndroidArg{8}) ++n;
        return n;
    }

    bool videoReady = true;
};

TEST_F(DoubleSeedTest, TheOfferShowsAboveFiveOpenLevelsWhileAVideoIsReady) {
    StartLevel(4, MakeLevel(1, 1, 4, {1, 1, 1, 1}, 5, 0), 5);
    game->Advance(1.2);
    ASSERT_NE(offer(), nullptr);
    EXPECT_FALSE(offer()->slot->activeSelf());
    game->store().SetInt("open_level_count", 6);
    ShowAgain();
    EXPECT_TRUE(offer()->slot->activeSelf());
    EXPECT_FALSE(offer()->objWatched->activeSelf());
    videoReady = false;
    ShowAgain();
    EXPECT_FALSE(offer()->slot->activeSelf());
}

TEST_F(DoubleSeedTest, TheWatchedVideoTurnsTheOfferIntoItsMarkUntilTheNextShowingAfterTheReset) {
    StartLevel(8, MakeLevel(1, 1, 4, {1, 1, 1, 1}, 5, 0));
    game->Advance(1.2);
    EXPECT_EQ(TextAt("PlayScene/Top/SeedCount/Text"), "0");
    offer()->Button();
    EXPECT_EQ(VideoRequests(), 1);

    UI_SeedCount::SetVideoDouble(true);  // the reward of the video
    EXPECT_FALSE(offer()->slot->activeSelf());
    EXPECT_TRUE(offer()->objWatched->activeSelf());
    offer()->Button();
    EXPECT_EQ(VideoRequests(), 1);

    hub()->seedCount->ResetData();
    EXPECT_FALSE(UI_SeedCount::VideoDouble());
    EXPECT_TRUE(offer()->objWatched->activeSelf());  // no event: the look stays
    ShowAgain();
    EXPECT_FALSE(offer()->objWatched->activeSelf());
    EXPECT_TRUE(offer()->slot->activeSelf());
}

}  // namespace
}  // namespace boardtest
