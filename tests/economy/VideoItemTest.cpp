/*
 * Checks when a video slot shows its content: from ten open levels on, whether or not a video is
 * ready. The item tests the level count when it is shown and again at a video status event, but a
 * hidden item does not react to the event. The tests change the saved levels first and then cause
 * one of these two triggers.
 */
#include "economy/VideoItem.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/layouts/LayoutKit.h"
#include "tests/economy/VideoFixture.h"

namespace {

class VideoItemTest : public videotest::VideoFixture {
protected:
    VideoItem* Build() {
        engine::GameObject* o = LayoutKit::Node(scene(), canvas, "VideoSlot", {140, 140});
        o->SetActive(false);
        auto* item = o->AddComponent<VideoItem>();
        item->objContent = LayoutKit::Node(scene(), o, "Content", {140, 140});
        o->SetActive(true);
        return item;
    }
};

struct ItemCase {
    int openLevels;
    bool ready;
    bool shown;
};

TEST_F(VideoItemTest, TheContentShowsFromTenOpenLevelsOnWhateverTheReadiness) {
    const std::vector<ItemCase> cases = {
        {1, false, false}, {9, false, false}, {9, true, false},
        {10, false, true}, {10, true, true},  {250, false, true},
    };
    VideoItem* item = Build();
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.openLevels << " open, ready " << c.ready);
        SetOpenLevels(c.openLevels);
        // Written without raising the status event, which leaves the reshow below as the trigger
        // of the new test.
        SystemNotify::isVideoReady = c.ready;
        Reshow(item);
        EXPECT_EQ(item->objContent->activeSelf(), c.shown);
    }
}

TEST_F(VideoItemTest, TheVideoStatusEventTestsTheLevelsAgainOnlyWhileShown) {
    SetOpenLevels(9);
    VideoItem* item = Build();
    EXPECT_FALSE(item->objContent->activeSelf());

    SetOpenLevels(10);
    // Readiness stays false, so the content appears because of the event itself and the tenth
    // level.
    SetVideoReady(false);
    EXPECT_TRUE(item->objContent->activeSelf());

    item->gameObject()->SetActive(false);
    // Five levels would hide the content if the item still listened; it keeps the state that ten
    // levels gave it.
    SetOpenLevels(5);
    SetVideoReady(true);
    EXPECT_TRUE(item->objContent->activeSelf()) << "hidden, it no longer listens";
    item->gameObject()->SetActive(true);
    EXPECT_FALSE(item->objContent->activeSelf());
}

}  // namespace
