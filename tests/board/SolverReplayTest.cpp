// The level-design tool's solver against the board: every designed deal of the shipped levels is won on
// the board by tapping the solver's winning line, and for a sample of random deals the board agrees with
// the solver's verdict (a winnable deal is won by its line; on an unwinnable one the dead ends the search
// tried are played and none of them wins, and those the solver sees the board end do end it).
//
// Taps go through the camera onto the cards' colliders. Between taps every running tween is completed
// (with its callbacks) and one long frame lets the delayed calls of the move run, so a level takes a few
// dozen frames; a leaf pick is followed by frames until its five new stock cards have landed and the
// board takes taps again.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "board/LevelLoader.h"
#include "board/LevelSolver.h"
#include "engine/camera/BoxCollider.h"
#include "engine/camera/Physics.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/tween/Tweens.h"
#include "tests/board/RulesFixture.h"

namespace boardtest {
namespace {

using engine::Vector3;

enum class End { None, Won, Lost, Continue };

const char* Name(End end) {
    switch (end) {
        case End::None:
            return "still in play";
        case End::Won:
            return "won";
        case End::Lost:
            return "lost";
        case End::Continue:
            return "the continue offer";
    }
    return "?";
}

struct Job {
    int level = 0;
    // The attempt whose deal the board deals: a designed deal's number, or 1 for a sampled random deal
    // written as the only deal of a scratch copy of its level.
    int attempt = 1;
    LevelData data;
    LevelDeal deal;
    LevelSolver::Options options;
    SolverResult result;
    std::string problem;
};

// Solves every job, on every core: the solver reads only its own model.
void SolveAll(std::vector<Job>& jobs) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            std::string reason;
            const auto solver = LevelSolver::Create(job.data, job.deal.hand, job.deal.table, &reason);
            if (!solver) {
                job.problem = reason;
                continue;
            }
            job.result = solver->Solve(job.options);
        }
    };
    std::vector<std::thread> threads;
    const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(work);
    for (std::thread& thread : threads) thread.join();
}

// Runs check(i) for i in [0, count) and returns the results in order. The replays are shared among child
// processes forked from this one, each with its own copy of the board, store and loop, so they run side
// by side; a slice whose child cannot be started runs here. A child that dies leaves its missing
// results as failures.
std::vector<std::string> RunSideBySide(size_t count, const std::function<std::string(size_t)>& check) {
    std::vector<std::string> results(count);
    std::vector<bool> done(count, false);
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    struct Child {
        pid_t pid;
        int fd;
        std::string text;
    };
    std::vector<Child> children;
    unsigned started = 0;
    for (; started < workers && count > 1; ++started) {
        int fds[2];
        if (pipe(fds) != 0) break;
        std::cout.flush();
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            close(fds[0]);
            close(fds[1]);
            break;
        }
        if (pid == 0) {
            close(fds[0]);
            for (size_t i = started; i < count; i += workers) {
                std::string line = std::to_string(i) + "\t" + check(i);
                std::replace(line.begin() + 1, line.end(), '\n', ' ');
                line += '\n';
                for (size_t sent = 0; sent < line.size();) {
                    const ssize_t n = write(fds[1], line.data() + sent, line.size() - sent);
                    if (n <= 0) _exit(2);
                    sent += static_cast<size_t>(n);
                }
            }
            close(fds[1]);
            _exit(0);  // no destructors: the scratch folders and the store belong to the parent
        }
        close(fds[1]);
        children.push_back({pid, fds[0], {}});
    }
    // Slices without a child run here.
    for (unsigned w = started; w < workers; ++w)
        for (size_t i = w; i < count; i += workers) {
            results[i] = check(i);
            done[i] = true;
        }
    if (started == 0)
        for (size_t i = 0; i < count; ++i)
            if (!done[i]) {
                results[i] = check(i);
                done[i] = true;
            }

    std::vector<pollfd> open;
    for (const Child& child : children) open.push_back({child.fd, POLLIN, 0});
    size_t remaining = open.size();
    char buffer[4096];
    while (remaining > 0) {
        if (poll(open.data(), open.size(), -1) < 0) break;
        for (size_t c = 0; c < open.size(); ++c) {
            if (open[c].fd < 0 || !(open[c].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(open[c].fd, buffer, sizeof buffer);
            if (n > 0) {
                children[c].text.append(buffer, static_cast<size_t>(n));
                continue;
            }
            close(open[c].fd);
            open[c].fd = -1;
            --remaining;
        }
    }
    for (const Child& child : children) {
        int status = 0;
        waitpid(child.pid, &status, 0);
        std::istringstream lines(child.text);
        for (std::string line; std::getline(lines, line);) {
            const size_t tab = line.find('\t');
            if (tab == std::string::npos) continue;
            const size_t i = std::stoul(line.substr(0, tab));
            if (i >= count) continue;
            results[i] = line.substr(tab + 1);
            done[i] = true;
        }
    }
    for (size_t i = 0; i < count; ++i)
        if (!done[i]) results[i] = "the replay's process ended before it";
    return results;
}

std::string Text(const std::vector<SolverMove>& line, size_t upTo) {
    std::string text;
    for (size_t i = 0; i < line.size() && i <= upTo; ++i) text += (i ? ", " : "") + line[i].ToString();
    return text;
}

class SolverReplayTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        shipped = previousResources;
        // Thousands of level starts: the saved state lives in memory here.
        memoryStore = engine::KeyValueStore::OpenInMemory();
        engine::Preferences::SetStore(memoryStore.get());
        // Where a tap reaches the save slot (the slot's widget is not on this board).
        saveFrame = scene().CreateObject("ImageSaveFrame");
        saveFrame->transform().SetPosition(board->savePos + Vector3{0, 3, 0});
        saveFrame->AddComponent<engine::BoxCollider>(Vector3{1.4f, 1.4f, 0.2f});
        // The board reads its taps itself and no display stands on this board: the display's pointer
        // handling (a ray cast over the whole scene at every tap) is left out.
        loop().uiEvents().SetEnabled(false);
    }
    void TearDown() override {
        engine::Preferences::SetStore(&game->store());
        RulesFixture::TearDown();
    }

    // Completes every running tween with its callbacks and lets the move's delayed calls run.
    void Settle() {
        engine::Tweens::KillAll(true);
        loop().Step(0.35f);
        engine::Tweens::KillAll(true);
        // A tutorial step lights its next card or control a while after the move, and level 17's save
        // slot works again a moment after its highlight: short frames, as a wait never ends in the frame
        // it began, so each of the step's waits needs a frame of its own.
        if (board->isTiping) {
            for (int i = 0; i < 11; ++i) loop().Step(0.1f);
            engine::Tweens::KillAll(true);
        }
    }

    // Starts the level (with the deal of `attempt`) and plays it to its first playable moment. With
    // `deal`, the dealt values are read back just before the first draw.
    bool Start(int level, int attempt, LevelDeal* deal = nullptr) {
        engine::KeyValueStore& store = engine::Preferences::Store();
        store.SetInt("open_level_count", level);
        store.SetInt("EnterLevel" + std::to_string(level) + "Count", attempt - 1);
        LevelDataManager::Instance().SetCurrentLevel(level);
        bannerShown = false;
        board->Initialize();
        // The build, then a frame per stock card for its slide-in to start, then long frames.
        loop().Step(0.25f);
        for (size_t i = 0; i < board->handCardList.size() + 2; ++i) loop().Step(0.05f);
        for (int i = 0; i < 40 && !bannerShown; ++i) loop().Step(0.5f);
        if (!bannerShown) return false;
        if (deal) {
            deal->hand.clear();
            deal->table.clear();
            for (auto it = board->handCardList.rbegin(); it != board->handCardList.rend(); ++it)
                deal->hand.push_back((*it)->cardValue);
            for (const engine::Ref<Card>& card : board->tableCardList)
                deal->table.push_back(card->cardType == CardType::Joker ? CardValueCode::Joker
                                                                        : card->cardValue);
        }
        board->NotifyStartTipFinish();
        Settle();
        return true;
    }

    void Finish() {
        board->ResetData();
        mascot->DoIdle();
        game->audio().Clear();
    }

    End Ending() {
        if (board->isGameOver) return Pose() == "smile4" ? End::Won : End::Lost;
        return Pose() == "fear1" ? End::Continue : End::None;
    }

    void TapAt(Vector3 world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        loop().input().InjectMouseButton(true, {s.x, s.y});
        loop().Step(0.01f);
        loop().input().InjectMouseButton(false, {s.x, s.y});
        Settle();
    }

    // What the camera's ray through a world point hits, for the report of a tap that went astray.
    std::string HitAt(Vector3 world) {
        engine::Camera* camera = engine::Camera::main();
        const Vector3 s = camera->WorldToScreenPoint(world);
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(scene(), camera->ScreenPointToRay({s.x, s.y}), &hit) || !hit.object)
            return "nothing";
        return hit.object->name();
    }

    // Taps the move; empty when the board took it, else why not.
    std::string Perform(const SolverMove& move) {
        switch (move.kind) {
            case SolverMove::Kind::TapTable: {
                if (!GameManager::tableCardIsPressedList.Contains(move.layer, move.row, move.column))
                    return "no such cell";
                Card* card = At(move.layer, move.row, move.column);
                if (!card) return "no card in the cell";
                if (card->isUsed) return "the card has been taken already";
                const bool bandaged = card->cardType == CardType::Bandage && card->isbandage;
                const bool leaf = card->cardType == CardType::Leaf;
                const Vector3 at = card->transform().position();
                const std::string target = HitAt(at);
                const int open = board->currentValue;
                TapAt(at);
                // The leaf's cards come onto the stock one after another with the taps off.
                if (leaf && card->isUsed)
                    for (int i = 0; i < 20 && !board->canTouch && !board->isGameOver; ++i) Settle();
                if (bandaged ? !card->isbandage : card->isUsed) return "";
                std::ostringstream why;
                why << "refused: rank " << card->cardValue << " on " << open << ", covered "
                    << card->isPressed << ", kind " << static_cast<int>(card->cardType) << ", the tap hit "
                    << target;
                return why.str();
            }
            case SolverMove::Kind::DrawStock: {
                if (board->handCardList.empty()) return "the stock is empty";
                const size_t before = board->handCardList.size();
                TapAt(board->handCardList.back()->transform().position());
                return board->handCardList.size() + 1 == before ? "" : "the stock tap drew nothing";
            }
            case SolverMove::Kind::TapLeftJoker: {
                if (board->bossCardList.empty()) return "the left pile is empty";
                const size_t before = board->bossCardList.size();
                TapAt(board->bossCardList.back()->transform().position());
                return board->bossCardList.size() + 1 == before ? "" : "the left joker was not taken";
            }
            case SolverMove::Kind::UseSaveSlot: {
                const Card* before = board->savedCard.Get();
                TapAt(saveFrame->transform().position());
                return board->savedCard.Get() != before ? "" : "the save slot did nothing";
            }
        }
        return "unknown move";
    }

    struct Replay {
        size_t played = 0;
        std::string failure;
        End end = End::None;
    };

    // What a replay must show, and the failure text when it does not ("" when it does).
    enum class Expect { Win, NoWin, NoWinAndEnd };
    struct ReplayCase {
        int level = 0;
        int attempt = 1;
        std::vector<SolverMove> line;
        Expect expect = Expect::Win;
    };
    std::string Check(const ReplayCase& c) {
        const Replay replay = PlayLine(c.level, c.attempt, c.line);
        std::string failure = replay.failure;
        if (failure.empty()) {
            const bool won = replay.end == End::Won;
            if (c.expect == Expect::Win && !won)
                failure = std::string(Name(replay.end)) + " after the whole line";
            else if (c.expect != Expect::Win && won)
                failure = "a line of an unwinnable deal won";
            else if (c.expect == Expect::NoWinAndEnd && replay.end == End::None)
                failure = "still in play where the solver sees the level end";
        }
        if (failure.empty()) return "";
        return "level " + std::to_string(c.level) + " deal " + std::to_string(c.attempt) + ": " + failure +
               "; line: " + Text(c.line, replay.played);
    }

    Replay PlayLine(int level, int attempt, const std::vector<SolverMove>& line) {
        Replay replay;
        if (!Start(level, attempt)) {
            replay.failure = "the level never reached its goal banner";
            return replay;
        }
        for (; replay.played < line.size(); ++replay.played) {
            if (Ending() != End::None) {
                replay.failure = "the level ended before move " + std::to_string(replay.played + 1);
                break;
            }
            const std::string why = Perform(line[replay.played]);
            if (!why.empty()) {
                replay.failure = "move " + std::to_string(replay.played + 1) + " (" +
                                 line[replay.played].ToString() + "): " + why;
                break;
            }
        }
        replay.end = Ending();
        Finish();
        return replay;
    }

    std::filesystem::path shipped;
    std::unique_ptr<engine::KeyValueStore> memoryStore;
    engine::GameObject* saveFrame = nullptr;
};

TEST_F(SolverReplayTest, EveryDesignedDealIsWonOnTheBoardByTheSolversLine) {
    LevelLoader::SetResourceFolder(shipped);
    std::vector<Job> jobs;
    for (int level = 1; level <= DataManager::stageMax; ++level) {
        const auto data = LevelLoader::Load(level);
        ASSERT_TRUE(data) << level;
        for (size_t k = 0; k < data->fixedCard.size(); ++k) {
            if (data->fixedCard[k].IsRandom()) continue;
            Job job;
            job.level = level;
            job.attempt = static_cast<int>(k) + 1;
            job.data = *data;
            job.deal = data->fixedCard[k];
            job.options.saveSlot = LevelSolver::SaveSlotFree(level, *data);
            job.options.nodeLimit = 2000000;
            // The tool proves a level's first deal through its tutorial's opening.
            if (k == 0) job.options.opening = LevelSolver::TutorialOpening(level, *data);
            jobs.push_back(std::move(job));
        }
    }
    SolveAll(jobs);

    std::vector<ReplayCase> cases;
    size_t taps = 0;
    for (const Job& job : jobs) {
        SCOPED_TRACE("level " + std::to_string(job.level) + " deal " + std::to_string(job.attempt));
        ASSERT_TRUE(job.problem.empty()) << job.problem;
        ASSERT_EQ(job.result.verdict, SolverVerdict::Winnable) << job.result.reason;
        cases.push_back({job.level, job.attempt, job.result.line, Expect::Win});
        taps += job.result.line.size();
    }
    const std::vector<std::string> failures =
        RunSideBySide(cases.size(), [&](size_t i) { return Check(cases[i]); });
    size_t won = 0;
    for (const std::string& failure : failures) {
        EXPECT_EQ(failure, "");
        if (failure.empty()) ++won;
    }
    std::cout << "[ replay   ] designed deals won on the board by the solver's line: " << won << " of "
              << cases.size() << " (" << taps << " taps)\n";
}

TEST_F(SolverReplayTest, RandomDealsOfASampleOfLevelsAgreeWithTheSolver) {
    // Deal each sampled level at random on the board (the attempt after its designed deals), read the
    // deal back, and keep it as the only deal of a scratch copy of the level for the replays.
    std::vector<Job> jobs;
    for (int level = 6; level <= DataManager::stageMax; level += 7) {
        if (level == 17) continue;  // always its designed deal
        LevelLoader::SetResourceFolder(shipped);
        const auto data = LevelLoader::Load(level);
        ASSERT_TRUE(data) << level;
        Job job;
        job.level = level;
        job.data = *data;
        ASSERT_TRUE(Start(level, static_cast<int>(data->fixedCard.size()) + 1, &job.deal)) << level;
        Finish();
        job.data.fixedCard = {job.deal};
        job.options.saveSlot = LevelSolver::SaveSlotFree(level, *data);
        job.options.keepTried = 3;
        LevelLoader::SetResourceFolder(resources.Path());
        WriteLevel(level, job.data);
        jobs.push_back(std::move(job));
    }
    LevelLoader::SetResourceFolder(resources.Path());
    SolveAll(jobs);

    std::vector<ReplayCase> cases;
    int winnable = 0, unwinnable = 0, unknown = 0;
    for (const Job& job : jobs) {
        ASSERT_TRUE(job.problem.empty()) << "level " << job.level << ": " << job.problem;
        if (job.result.verdict == SolverVerdict::Winnable) {
            ++winnable;
            cases.push_back({job.level, 1, job.result.line, Expect::Win});
        } else if (job.result.verdict == SolverVerdict::Unwinnable) {
            ++unwinnable;
            EXPECT_FALSE(job.result.tried.empty()) << "level " << job.level;
            for (const SolverTriedLine& tried : job.result.tried)
                cases.push_back(
                    {job.level, 1, tried.line, tried.levelEnds ? Expect::NoWinAndEnd : Expect::NoWin});
        } else {
            ++unknown;
        }
    }
    const std::vector<std::string> failures =
        RunSideBySide(cases.size(), [&](size_t i) { return Check(cases[i]); });
    for (const std::string& failure : failures) EXPECT_EQ(failure, "");
    std::cout << "[ replay   ] random deals: " << winnable << " winnable (won by their line), " << unwinnable
              << " unwinnable (" << cases.size() - static_cast<size_t>(winnable)
              << " of the lines the solver tried played, none won), " << unknown << " unknown\n";
}

}  // namespace
}  // namespace boardtest
