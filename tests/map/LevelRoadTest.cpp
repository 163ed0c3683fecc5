// The level road from end to end on the real scene and the shipped level files, level 6 started from the
// title through the level-start panel and played by real taps on lines the level solver works out from
// the dealt cards: a win that goes on to the level screen's popups and the next level, and the roads
// that end with no move left, through the continue offer, to the level-failed screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "board/CardValueCode.h"
#include "board/LevelLoader.h"
#include "board/LevelSolver.h"
#include "board/UI_StarSlider.h"
#include "boosters/UI_UnDoButton.h"
#include "engine/config/Settings.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/UISuccessful.h"
#include "map/PanelContinue.h"
#include "map/PanelLevel.h"
#include "rewards/StarChestModel.h"
#include "tests/map/LevelEndFixture.h"
#include "tests/map/PanelStubs.h"

namespace maptest {
namespace {

class LevelRoadTest : public LevelEndFixture {
protected:
    static constexpr const char* kLevel8Path = "/game_data/119/maps/Level008.txt";

    void SetUp() override {
        LevelEndFixture::SetUp();
        LevelLoader::SetResourceFolder(previousResources);
        game->server().Get(kLevel8Path, [](const httplib::Request&, httplib::Response& res) {
            res.set_content("not a level", "text/plain");
        });
        engine::Settings::Instance().Set("server.file_host", game->server().Url(""));
        PanelLevel::SetHttpClient(&game->http());
        // A player who has met the undo tip: a needless stock draw no longer stops the board for it.
        UI_UnDoButton::SetHasShowTip(true);
        // The deal as the board shows it at its goal banner, before the board's own first draw.
        GameManager::onShowStartTip.Add([this](int) {
            GameManager* gm = GameManager::instance.Get();
            if (!gm) return;
            stock.clear();
            table.clear();
            for (auto it = gm->handCardList.rbegin(); it != gm->handCardList.rend(); ++it)
                stock.push_back((*it)->cardValue);
            for (const engine::Ref<Card>& card : gm->tableCardList)
                table.push_back(card->cardType == CardType::Joker ? CardValueCode::Joker : card->cardValue);
        });
    }
    void TearDown() override {
        StubsOn() = false;
        PanelLevel::SetHttpClient(nullptr);
        engine::Settings::Instance().Set("server.file_host", "");
        LevelEndFixture::TearDown();
    }

    std::string TopStackPanel() const {
        PanelBase* top = PanelManager::instance ? PanelManager::instance->TopPanel() : nullptr;
        return top ? top->gameObject()->name() : "";
    }

    // A winning line of a deal that ends with `stars` stars, if the solver finds one: its own line, or
    // else one made to open with a stretch of that line broken by needless stock draws, which moves the
    // final score (the line's points plus the clearing of what is left) until it lands in the band.
    static std::optional<std::vector<SolverMove>> LineWithStars(const LevelData& data,
                                                                const std::vector<int>& hand,
                                                                const std::vector<int>& cells, int stars) {
        const auto solver = LevelSolver::Create(data, hand, cells);
        if (!solver) return std::nullopt;
        LevelSolver::Options options;
        options.nodeLimit = 200000;
        const SolverResult base = solver->Solve(options);
        if (base.verdict != SolverVerdict::Winnable) return std::nullopt;
        auto lands = [&](const std::vector<SolverMove>& line) {
            const int final = solver->Play(line, false).finalScore;
            return UI_StarSlider::Band(UI_StarSlider::Fill(static_cast<float>(final), data.targetScore)) ==
                   stars;
        };
        if (lands(base.line)) return base.line;
        for (size_t keep = 0; keep < base.line.size(); ++keep)
            for (size_t draws = 1; draws <= 3; ++draws) {
                options.opening.assign(base.line.begin(),
                                       base.line.begin() + static_cast<std::ptrdiff_t>(keep));
                options.opening.insert(options.opening.end(), draws, SolverMove::Draw());
                const SolverResult result = solver->Solve(options);
                if (result.verdict == SolverVerdict::Winnable && lands(result.line)) return result.line;
            }
        return std::nullopt;
    }

    // The designed deal of `level` that the solver can win with `stars` stars, or -1.
    static int DealWithStars(int level, int stars) {
        const auto data = LevelLoader::Load(level);
        if (!data) return -1;
        for (size_t k = 0; k < data->fixedCard.size(); ++k) {
            const LevelDeal& deal = data->fixedCard[k];
            if (!deal.IsRandom() && LineWithStars(*data, deal.hand, deal.table, stars))
                return static_cast<int>(k);
        }
        return -1;
    }

    // Taps one move where a player would, and gives the cards `settle` seconds to land.
    void Play(const SolverMove& move, double settle = 0.6) {
        engine::Vector3 at;
        switch (move.kind) {
            case SolverMove::Kind::TapTable: {
                Card* card =
                    GameManager::tableCardIsPressedList.Contains(move.layer, move.row, move.column)
                        ? GameManager::tableCardIsPressedList.At(move.layer, move.row, move.column).Get()
                        : nullptr;
                ASSERT_NE(card, nullptr) << move.ToString();
                at = card->transform().position();
                break;
            }
            case SolverMove::Kind::DrawStock:
                ASSERT_FALSE(board->handCardList.empty());
                at = board->handCardList.back()->transform().position();
                break;
            case SolverMove::Kind::TapLeftJoker:
                ASSERT_FALSE(board->bossCardList.empty());
                at = board->bossCardList.back()->transform().position();
                break;
            case SolverMove::Kind::UseSaveSlot:
                FAIL() << "level 6 has no save slot";
        }
        game->TapWorld(at);
        game->Advance(settle);
    }

    // Boots the scene with six open levels and goes from the title's Play, which takes the level screen's
    // road, through the level-start panel to the board on level 6, dealt and past its goal banner.
    void StartLevelSixFromTheTitle() {
        game->store().SetInt("open_level_count", 6);
        GameScene::Build(game->scene());
        game->Advance(1.0);
        ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Level);
        ASSERT_TRUE(game->PressButton("/Level/LevelCanvas/StartGamePanel/Panel/PlayButton"));
        game->Advance(1.0);
        ASSERT_EQ(TopStackPanel(), "UIPlayGoal");
        ASSERT_TRUE(game->PressButton("/PopupCanvas/PanelManager/UIPlayGoal/Panel/PlayButton"));
        game->Advance(6);
        ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Game);
        board = GameManager::instance.Get();
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(LevelDataManager::Instance().CurrentLevel(), 6);
        ASSERT_FALSE(table.empty());
    }

    // A line of the deal on the board after which no card can be played, played the way a careless
    // player would: every stock card drawn first, then the left jokers, then table cards (gold ones
    // last), never the move that would win. The solver's replay is the judge of each move.
    std::vector<SolverMove> DeadEndLine() const {
        const auto solver = LevelSolver::Create(*LevelLoader::Load(6), stock, table);
        EXPECT_TRUE(solver);
        if (!solver) return {};
        std::vector<SolverMove> candidates, goldTaps;
        const auto& cells = GameManager::tableCardIsPressedList;
        for (int l = 0; l < cells.Layers(); ++l)
            for (int r = 0; r < cells.Rows(); ++r)
                for (int c = 0; c < cells.Columns(); ++c)
                    if (const Card* card = cells.At(l, r, c).Get())
                        (card->isGold ? goldTaps : candidates).push_back(SolverMove::Tap(l, r, c));
        candidates.insert(candidates.begin(), {SolverMove::Draw(), SolverMove::Joker()});
        candidates.insert(candidates.end(), goldTaps.begin(), goldTaps.end());

        std::vector<SolverMove> line;
        for (;;) {
            bool moved = false, winning = false;
            for (const SolverMove& move : candidates) {
                std::vector<SolverMove> next = line;
                next.push_back(move);
                const SolverReplay replay = solver->Play(next, false);
                if (!replay.legal) continue;
                if (replay.won) {
                    winning = true;
                    continue;
                }
                line = std::move(next);
                moved = true;
                break;
            }
            if (moved) continue;
            // Nothing can be played: the board's end, unless only winning moves were left.
            if (winning) ADD_FAILURE() << "every move left wins the level";
            break;
        }
        return line;
    }

    // Plays a line; after its last move the test watches what the board does next frame by frame.
    void PlayAll(const std::vector<SolverMove>& line) {
        for (size_t i = 0; i < line.size(); ++i) {
            ASSERT_FALSE(board->isGameOver) << "the level ended before " << line[i].ToString();
            Play(line[i], i + 1 < line.size() ? 0.6 : 0.0);
            if (HasFatalFailure()) return;
        }
    }

    // Plays on after the offer's five cards: draws while the stock lasts, else takes a playable table
    // card, other than a gold one while there is a choice, until no card can be played.
    void PlayOnUntilNoMoveLeft() {
        for (int moves = 0; moves < 60 && !OfferShown() && !board->isGameOver; ++moves) {
            if (!board->handCardList.empty()) {
                Play(SolverMove::Draw(), 0);
                WaitForOffer(0.6);
                continue;
            }
            bool none = true;
            std::vector<Card*> playable = board->HaveCardToPick(none);
            ASSERT_FALSE(playable.empty()) << "nothing to play and no offer";
            std::stable_partition(playable.begin(), playable.end(), [](Card* c) { return !c->isGold; });
            game->TapWorld(playable.front()->transform().position());
            WaitForOffer(0.6);
        }
    }

    static constexpr const char* kOffer = "/PopupCanvas/UIPanelViews/UIAddMovesAndBoosters";
    bool OfferShown() const { return IsShown(kOffer); }
    bool FailedShown() const { return IsShown("/PopupCanvas/UIPanelViews/UIFailed"); }

    // Gives the board up to `seconds` to open the offer after a move, frame by frame, so the test
    // sees the moment it opens.
    void WaitForOffer(double seconds = 2) {
        for (int i = 0; i < static_cast<int>(seconds * 100) && !OfferShown(); ++i) game->Frames(1);
    }

    // From the offer's opening: waits out its countdown and ends the level with the end-game button's
    // two taps, a hint after the first.
    void GiveUp() {
        const std::string endGame = std::string(kOffer) + "/Panel/EndGameBig";
        game->Advance(3.9);
        EXPECT_FALSE(IsShown(endGame));
        game->Advance(0.2);
        ASSERT_TRUE(IsShown(endGame));
        ASSERT_TRUE(game->PressButton(endGame));
        game->Advance(1);
        EXPECT_TRUE(IsShown(std::string(kOffer) + "/QuitTip"));
        EXPECT_TRUE(OfferShown());
        EXPECT_FALSE(board->isGameOver);
        ASSERT_TRUE(game->PressButton(endGame));
        EXPECT_TRUE(board->isGameOver);
        game->Advance(0.5);
        EXPECT_FALSE(OfferShown());
        ASSERT_TRUE(FailedShown());
    }

    // Polls the loop while the request for level 8 travels over loopback.
    void WaitForLevel8Request() {
        for (int i = 0; i < 2000 && game->server().Served(kLevel8Path) == 0; ++i) {
            game->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // real network I/O
        }
    }

    std::vector<int> stock;
    std::vector<int> table;
};

TEST_F(LevelRoadTest, AWinOnLevelSixWithTwoStarsGoesOnToTheFarmNoticeAndALaterPassStartsLevelSeven) {
    // The level file's deals are dealt in turn; the first start takes the one that can end in two stars.
    const int deal = DealWithStars(6, 2);
    ASSERT_GE(deal, 0) << "no designed deal of level 6 can be won with two stars";
    game->store().SetInt("EnterLevel6Count", deal);
    StartLevelSixFromTheTitle();
    if (HasFatalFailure()) return;

    CardGold::collectCardCount = 0;
    const int goldCardsBefore = game->store().GetInt("gold_card", 0);
    const int livesBefore = LivesModel::Instance().CurrentLives();
    game->android().Clear();
    const auto line = LineWithStars(*LevelLoader::Load(6), stock, table, 2);
    ASSERT_TRUE(line) << "no winning line with two stars for the deal on the board";
    PlayAll(*line);
    if (HasFatalFailure()) return;
    game->Advance(0.6);
    ASSERT_TRUE(board->isGameOver);
    // The clearing of the board, then the level-complete screen.
    game->Advance(12);
    ASSERT_TRUE(IsShown("/PopupCanvas/UIPanelViews/UIComplete"));

    EXPECT_EQ(game->store().GetInt("open_level_count", 0), 7);
    EXPECT_EQ(game->store().GetInt("Stage6Score", 0), board->currentScore);
    EXPECT_EQ(game->store().GetInt("Stage6Star", 0), 2);
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(game->store().GetInt("PassCount" + std::to_string(i), 0), 1) << i;
    EXPECT_GT(CardGold::collectCardCount, 0);
    EXPECT_EQ(game->store().GetInt("gold_card", 0), goldCardsBefore + CardGold::collectCardCount);
    EXPECT_EQ(Commands(30006), 1);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), livesBefore);

    // Continue: back to the level screen, where the two stars fly into the chest.
    const int chestBefore = StarChestModel::Instance().GetStarCount();
    ASSERT_TRUE(game->PressButton("/PopupCanvas/UIPanelViews/UIComplete/Panel/ContinueButton"));
    game->Advance(1.2);
    ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), chestBefore + 2);
    EXPECT_NE(game->scene().FindByName(Menu::kStarLayoutName), nullptr);
    EXPECT_FALSE(IsShown("/PopupCanvas/UIPanelViews/UISuccessful"));

    // The flight's end makes the pass: the farm notice is due at seven open levels and opens alone.
    game->Advance(2.5);
    EXPECT_EQ(game->scene().FindByName(Menu::kStarLayoutName), nullptr);
    EXPECT_TRUE(IsShown("/PopupCanvas/UIPanelViews/UISuccessful"));
    EXPECT_EQ(game->store().GetInt(Menu::kChickenHasOpenKey, 0), 1);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_EQ(TopStackPanel(), "");
    EXPECT_EQ(Menu::nextAction, LevelNextAction::PopUpPlayPanel);

    // A later pass with nothing due takes up the pending start: level 7 through the level-start panel,
    // whose Play asks the file server for level 8.
    game->Advance(5);
    TimeManager::notifyNetworkTimeGot.Raise();
    EXPECT_EQ(Menu::nextAction, LevelNextAction::NoAction);
    ASSERT_EQ(TopStackPanel(), "UIPlayGoal");
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 7);
    ASSERT_TRUE(game->PressButton("/PopupCanvas/PanelManager/UIPlayGoal/Panel/PlayButton"));
    WaitForLevel8Request();
    EXPECT_EQ(game->server().Served(kLevel8Path), 1);
    game->Advance(6);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 7);
    EXPECT_FALSE(GameManager::instance->tableCardList.empty());
}

TEST_F(LevelRoadTest, NoMoveLeftOffersFiveCardsAtARisingPriceAndTwoTapsOfTheEndGameButtonLoseTheLevel) {
    StartLevelSixFromTheTitle();
    if (HasFatalFailure()) return;
    // No Add5Cards booster owned, so the five cards cost coins.
    game->store().SetInt("Tool" + std::to_string(PanelContinue::kAdd5CardsIndex), 0);
    DataManager::ChangeGoldCount(1000 - DataManager::GetGoldCount());

    PlayAll(DeadEndLine());
    if (HasFatalFailure()) return;
    WaitForOffer();
    ASSERT_TRUE(OfferShown());
    const int first = PanelContinue::Instance()->price;
    EXPECT_EQ(PanelContinue::Instance()->peiceText->text(), std::to_string(first));

    // Paying brings five stock cards; playing them out brings the offer back, 30 coins dearer.
    ASSERT_TRUE(game->PressButton(std::string(kOffer) + "/Panel/Add5Holder/Content/AddCardButton"));
    EXPECT_EQ(DataManager::GetGoldCount(), 1000 - first);
    game->Advance(2.5);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(board->handCardList.size(), 5u);
    PlayOnUntilNoMoveLeft();
    if (HasFatalFailure()) return;
    WaitForOffer();
    ASSERT_TRUE(OfferShown()) << (board->isGameOver ? "the level ended" : "no offer");
    EXPECT_EQ(PanelContinue::Instance()->price, first + 30);
    EXPECT_EQ(PanelContinue::Instance()->peiceText->text(), std::to_string(first + 30));

    GiveUp();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(board->isGameOver);
    EXPECT_EQ(DataManager::GetGoldCount(), 1000 - first);
    EXPECT_EQ(game->store().GetInt("open_level_count", 0), 6);
}

TEST_F(LevelRoadTest, TheLastLifeLostReportsOnceLeavesNoLifeAndContinueLeadsToTheLivesShop) {
    StubsOn() = true;
    StubStackPanel(PanelType::LivesShop);
    LivesModel::Instance().SetCurrentLives(1);
    StartLevelSixFromTheTitle();
    if (HasFatalFailure()) return;
    game->android().Clear();
    auto saved = [this](const std::string& key) { return game->store().GetInt(key, 0); };
    const int failsBefore = saved("FailCount");
    const int gameFailsBefore = saved("game_failed_times");

    PlayAll(DeadEndLine());
    if (HasFatalFailure()) return;
    WaitForOffer();
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 1);
    GiveUp();
    if (HasFatalFailure()) return;

    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 0);
    EXPECT_EQ(saved("FailCount"), failsBefore + 1);
    EXPECT_EQ(saved("game_failed_times"), gameFailsBefore + 1);
    EXPECT_EQ(saved("level_failed_times6"), 1);
    EXPECT_EQ(Commands(40006), 1);
    game->Advance(3);
    EXPECT_EQ(Commands(40006), 1);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 0);

    // Continue asks for the same level again; with no life left the level screen's pass opens the
    // lives shop instead, and no level starts.
    ASSERT_TRUE(game->PressButton("/PopupCanvas/UIPanelViews/UIFailed/Panel/ContinueButton"));
    game->Advance(1.5);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_EQ(TopStackPanel(), "LivesShop");
    EXPECT_EQ(Menu::nextAction, LevelNextAction::NoAction);
    EXPECT_EQ(Commands(40006), 1);
}

// A level whose file cannot be read is not played: the board goes back to the level screen once the
// switch has ended, and nothing is spent.
TEST_F(LevelRoadTest, ALevelWhoseFileCannotBeReadLeadsBackToTheLevelScreen) {
    LevelLoader::SetResourceFolder(resources.Path());  // a resource folder without level files
    game->store().SetInt("open_level_count", 3);
    GameScene::Build(game->scene());
    game->Advance(1.0);
    const int lives = LivesModel::Instance().CurrentLives();
    LevelDataManager::Instance().SetCurrentLevel(3);
    SceneMngr::Instance()->GotoSceneGame();
    game->Advance(1.2);
    EXPECT_TRUE(GameManager::instance->tableCardList.empty());
    game->Advance(1.2);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_TRUE(IsShown("/Level"));
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives);
    EXPECT_EQ(game->store().GetInt("EnterLevel3Count", 0), 0);
}

}  // namespace
}  // namespace maptest
