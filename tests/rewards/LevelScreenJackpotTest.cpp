// The jackpot and the timed quest in the whole game scene: where the player reaches them.
#include <gtest/gtest.h>

#include <string>

#include "economy/FreeCoinsAndBoosters.h"
#include "engine/ui/Button.h"
#include "foundation/PanelManager.h"
#include "foundation/UIManager.h"
#include "rewards/JackpotItem.h"
#include "rewards/LevelTask.h"
#include "rewards/UIJackpot.h"
#include "tests/composition/GameSceneFixture.h"

namespace {

// Boots the real game scene and reaches the jackpot board by its two entrances, so a broken link
// between layout, handler and panel shows up here.
class LevelScreenJackpotTest : public foundationtest::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Stored before Boot, so the scene already starts with 12 open levels.
        game->store().SetInt("open_level_count", 12);
        Boot();
        game->Frames(2);
    }
    // Searches depth first, testing an object before its children, and returns the first match. A
    // null root gives null, so a failed Find ends in the caller's ASSERT_NE and not in a crash.
    static engine::GameObject* Named(engine::GameObject* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->name() == name) return root;
        for (engine::Transform* child : root->transform().children())
            if (engine::GameObject* found = Named(child->gameObject(), name)) return found;
        return nullptr;
    }
    static bool BoardOpen() {
        // A panel that merely exists is not enough: it must also be open and really be a
        // UIJackpot.
        UIBasePanel* panel = UIManager::Instance().GetPanel(UIPanelType::UIJackpot);
        return panel && UIManager::Instance().IsOpen(panel) && dynamic_cast<UIJackpot*>(panel);
    }
};

TEST_F(LevelScreenJackpotTest, TheHubItemAndTheQuestWidgetStandOnTheLevelScreen) {
    engine::GameObject* hub = Find("/Level/LevelCanvas/Menu/JackpotItem");
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->activeInHierarchy());
    engine::GameObject* quest = Find("/Level/LevelCanvas/Menu/LevelTask");
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->activeInHierarchy());
    EXPECT_FALSE(quest->GetComponent<LevelTask>()->taskTextGo->text().empty());

    hub->GetComponent<JackpotItem>()->OnButtonOpenJackpotTaped();
    game->Frames(2);
    EXPECT_TRUE(BoardOpen());
}

TEST_F(LevelScreenJackpotTest, PlayInTheVideoHubOpensTheBoard) {
    PanelManager::instance->EnterPanel(PanelType::FreeCoinsAndBoosters);
    game->Frames(2);
    // Looked up by name at any depth, so the test does not depend on where the panel's layout puts
    // the button.
    engine::GameObject* play = Named(Find("/PopupCanvas/PanelManager"), "ButtonJackpotPlay");
    ASSERT_NE(play, nullptr);
    play->GetComponent<engine::Button>()->Click();
    game->Frames(2);
    EXPECT_TRUE(BoardOpen());
}

}  // namespace
