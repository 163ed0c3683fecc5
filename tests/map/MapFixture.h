#pragma once
// The whole scene on the headless harness with the endless map one switch away: the map's statics put
// back, a small quest list of its own, stand-ins for the panels its arrival opens, and helpers to open
// the map with a number of open levels and to read where its content and avatar stand.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/ui/RectTransform.h"
#include "foundation/DataManager.h"
#include "foundation/SceneManager.h"
#include "map/UIMap.h"
#include "map/layouts/EndlessMapLayouts.h"
#include "rewards/DailyLoginModel.h"
#include "rewards/PanelBoxAgain.h"
#include "rewards/PanelBoxInfo.h"
#include "tests/map/LevelScreenFixture.h"

namespace maptest {

class MapFixture : public LevelScreenFixture {
protected:
    void SetUp() override {
        ResetMapStatics();
        LevelScreenFixture::SetUp();
        StubStackPanel(PanelType::BoxBonus);
        StubStackPanel(PanelType::PiggyBank);
        StubStackPanel(PanelType::UIRateUS);
        UIMap::taskDataPath = game->dataFolder() / "TaskData.xml";
        WriteQuestList(10);
        DataManager::SetTaskIndex(1);
    }

    void TearDown() override {
        LevelScreenFixture::TearDown();
        ResetMapStatics();
    }

    static void ResetMapStatics() {
        UIMap::isNext = false;
        UIMap::isRetry = false;
        UIMap::isUnlockLevel = false;
        UIMap::taskDataPath.clear();
        PanelBoxInfo::levelIndex = 0;
        PanelBoxAgain::boxType = 0;
        PanelBoxAgain::openBoxAgain = false;
        PanelLevel::isHard = false;
        LevelButton::lockedLookLevel = 0;
    }

    // A list of two quests, the first with this target.
    void WriteQuestList(int firstTarget) {
        std::ofstream out(UIMap::taskDataPath);
        out << "<TaskData><Task1><TaskType>PlayCount</TaskType><Time>60</Time><Count>" << firstTarget
            << "</Count><BonusValue>50</BonusValue><BonusType>Gold</BonusType></Task1>"
               "<Task2><TaskType>WinCount</TaskType><Time>60</Time><Count>3</Count><BonusValue>1</BonusValue>"
               "<BonusType>Joker</BonusType></Task2></TaskData>";
    }

    // Every arrival popup of the map counts as seen: the boxes up to here started, the piggy bank
    // announced, today's login claimed.
    void QuietArrival() {
        for (int i = 0; i < 12; ++i) DataManager::SetLevelBoxInit(i, true);
        DataManager::SetShowPiggyBank(true);
        DailyLoginModel::Instance().SaveBonusTime();
    }

    // Shows the map and lets it initialise at the end of that frame.
    void OpenMap() {
        SceneManager::instance->GotoMap();
        game->Frames(2);
    }
    void OpenMap(int openLevels) {
        SetOpenLevels(openLevels);
        OpenMap();
    }

    static UIMap& map() { return *UIMap::Instance(); }
    static engine::RectTransform& content() { return *map().scrollRect->content(); }
    static float ContentY() { return content().anchoredPosition().y; }
    // The avatar's height above the bottom of the scroll view.
    static float AvatarViewY() { return ContentY() + map().avatar->anchoredPosition().y; }
    static int TargetLevel() { return map().targetLevelButton1 ? map().targetLevelButton1->levelIndex : 0; }
};

}  // namespace maptest
