#pragma once
// The board in the headless harness with a camera to tap through and the mascot, playing a small level
// the test writes: the level is started, its goal banner is ended by the test (the moment it becomes
// playable) and cards are tapped on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Card.h"
#include "board/GameManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/camera/Camera.h"
#include "foundation/Avatar.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {

class RulesFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameManager::onLeafBonus.RemoveAll();
        Avatar::RegisterSkeletonData();
        engine::GameObject* avatar = scene().CreateObject("Avatar");
        auto* character = avatar->AddComponent<engine::SkeletonAnimation>(Avatar::kSkeletonName);
        character->SetStartingAnimation("idle", true);
        mascot = avatar->AddComponent<Avatar>();
        mascot->sg = character;

        engine::GameObject* camera = scene().CreateObject("Main Camera");
        camera->transform().SetPosition({0, 0, -30});
        auto* view = camera->AddComponent<engine::Camera>();
        view->SetTaggedMain(true);
        view->SetOrthographicSize(16);
        GameManager::onShowStartTip.Add([this](int) { bannerShown = true; });
        game->Frames(1);
    }

    void TearDown() override {
        GameManager::onLeafBonus.RemoveAll();
        BoardFixture::TearDown();
    }

    // Writes the level as level `number` and plays it up to its first playable moment: the deal, the
    // goal banner (ended here at once) and the board's own first stock draw, always with the level's
    // first designed deal. With at most 4 open levels the designed ranks are dealt as written.
    void Play(const LevelData& level, int number = 7, int open = 3) {
        WriteLevel(number, level);
        // Every start of the test uses the first designed deal.
        game->store().DeleteKey("EnterLevel" + std::to_string(number) + "Count");
        bannerShown = false;
        StartLevel(number, open);
        for (int i = 0; i < 200 && !bannerShown; ++i) game->Frames(1, 0.05f);
        ASSERT_TRUE(bannerShown) << "the start sequence never reached the goal banner";
        board->NotifyStartTipFinish();
        Settle();
    }

    // Lets every flight, turn and delayed call of the last move finish.
    void Settle(double seconds = 1.2) { game->Advance(seconds); }

    Card* At(int layer, int row, int column) {
        return GameManager::tableCardIsPressedList.At(layer, row, column).Get();
    }
    Card* Open() { return board->usedCardList.empty() ? nullptr : board->usedCardList.back().Get(); }

    void Tap(Card* card) {
        ASSERT_NE(card, nullptr);
        game->TapWorld(card->transform().position());
    }
    // A tap on the stock, then the move settles.
    void Draw() {
        ASSERT_FALSE(board->handCardList.empty());
        Tap(board->handCardList.back().Get());
        Settle();
    }
    // A tap on a table card, then the move settles.
    void Pick(Card* card) {
        Tap(card);
        Settle();
    }

    // Names of the named sounds played since the last call.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& call : game->audio().CallsOf(engine::AudioCall::Kind::OneShot)) {
            const size_t slash = call.name.rfind('/');
            names.push_back(slash == std::string::npos ? call.name : call.name.substr(slash + 1));
        }
        game->audio().Clear();
        return names;
    }
    bool Played(const std::vector<std::string>& sounds, const std::string& name) {
        for (const auto& s : sounds)
            if (s == name) return true;
        return false;
    }
    std::string Pose() { return mascot->sg->CurrentAnimationName(); }

    Avatar* mascot = nullptr;
    bool bannerShown = false;
};

// A one-row grid of `columns` cells over `layers` layers, given layer by layer, with a designed deal:
// `stock` first drawn first, `table` in creation order (layer, then column).
inline LevelData RowLevel(int layers, int columns, std::vector<int> cells, std::vector<int> stock,
                          std::vector<int> table) {
    LevelData level = MakeLevel(layers, 1, columns, std::move(cells), static_cast<int>(stock.size()));
    level.fixedCard = {LevelDeal{std::move(stock), std::move(table)}};
    return level;
}

}  // namespace boardtest
