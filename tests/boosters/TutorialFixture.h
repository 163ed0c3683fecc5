#pragma once
// The whole game scene with the tutorial overlay, the undo button and the streak bar, headless, playing
// the shipped level files of the tutorial levels (copied into the scratch resource folder) or tiny levels
// the test writes. Cards are tapped through the camera as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/Card.h"
#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/LevelLoader.h"
#include "boosters/TipManager.h"
#include "boosters/UI_ToolInPlay.h"
#include "boosters/UI_UnDoButton.h"
#include "boosters/layouts/BoosterLayouts.h"
#include "boosters/layouts/StreakLayouts.h"
#include "boosters/layouts/TutorialLayouts.h"
#include "engine/camera/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/DataManager.h"
#include "composition/GameScene.h"
#include "foundation/LevelDataManager.h"
#include "foundation/SceneMngr.h"
#include "tests/board/GameUIManagerFixture.h"
#include "tests/map/LevelEndFixture.h"

namespace boostertest {

class TutorialFixture : public maptest::LevelEndFixture {
protected:
    static constexpr const char* kSaveFramePath = "/Game/GameCanvas/PlayScene/Bottom/SaveArea/ImageSaveFrame";
    static constexpr const char* kUnDoPath = "/Game/GameCanvas/PlayScene/Bottom/UnDoButton";

    void SetUp() override {
        LevelEndFixture::SetUp();
        BoosterLayouts::Register();
        StreakLayouts::Register();
        TutorialLayouts::Register();
        boardtest::RegisterStandInPanels();
        UI_UnDoButton::unDoPrice = UI_UnDoButton::kStartPrice;
    }

    // Builds the scene with `open` levels open, with the parts of the board side the tutorials use.
    void Boot(int open) {
        game->store().SetInt("open_level_count", open);
        engine::Scene& scene = game->scene();
        GameScene::Build(scene);
        GameUIManager* hub = GameUIManager::Instance();
        ASSERT_NE(hub, nullptr);
        if (!hub->toolInPlay)
            BoosterLayouts::BuildInLevel(scene, scene.Find("/Game/GameCanvas/PlayScene/TopBoosters", true),
                                         scene.Find("/Game/GameCanvas/PlayScene/Bottom", true), hub);
        if (!scene.Find("/Game/GameCanvas/ComboBonus", true))
            StreakLayouts::Build(scene, scene.Find("/Game/GameCanvas", true));
        if (!scene.Find("/Game/TipManager", true)) TutorialLayouts::Build(scene, scene.Find("/Game", true));
        game->Frames(1);
        // Every booster already unlocked: no unlock offer opens over the board at the level start.
        for (int i = 0; i < UI_ToolInPlay::kToolCount; ++i) DataManager::SetToolStatus(i, false);
    }

    // The shipped file of `level`, as the game ships it.
    void UseShipped(int level) {
        const std::filesystem::path from =
            previousResources / "Map" / LevelLoader::BuiltInPath(level).filename();
        std::filesystem::copy_file(from, LevelLoader::BuiltInPath(level),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Switches to the board on `level` (its first designed deal) and returns after the board's first
    // stock draw, with the first tutorial step shown.
    void Enter(int level) {
        game->store().DeleteKey("EnterLevel" + std::to_string(level) + "Count");
        LevelDataManager::Instance().SetCurrentLevel(level);
        SceneMngr::Instance()->GotoSceneGame();
        board = nullptr;
        for (int i = 0; i < 400 && !(board && !board->isFirstPick); ++i) {
            game->Frames(1, 0.05f);
            board = GameManager::instance.Get();
        }
        ASSERT_NE(board, nullptr);
        ASSERT_FALSE(board->isFirstPick) << "the level never became playable";
        game->Advance(1.2);
    }
    void Leave() {
        SceneMngr::Instance()->GotoSceneLevel();
        game->Advance(3);
    }

    TipManager* tips() { return TipManager::instance.Get(); }
    engine::Image* mask() { return tips() ? tips()->mask.Get() : nullptr; }
    bool MaskShown() { return mask() && mask()->gameObject()->activeSelf(); }

    // Every card of the board whose tap collider is on.
    std::vector<Card*> TappableCards() {
        std::vector<Card*> cards;
        for (const engine::Ref<engine::BoxCollider>& collider : board->allCardList)
            if (collider && collider->enabled())
                if (Card* card = collider->gameObject()->GetComponent<Card>()) cards.push_back(card);
        return cards;
    }
    size_t CardCount() const { return board->allCardList.size(); }
    Card* Open() { return board->usedCardList.empty() ? nullptr : board->usedCardList.back().Get(); }
    Card* TopStock() { return board->handCardList.empty() ? nullptr : board->handCardList.back().Get(); }
    Card* LastTable(size_t fromEnd = 1) {
        const auto& table = board->tableCardList;
        return table.size() >= fromEnd ? table[table.size() - fromEnd].Get() : nullptr;
    }
    // Whether the card's picture layers draw on `layer`.
    static bool OnLayer(Card* card, const std::string& layer) {
        for (const char* name : Card::kLayerNames) {
            engine::GameObject* part = card->gameObject()->FindChild(name);
            engine::SpriteRenderer* sprite = part ? part->GetComponent<engine::SpriteRenderer>() : nullptr;
            if (sprite && sprite->sortingLayerName() != layer) return false;
        }
        return true;
    }

    // A tap at a world point, then the move's flights and the next step's wait run out.
    void TapAt(engine::Vector3 world, double settle = 1.2) {
        game->TapWorld(world);
        game->Advance(settle);
    }
    void TapCard(Card* card, double settle = 1.2) {
        ASSERT_NE(card, nullptr);
        TapAt(card->transform().position(), settle);
    }
    // A tap on the save slot's frame.
    void TapSaveSlot(double settle = 1.2) {
        engine::GameObject* frame = game->scene().Find(kSaveFramePath, true);
        ASSERT_NE(frame, nullptr);
        TapAt(frame->transform().position(), settle);
    }
};

}  // namespace boostertest
