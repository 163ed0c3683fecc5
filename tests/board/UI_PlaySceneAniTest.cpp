// The play screen's slide-in: each showing of the board side hides the top, bottom and booster groups,
// shows them 0.2 s later at their offsets and slides them home from 0.3 s after that, over 0.8 s.
#include "board/UI_PlaySceneAni.h"

#include <gtest/gtest.h>

#include "tests/board/GameUIManagerFixture.h"

namespace boardtest {
namespace {

class UI_PlaySceneAniTest : public GameUIManagerFixture {
protected:
    engine::GameObject* Group(const char* name) { return Ui(std::string("PlayScene/") + name); }
    float Y(const char* name) { return Group(name)->transform().localPosition().y; }
    // Steps until the board side shows.
    void UntilTheBoardShows() {
        SceneMngr::Instance()->GotoSceneGame();
        while (!Find("/Game")->activeSelf()) game->Frames(1);
    }
};

TEST_F(UI_PlaySceneAniTest, EachShowingOfTheBoardSlidesTheGroupsIn) {
    WriteLevel(8, MakeLevel(1, 1, 4, {1, 1, 1, 1}, 5, 0));
    // The level screen makes the highest open level the current one on every return.
    game->store().SetInt("open_level_count", 8);
    LevelDataManager::Instance().SetCurrentLevel(8);
    for (int showing = 0; showing < 2; ++showing) {
        UntilTheBoardShows();
        for (const char* group : {"Top", "Bottom", "TopBoosters"})
            EXPECT_FALSE(Group(group)->activeSelf()) << group;
        game->Advance(UI_PlaySceneAni::kHideTime + 0.02);
        for (const char* group : {"Top", "Bottom", "TopBoosters"})
            EXPECT_TRUE(Group(group)->activeSelf()) << group;
        EXPECT_FLOAT_EQ(Y("Top"), UI_PlaySceneAni::kTargetFrom);
        EXPECT_FLOAT_EQ(Y("Bottom"), UI_PlaySceneAni::kBottomFrom);
        EXPECT_FLOAT_EQ(Y("TopBoosters"), UI_PlaySceneAni::kBoostersFrom);

        game->Advance(UI_PlaySceneAni::kSlideDelay - 0.03);
        EXPECT_FLOAT_EQ(Y("Top"), UI_PlaySceneAni::kTargetFrom);  // still waiting
        game->Advance(0.43);
        EXPECT_GT(Y("Top"), 0);
        EXPECT_LT(Y("Top"), UI_PlaySceneAni::kTargetFrom);
        game->Advance(0.45);
        EXPECT_NEAR(Y("Top"), 0, 1e-3);
        EXPECT_NEAR(Y("Bottom"), 0, 1e-3);
        EXPECT_NEAR(Y("TopBoosters"), 0, 1e-3);

        SceneMngr::Instance()->GotoSceneLevel();
        game->Advance(1.1);
    }
}

}  // namespace
}  // namespace boardtest
