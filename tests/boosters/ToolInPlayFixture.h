#pragma once
// The whole game scene with the booster bar, the undo button and the booster panels, headless, on a
// tiny level the test writes: boot, set the booster state, then start a level and play it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "boosters/PanelToolInfo.h"
#include "boosters/PanelToolShop2.h"
#include "boosters/PanelToolUnLock.h"
#include "boosters/PanelToolUseTip.h"
#include "boosters/TipManager.h"
#include "tests/map/QuietLevelScreen.h"
#include "boosters/UI_ToolInPlay.h"
#include "boosters/UI_UnDoButton.h"
#include "boosters/layouts/BoosterLayouts.h"
#include "engine/android/RecordingAndroidSide.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/ui/Image.h"
#include "foundation/DataManager.h"
#include "composition/GameScene.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/UIManager.h"
#include "tests/board/GameUIManagerFixture.h"
#include "tests/map/LevelEndFixture.h"

namespace boostertest {

inline void ResetBoosterStatics() {
    PanelToolShop2::toolIndex = 0;
    PanelToolUnLock::toolIndex = 0;
    PanelToolUnLock::showTip = false;
    PanelToolUseTip::toolIndex = 0;
    PanelToolInfo::toolIndex = 0;
    UI_UnDoButton::unDoPrice = UI_UnDoButton::kStartPrice;
}

class ToolInPlayFixture : public maptest::LevelEndFixture {
protected:
    static constexpr const char* kBarPath = "/Game/GameCanvas/PlayScene/TopBoosters/ToolInPlay";
    static constexpr const char* kUnDoPath = "/Game/GameCanvas/PlayScene/Bottom/UnDoButton";

    void SetUp() override {
        LevelEndFixture::SetUp();
        ResetBoosterStatics();
        BoosterLayouts::Register();
        boardtest::RegisterStandInPanels();
    }

    void TearDown() override {
        LevelEndFixture::TearDown();
        ResetBoosterStatics();
    }

    // Builds the scene with `open` levels open and runs its first frame; the board side is not shown.
    void Boot(int open = 30) {
        game->store().SetInt("open_level_count", open);
        GameScene::Build(game->scene());
        game->Frames(1);
        maptest::MarkLevelScreenPopupsShown();
    }

    // The level screen once its entry has played, with no popup of its own over it, for the panels
    // opened there.
    void BootOnLevelScreen() {
        Boot(5);
        game->Advance(3);
        UIManager::Instance().CleanUp();
    }

    // Every booster unlocked with `count` each, and `undos` free undos.
    void Stock(int count, int undos = 0) {
        for (int i = 0; i < UI_ToolInPlay::kToolCount; ++i) {
            DataManager::SetToolStatus(i, false);
            DataManager::ChangeToolCount(i, count - DataManager::GetToolCount(i));
        }
        DataManager::ChangeUnDoCount(undos - DataManager::GetUnDoCount());
    }
    void SetCoins(int coins) { DataManager::ChangeGoldCount(coins - DataManager::GetGoldCount()); }

    // Switches to the board on `level` and returns once the goal banner has ended and the level start's
    // unlock offer, if any, is open.
    void Play(int level, const boardtest::TinyLevel& file = {}) {
        WriteLevel(level, file);
        LevelDataManager::Instance().SetCurrentLevel(level);
        SceneMngr::Instance()->GotoSceneGame();
        game->Advance(6);
        board = GameManager::instance.Get();
        ASSERT_NE(board, nullptr);
        ASSERT_FALSE(board->tableCardList.empty());
    }
    // Back to the level screen and into the board again.
    void Replay(int level) {
        SceneMngr::Instance()->GotoSceneLevel();
        game->Advance(3);
        Play(level);
    }

    // The player's tap on the stock, once the board takes draws again.
    void DrawStock() {
        ASSERT_FALSE(board->handCardList.empty());
        game->TapWorld(board->handCardList.back()->transform().position());
        game->Advance(0.6);
    }

    UI_ToolInPlay* bar() {
        return GameUIManager::Instance() ? GameUIManager::Instance()->toolInPlay.Get() : nullptr;
    }
    UI_UnDoButton* undo() { return UI_UnDoButton::Instance(); }
    engine::GameObject* Slot(int index) {
        return game->scene().Find(std::string(kBarPath) + "/" + BoosterLayouts::SlotName(index), true);
    }
    bool TapSlot(int index) {
        return game->PressButton(std::string(kBarPath) + "/" + BoosterLayouts::SlotName(index));
    }
    bool TapUnDo() { return game->PressButton(kUnDoPath); }

    int Played(const std::string& sound) const {
        int n = 0;
        for (const engine::AudioCall& call : game->audio().calls())
            if (call.name.ends_with("/" + sound) || call.name == sound) ++n;
        return n;
    }
    std::vector<engine::AndroidCall> Calls(const std::string& method) const {
        return game->android().CallsTo(method);
    }
    static engine::AndroidCall Call(const std::string& method, std::string item, int count) {
        return {method, {std::move(item), count}};
    }
    static engine::AndroidCall Statistic(std::string event) { return {"sendStatistics", {std::move(event)}}; }

    static bool PanelInFront(const char* kind) { return boardtest::PanelInFront(kind); }
    static bool IsShown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }

    engine::Image* Mask() {
        TipManager* overlay = TipManager::instance;
        return overlay ? overlay->mask.Get() : nullptr;
    }
};

}  // namespace boostertest
