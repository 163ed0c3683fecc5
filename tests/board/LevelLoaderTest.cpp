/*
 * Enciphered level texts are placed in a scratch resource folder, in DataManager::mapData or
 * behind a loopback HTTP server, and the tests check which copy LevelLoader hands back, what it
 * logs and what it counts. The loader works on global state: the resource folder, the held
 * downloads, the preferences store and the settings. The fixture therefore sets that state up
 * before a test and clears or restores it afterwards. Downloads run as sequences on a private
 * loop, which has to be stepped before mapData can show a result.
 */
#include "board/LevelLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "board/EncryptData.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Component.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "foundation/DataManager.h"
#include "tests/board/TinyLevel.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScratchFolder.h"

namespace {

using boardtest::TinyLevel;

// Enciphers with the key in force at the moment of the call, so text made before a change of
// levels.file_key no longer matches the loader's key. The result is dereferenced directly, which
// relies on the encryption succeeding.
std::string Stored(const TinyLevel& level) {
    return *EncryptData::EncryptString(level.Xml(), LevelLoader::LevelKey());
}

// Captures log lines while it is alive. The sink holds a pointer to this object, so copying is
// disabled. The destructor installs an empty sink rather than the previous one, so two of these
// must not overlap.
class LogLines {
public:
    LogLines() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view tag, std::string_view line) {
            // The views are copied into strings because the lines are read after the log call has
            // returned. Joining tag and text lets one search match either.
            lines.emplace_back(level, std::string(tag) + ": " + std::string(line));
        });
    }
    ~LogLines() { engine::Log::SetSink({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    // The log level must match exactly: an Error line does not satisfy a search for a Warning.
    bool Has(engine::LogLevel level, const std::string& part) const {
        for (const auto& [l, text] : lines)
            if (l == level && text.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

class LevelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = LevelLoader::ResourceFolder();
        LevelLoader::SetResourceFolder(folder.Path());
        // An output file stream does not create folders, so without this every WriteBuiltIn would
        // quietly write nothing and the level would count as missing.
        std::filesystem::create_directories(folder.Path() / "Map");
        DataManager::mapData.clear();
        LevelLoader::ResetDownloads();
        store = engine::KeyValueStore::OpenInMemory();
        engine::Preferences::SetStore(store.get());
    }
    void TearDown() override {
        // Preferences was given a raw pointer, so it is detached before the store member is
        // destroyed along with the fixture.
        engine::Preferences::SetStore(nullptr);
        LevelLoader::SetResourceFolder(previous);
        DataManager::mapData.clear();
        LevelLoader::ResetDownloads();
        // Drops changes to levels.file_key and server.file_host, which would otherwise reach the
        // tests that expect the defaults.
        engine::Settings::Instance().Reset();
    }
    void WriteBuiltIn(int level, const std::string& text) {
        // Binary mode keeps a "\r\n" byte for byte. The temporary stream closes at the end of the
        // statement, so the file is complete before Load opens it.
        std::ofstream(LevelLoader::BuiltInPath(level), std::ios::binary) << text;
    }

    enginetest::ScratchFolder folder;
    std::filesystem::path previous;
    std::unique_ptr<engine::KeyValueStore> store;
};

TEST_F(LevelLoaderTest, NamesTheResourceAndTheDownloadWithThreeDigits) {
    EXPECT_EQ(LevelLoader::ResourceName(7), "Level007");
    EXPECT_EQ(LevelLoader::ResourceName(42), "Level042");
    EXPECT_EQ(LevelLoader::ResourceName(123), "Level123");
    EXPECT_EQ(LevelLoader::BuiltInPath(7), folder.Path() / "Map" / "Level007.txt");
    EXPECT_EQ(LevelLoader::DownloadPath(42), "game_data/119/maps/Level042.txt");
}

TEST_F(LevelLoaderTest, TheKeyIsTheSettingWithItsDocumentedDefault) {
    EXPECT_EQ(LevelLoader::LevelKey(), "qb7Lv3Fx");
    // The second check passes only if the key is read from the settings at each call instead of
    // being cached.
    engine::Settings::Instance().Set("levels.file_key", "Zz9yX8wV");
    EXPECT_EQ(LevelLoader::LevelKey(), "Zz9yX8wV");
}

TEST_F(LevelLoaderTest, LoadsTheBuiltInFileWithALineBreakAtItsEnd) {
    // The line break is added after enciphering, so it is not part of the cipher text and has to
    // be dropped before decoding.
    WriteBuiltIn(7, Stored(TinyLevel().Set("handCardCount", "9")) + "\r\n");
    const auto level = LevelLoader::Load(7);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->handCardCount, 9);
}

TEST_F(LevelLoaderTest, RejectsABadFileWithALineNamingTheLevelAndTheReasonButNotTheKey) {
    const struct {
        const char* what;
        std::string text;  // empty: no file at all
        const char* reason;
    } cases[] = {
        {"missing", "", "missing"},
        {"not hex", "hello", "hexadecimal"},
        {"wrong key", *EncryptData::EncryptString(TinyLevel().Xml(), "Xq9tR2mW"), "decipher"},
        {"not a level", *EncryptData::EncryptString("<Other/>", LevelLoader::LevelKey()), "LevelData"},
        {"element missing", Stored(TinyLevel().Drop("kelpMax")), "kelpMax"},
        {"too few positions", Stored(TinyLevel().Set("cardPos", "0,0|1,1")), "cardPos"},
        {"too few rotations", Stored(TinyLevel().Set("cardAngle", "0,0")), "cardAngle"},
        {"too few fixed values", Stored(TinyLevel().Set("fixedCard", "1|2,3")), "table values"},
    };
    // The cases use levels 101 to 108, one each, so the first finds no file and no case reads a
    // file left by another.
    int level = 100;
    for (const auto& c : cases) {
        ++level;
        if (!c.text.empty()) WriteBuiltIn(level, c.text);
        // A new capture for each case keeps an earlier case's lines from satisfying the checks
        // below.
        LogLines log;
        std::string reason;
        EXPECT_FALSE(LevelLoader::Load(level, &reason)) << c.what;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Level " + std::to_string(level))) << c.what;
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, c.reason)) << c.what;
        for (const auto& [l, text] : log.lines)
            EXPECT_EQ(text.find(LevelLoader::LevelKey()), std::string::npos);
        // Nothing saved is touched by a level that does not start.
        EXPECT_FALSE(store->HasKey("EnterLevel" + std::to_string(level) + "Count"));
    }
}

TEST_F(LevelLoaderTest, ReadsAHeldDownloadInsteadAndDropsADamagedOne) {
    WriteBuiltIn(5, Stored(TinyLevel().Set("handCardCount", "3")));
    DataManager::mapData[5] = Stored(TinyLevel().Set("handCardCount", "8"));
    // The held copy wins over the built-in file, 8 against 3. Loading twice shows that reading it
    // does not use it up.
    EXPECT_EQ(LevelLoader::Load(5)->handCardCount, 8);
    EXPECT_EQ(LevelLoader::Load(5)->handCardCount, 8);

    // Once the held text proves unreadable, Load falls back to the file's 3 and erases the entry,
    // so the bad copy is not tried again.
    DataManager::mapData[5] = "00-11-22";
    LogLines log;
    EXPECT_EQ(LevelLoader::Load(5)->handCardCount, 3);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "downloaded copy of level 5"));
    EXPECT_FALSE(DataManager::mapData.contains(5));
}

TEST_F(LevelLoaderTest, CountsAttemptsAndKeepsTheFirstDealForTheAlwaysFixedLevels) {
    // Level 17 uses its first deal at every start; level 18 one deal per start.
    EXPECT_EQ(LevelLoader::NextAttempt(17), 1);
    // The stored count and the returned attempt differ here: the count rises to 2 while the
    // attempt stays at 1, which selects the same deal again.
    EXPECT_EQ(LevelLoader::NextAttempt(17), 1);
    EXPECT_EQ(store->GetInt("EnterLevel17Count"), 2);
    EXPECT_EQ(LevelLoader::NextAttempt(18), 1);
    EXPECT_EQ(LevelLoader::NextAttempt(18), 2);
    EXPECT_EQ(LevelLoader::NextAttempt(18), 3);
    EXPECT_EQ(store->GetInt("EnterLevel18Count"), 3);
    for (int level : {1, 2, 3, 4, 5}) {
        LevelLoader::NextAttempt(level);
        EXPECT_EQ(LevelLoader::NextAttempt(level), 1) << level;
    }
}

// Runs LoadMap sequences on a loop of its own, polling the client as the game does once a frame.
class Downloads {
public:
    Downloads() {
        loop.AddFrameStartHook([this] { client.Poll(); });
        owner = loop.scene().CreateObject("DataManager")->AddComponent<engine::Component>();
    }
    // The wait loop runs only if the request is already pending when StartSequence returns. With
    // no request it is skipped and a single step follows. The cap of 2000 rounds keeps a stalled
    // connection from hanging the test.
    void Run(int level) {
        owner->StartSequence(LevelLoader::LoadMap(level, &client));
        for (int i = 0; i < 2000 && client.Pending() > 0; ++i) {
            loop.Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // real network I/O
        }
        // The request can stop pending before the sequence has taken up its response; one more
        // step gives it a frame to finish.
        loop.Step(0.02f);
    }
    // Declared before the loop and so destroyed after it: the frame hook and any running sequence
    // use this client.
    engine::HttpClient client;
    engine::Loop loop;
    engine::Component* owner = nullptr;
};

TEST_F(LevelLoaderTest, DownloadsACopyOnceAndOnlyForLevelsOneToFiveHundred) {
    testsupport::LoopbackServer server;
    const std::string copy = Stored(TinyLevel().Set("handCardCount", "11"));
    server.Get("/game_data/119/maps/Level042.txt",
               [&](const httplib::Request&, httplib::Response& res) { res.set_content(copy, "text/plain"); });
    engine::Settings::Instance().Set("server.file_host", server.Url(""));
    Downloads downloads;

    downloads.Run(42);
    ASSERT_TRUE(DataManager::mapData.contains(42));
    EXPECT_EQ(DataManager::mapData[42], copy);
    EXPECT_EQ(LevelLoader::Load(42)->handCardCount, 11);

    // Level 42 is already held, and 0 and 501 lie just outside the range, so the count stays at
    // the first request.
    downloads.Run(42);
    downloads.Run(0);
    downloads.Run(501);
    EXPECT_EQ(server.Served(), 1);
}

TEST_F(LevelLoaderTest, KeepsNothingFromAFailedOrDamagedDownload) {
    testsupport::LoopbackServer server;
    server.Get("/game_data/119/maps/Level009.txt", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("not a level", "text/plain");
    });
    // This address ends in a slash and the one in the test above does not; both must lead to the
    // same request path.
    engine::Settings::Instance().Set("server.file_host", server.Url("/"));
    Downloads downloads;

    // Not served at all: nothing kept, and a later start may try again.
    downloads.Run(8);
    downloads.Run(8);
    EXPECT_FALSE(DataManager::mapData.contains(8));
    EXPECT_EQ(server.Served(), 0);

    // A damaged copy is not kept, nor asked for again in this run.
    LogLines log;
    // The first run leaves mapData without level 9, so the second request is held back by a
    // separate record of levels already asked for.
    downloads.Run(9);
    downloads.Run(9);
    EXPECT_FALSE(DataManager::mapData.contains(9));
    EXPECT_EQ(server.Served("/game_data/119/maps/Level009.txt"), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "level 9"));
}

TEST_F(LevelLoaderTest, MakesNoRequestWithoutAFileServer) {
    Downloads downloads;
    // No server.file_host is set in this test, so the sequence has to end without creating a
    // request.
    downloads.Run(3);
    EXPECT_EQ(downloads.client.Pending(), 0u);
    EXPECT_FALSE(DataManager::mapData.contains(3));
}

}  // namespace
