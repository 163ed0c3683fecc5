/*
 * Checks a store of ints, floats and strings that lives in one SQLite file. Most tests open a
 * store in a scratch folder, write through its setters and read back, often after closing and
 * reopening, because what the file holds is what counts. Others hand Open a path that is in use,
 * damaged or made by another program, and expect an error, one logged line and unchanged bytes.
 * The last ones group writes in transactions and check that these arrive together or not at all.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::KeyValueStore;
using enginetest::ScratchFolder;
namespace fs = std::filesystem;

// Collects the error lines logged while it lives.
class ErrorLog {
public:
    // The sink keeps a pointer to this object, so the destructor has to clear it before lines goes
    // away. The text arrives as a view and is copied.
    ErrorLog() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view, std::string_view line) {
            if (level == engine::LogLevel::Error) lines.emplace_back(line);
        });
    }
    ~ErrorLog() { engine::Log::SetSink({}); }
    std::vector<std::string> lines;
};

// Uses EXPECT because ASSERT cannot return from a function that has a result. The pointer may
// therefore be null, and callers assert it before use.
std::unique_ptr<KeyValueStore> OpenOrFail(const fs::path& path) {
    std::string error;
    auto store = KeyValueStore::Open(path.string(), &error);
    EXPECT_TRUE(store) << error;
    return store;
}

// Each test has a folder of its own. file is built from folder and so has to be declared after it.
class KeyValueStoreTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    fs::path file = folder / "save" / "prefs.db";
};

TEST_F(KeyValueStoreTest, ValuesOfEachKindRoundTripAcrossReopen) {
    const std::vector<int> ints = {0, 1, -1, 42, INT_MAX, INT_MIN};
    // The less usual values are negative zero, 1e-40f, which is below the smallest normal float,
    // and the largest float.
    const std::vector<float> floats = {
        0.0f, -0.0f, 1.0f, 0.1f, -3.75f, 1e-40f, std::numeric_limits<float>::max()};
    // The string with a NUL inside is given its length of 10, or it would end after "nul". It must
    // come back whole, as must the empty one.
    const std::vector<std::string> strings = {
        "", "x", "637134624000000000", "Zoë 中文 😀", std::string("nul\0inside", 10), std::string(10000, 'a')};
    {
        auto store = OpenOrFail(file);  // the "save" folder does not exist yet
        ASSERT_TRUE(store);
        for (size_t i = 0; i < ints.size(); ++i) ASSERT_TRUE(store->SetInt("i" + std::to_string(i), ints[i]));
        for (size_t i = 0; i < floats.size(); ++i)
            ASSERT_TRUE(store->SetFloat("f" + std::to_string(i), floats[i]));
        for (size_t i = 0; i < strings.size(); ++i)
            ASSERT_TRUE(store->SetString("s" + std::to_string(i), strings[i]));
        EXPECT_EQ(store->GetInt("i3"), 42);  // readable in the same session too
    }
    // The block above has closed the first store, which is needed because a store in use refuses a
    // second open.
    auto store = OpenOrFail(file);
    ASSERT_TRUE(store);
    // The defaults 7, 7.0f and "default" do not occur among the values written, so a lost key
    // cannot pass for a stored one.
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store->GetInt("i" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        const float got = store->GetFloat("f" + std::to_string(i), 7.0f);
        EXPECT_EQ(got, floats[i]);
        // 0.0f == -0.0f is true, so the comparison above would not notice a lost sign.
        EXPECT_EQ(std::signbit(got), std::signbit(floats[i]));
    }
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(store->GetString("s" + std::to_string(i), "default"), strings[i]);
}

// A missing key is no error: the caller's default comes back, or zero or an empty string if none
// is given. Asking does not store the default, and a deleted key behaves like one never written.
TEST_F(KeyValueStoreTest, MissingKeyReadsAsTheCallersDefault) {
    auto store = KeyValueStore::OpenInMemory();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("Gold"));
    EXPECT_EQ(store->GetInt("Gold", 250), 250);
    EXPECT_EQ(store->GetInt("Gold"), 0);
    EXPECT_EQ(store->GetFloat("Music", 1.0f), 1.0f);
    EXPECT_EQ(store->GetString("Language", "none"), "none");
    EXPECT_EQ(store->GetString("Language"), "");

    ASSERT_TRUE(store->SetInt("Gold", 5));
    ASSERT_TRUE(store->DeleteKey("Gold"));
    EXPECT_FALSE(store->HasKey("Gold"));
    EXPECT_EQ(store->GetInt("Gold", 250), 250);
    // Deleting reports whether it worked, not whether the key was there.
    EXPECT_TRUE(store->DeleteKey("never-written"));
}

// Values are not converted between kinds, not even where it would be easy, as from 3 to 3.0f. The
// mismatch gives the default and leaves the stored value alone.
TEST_F(KeyValueStoreTest, ReadingAnotherKindGivesTheDefaultAndKeepsTheValue) {
    auto store = KeyValueStore::OpenInMemory();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetInt("n", 3));
    ASSERT_TRUE(store->SetFloat("f", 1.0f));
    ASSERT_TRUE(store->SetString("s", "12"));

    EXPECT_EQ(store->GetFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("n", "d"), "d");
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetString("f", "d"), "d");
    EXPECT_EQ(store->GetInt("s", -1), -1);  // no parsing of text that looks like a number
    EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);
    EXPECT_TRUE(store->HasKey("n"));
    EXPECT_EQ(store->GetInt("n"), 3);

    // A setter of another kind replaces value and kind.
    ASSERT_TRUE(store->SetString("n", "three"));
    EXPECT_EQ(store->GetInt("n", -1), -1);
    EXPECT_EQ(store->GetString("n"), "three");
}

TEST_F(KeyValueStoreTest, KeysAreStoredLiterallyWhateverTheyContain) {
    // Quotes, SQL text, a parameter name and the wildcards % and _ must count as plain characters.
    // Gold and gold are two keys, and the key with a NUL must not be cut down to its neighbour
    // "nul".
    const std::vector<std::string> keys = {"'",
                                           "\"",
                                           "a'b",
                                           "'; DROP TABLE prefs; --",
                                           "\" OR 1=1 --",
                                           "%",
                                           "_",
                                           "?1",
                                           "",
                                           "Gold",
                                           "gold",
                                           "key with spaces",
                                           "ключ",
                                           std::string("nul\0key", 7),
                                           std::string("nul", 3)};
    auto store = OpenOrFail(file);
    ASSERT_TRUE(store);
    // Each key gets its own number, for example 109 for Gold and 110 for gold, so two keys that
    // fell together would show as a wrong value in the next loop.
    for (size_t i = 0; i < keys.size(); ++i) ASSERT_TRUE(store->SetInt(keys[i], static_cast<int>(i) + 100));
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i) + 100) << i;
    // Would be found if the key a'b had been cut off at its quote.
    EXPECT_FALSE(store->HasKey("a"));
    // As a pattern, % would match the other keys too; here it may delete only itself.
    ASSERT_TRUE(store->DeleteKey("%"));
    EXPECT_TRUE(store->HasKey("_"));
    EXPECT_FALSE(store->HasKey("%"));

    ASSERT_TRUE(store->DeleteAll());
    for (const std::string& key : keys) EXPECT_FALSE(store->HasKey(key));
    ASSERT_TRUE(store->SetInt("after", 1));  // the table survives DeleteAll
    EXPECT_EQ(store->GetInt("after"), 1);
}

// A write that returned is on disk, not only in memory: the files as they are right after the write,
// copied away as if the game had been killed, open with the value in them.
TEST_F(KeyValueStoreTest, WriteIsOnDiskBeforeTheSetterReturns) {
    auto store = OpenOrFail(file);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetInt("open_level_count", 17));
    ASSERT_TRUE(store->SetString("spin_end", "630822816000000000"));

    const fs::path crashed = folder / "crashed.db";
    fs::copy_file(file, crashed);
    // In SQLite's WAL mode the newest writes may still be in the log beside the database. The log
    // is found by name, so its copy has to be called after the copied file.
    if (fs::exists(file.string() + "-wal")) fs::copy_file(file.string() + "-wal", crashed.string() + "-wal");
    auto copy = OpenOrFail(crashed);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetInt("open_level_count"), 17);
    EXPECT_EQ(copy->GetString("spin_end"), "630822816000000000");
}

// One store holds the file for as long as it is open. The refused attempt must neither disturb the
// owner's writes nor outlast it: once the first store is closed, the file opens again.
TEST_F(KeyValueStoreTest, SecondOpenOfAStoreInUseIsRefused) {
    auto first = OpenOrFail(file);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->SetInt("Gold", 10));
    {
        ErrorLog log;
        std::string error;
        EXPECT_FALSE(KeyValueStore::Open(file.string(), &error));
        EXPECT_NE(error.find("locked"), std::string::npos) << error;
        // A failed open logs a single error line, and it names the file.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(file.string()), std::string::npos);
    }
    ASSERT_TRUE(first->SetInt("Gold", 11));  // the owner is unaffected
    first.reset();
    auto again = OpenOrFail(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetInt("Gold"), 11);
}

// One way to spoil a file and the words the refusal must contain. The damage function gets a path
// at which nothing exists yet.
struct DamagedCase {
    // Becomes the last part of the test's name, so it may hold only letters and digits and must be
    // unique in the list.
    const char* name;
    const char* expected;  // a word the error must contain
    void (*damage)(const fs::path& file);
};

void WriteGarbage(const fs::path& file) {
    std::vector<char> bytes;
    // A fixed pattern rather than random bytes, so that a failure can be repeated. It starts with
    // 0 and so lacks the text that opens an SQLite file.
    for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>((i * 7919) % 251));
    ScratchFolder::WriteAll(file, bytes);
}

void WriteTextFile(const fs::path& file) {
    // Only 26 bytes, which is less than SQLite's 100-byte file header.
    const std::string text = "Gold=100\nLanguage=English\n";
    ScratchFolder::WriteAll(file, std::vector<char>(text.begin(), text.end()));
}

// A real store with many rows, then the first table page overwritten: the header is still valid.
void CorruptTablePage(const fs::path& file) {
    {
        // Closed at the end of the block, so that the rows are in the file itself and nothing
        // holds it while its bytes are changed.
        auto store = KeyValueStore::Open(file.string());
        ASSERT_TRUE(store);
        // 400 values of 40 characters are 16000 bytes, enough to spread the table over more than
        // three pages of 4096 bytes.
        for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::vector<char> bytes = ScratchFolder::ReadAll(file);
    ASSERT_GT(bytes.size(), 3u * 4096u);
    // Overwrites the start of the second page. The first page, with the file header, stays as it
    // was, so the damage shows only when the table is read.
    for (size_t i = 4096; i < 4096 + 64; ++i) bytes[i] = static_cast<char>(0xA5);
    ScratchFolder::WriteAll(file, bytes);
}

void WriteDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    // Closes the database before the result is checked, because a failing ASSERT would leave the
    // function with the file still open.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK);
}

// The table name is right but the columns are not, so looking for a table called prefs is not
// enough.
void WritePrefsTableOfOtherColumns(const fs::path& file) {
    WriteDatabase(file, "CREATE TABLE prefs (name TEXT, data BLOB)");
}

void WriteOtherProgramsDatabase(const fs::path& file) {
    WriteDatabase(file,
                  "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
}

class KeyValueStoreDamagedTest : public ::testing::TestWithParam<DamagedCase> {};

// Takes a copy of the damaged file, lets Open refuse it twice and compares the bytes after each
// attempt. A player's file may still be recoverable, so a failed open must not alter it.
TEST_P(KeyValueStoreDamagedTest, IsReportedAndLeftByteForByteUnchanged) {
    ScratchFolder folder;
    const fs::path file = folder / "prefs.db";
    GetParam().damage(file);
    // An ASSERT that fails inside the damage function leaves only that function, so the test has
    // to stop itself here.
    if (HasFatalFailure()) return;
    const std::vector<char> before = ScratchFolder::ReadAll(file);

    ErrorLog log;
    std::string error;
    EXPECT_FALSE(KeyValueStore::Open(file.string(), &error));
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(log.lines.size(), 1u);

    EXPECT_EQ(ScratchFolder::ReadAll(file), before);
    // SQLite keeps its write-ahead log and rollback journal beside the database; a refused open
    // must leave neither behind.
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
    // A second attempt fails the same way: nothing was "repaired" by the first one.
    EXPECT_FALSE(KeyValueStore::Open(file.string()));
    EXPECT_EQ(ScratchFolder::ReadAll(file), before);
}

// Expected words separate the kinds of refusal: no SQLite file at all, an SQLite file with broken
// pages, and an intact database with other tables or columns.
INSTANTIATE_TEST_SUITE_P(
    Files, KeyValueStoreDamagedTest,
    ::testing::Values(DamagedCase{"Garbage", "not a database", WriteGarbage},
                      DamagedCase{"Text", "not a database", WriteTextFile},
                      DamagedCase{"CorruptPage", "damaged", CorruptTablePage},
                      DamagedCase{"OtherColumns", "not a preference store", WritePrefsTableOfOtherColumns},
                      DamagedCase{"OtherTables", "not a preference store", WriteOtherProgramsDatabase}),
    [](const auto& info) { return std::string(info.param.name); });

// A log left beside the store by another database must not be merged into the store by an open that
// refuses the result: the saved game stays byte for byte as it was, and so does the log.
TEST(KeyValueStoreStrayLogTest, AnotherDatabasesLogIsNotMergedIntoTheStore) {
    ScratchFolder folder;
    const fs::path file = folder / "prefs.db";
    const fs::path other = folder / "other.db";
    {
        auto store = KeyValueStore::Open(file.string());
        ASSERT_TRUE(store);
        store->SetInt("Gold", 1234);
    }
    // Another program's database in WAL mode, its log copied while still unmerged.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.string().c_str(), &db), SQLITE_OK);
    // Keeps closing from merging the log into the database and deleting it. Together with
    // wal_autocheckpoint=0 below, this leaves the rows in the log.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "CREATE TABLE scores (player TEXT, points INTEGER);"
                           "INSERT INTO scores VALUES ('a', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(fs::exists(other.string() + "-wal"));
    // SQLite takes a file of this name for the store's own log. copy_file throws if the target
    // exists, so the store closed above must have left no log.
    fs::copy_file(other.string() + "-wal", file.string() + "-wal");
    sqlite3_close(db);
    // Taken before the open under test but after the other database is closed, so a later
    // difference can only come from that open.
    const std::vector<char> store = ScratchFolder::ReadAll(file);
    const std::vector<char> log = ScratchFolder::ReadAll(file.string() + "-wal");

    ErrorLog errors;
    std::string error;
    EXPECT_FALSE(KeyValueStore::Open(file.string(), &error));
    // Seen through the foreign log, the file no longer looks like a preference store, which is the
    // reason given for the refusal.
    EXPECT_NE(error.find("not a preference store"), std::string::npos) << error;
    EXPECT_EQ(ScratchFolder::ReadAll(file), store);
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    EXPECT_EQ(ScratchFolder::ReadAll(file.string() + "-wal"), log);
}

TEST_F(KeyValueStoreTest, UnusablePathsAreReported) {
    ErrorLog log;
    std::string error;
    EXPECT_FALSE(KeyValueStore::Open("", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(KeyValueStore::Open(folder.Path().string(), &error));  // a folder
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
    // An ordinary file stands where a folder is needed, so the path below it cannot be created.
    ScratchFolder::WriteAll(folder / "plain", {'x'});
    EXPECT_FALSE(KeyValueStore::Open((folder / "plain" / "prefs.db").string(), &error));  // parent is a file
    // Three refused opens make three error lines, one each.
    EXPECT_EQ(log.lines.size(), 3u);
}

// Writes that belong together reach the file together or not at all.
TEST_F(KeyValueStoreTest, ATransactionKeepsItsWritesOnlyWhenCommitted) {
    // An inner transaction is part of the outer one. Its commit alone keeps nothing, and
    // abandoning it spoils the whole group even if the outer one asks to commit.
    struct Case {
        const char* what;
        bool innerCommits, outerCommits;
        bool kept;
    };
    const Case cases[] = {
        {"committed", true, true, true},
        {"ended without commit", true, false, false},
        {"inner part abandoned", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the file of the previous case. Its stores are closed by now, as they ended with
        // their blocks.
        fs::remove_all(folder / "save");
        {
            auto store = OpenOrFail(file);
            ASSERT_TRUE(store);
            // Written before the group, so it has to survive in each case; it is the value Gold
            // falls back to.
            ASSERT_TRUE(store->SetInt("Gold", 10));
            {
                KeyValueStore::Transaction outer(*store);
                EXPECT_TRUE(store->InTransaction());
                ASSERT_TRUE(store->SetInt("HaveBoughtGold", 1));
                {
                    KeyValueStore::Transaction inner(*store);
                    ASSERT_TRUE(store->SetInt("Gold", 510));
                    // Reads inside see the group's own writes.
                    EXPECT_EQ(store->GetInt("Gold"), 510);
                    if (c.innerCommits) {
                        EXPECT_TRUE(inner.Commit());
                    }
                }
                // In the third case the inner part was abandoned, so this Commit must return
                // false. In the second it is not called, and the end of the block drops the
                // writes.
                if (c.outerCommits) {
                    EXPECT_EQ(outer.Commit(), c.kept);
                }
            }
            EXPECT_FALSE(store->InTransaction());
            // The open store has to show the outcome at once: 510 if the group was kept, otherwise
            // the 10 from before it.
            EXPECT_EQ(store->GetInt("Gold"), c.kept ? 510 : 10);
            // Later writes commit on their own again.
            ASSERT_TRUE(store->SetInt("After", 1));
        }
        // Reads the file afresh, which shows that the outcome was not just held in memory.
        // HaveBoughtGold and Gold must agree: both written or neither.
        auto reopened = OpenOrFail(file);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->GetInt("Gold"), c.kept ? 510 : 10);
        EXPECT_EQ(reopened->GetInt("HaveBoughtGold"), c.kept ? 1 : 0);
        EXPECT_EQ(reopened->GetInt("After"), 1);
    }
}

// A process that dies inside a transaction leaves none of it behind.
TEST_F(KeyValueStoreTest, AProcessThatDiesInsideATransactionKeepsNoneOfIt) {
    {
        // Has to be closed again before the child process below opens the same file, as a second
        // open would be refused.
        auto store = OpenOrFail(file);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->SetInt("Gold", 10));
    }
    const std::string path = file.string();
    // The block runs in a child process. std::_Exit ends it without destructors, so the
    // transaction is neither committed nor rolled back and the store is not closed, as in a crash.
    // Exit code 2 marks a failed open, which would otherwise look like a passed test.
    EXPECT_EXIT(
        {
            auto store = KeyValueStore::Open(path);
            if (!store) std::_Exit(2);
            KeyValueStore::Transaction delivery(*store);
            store->SetInt("IsBigGiftBought0", 1);
            store->SetInt("Gold", 510);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    auto reopened = OpenOrFail(file);
    ASSERT_TRUE(reopened);
    // The child wrote 510 without committing, so 10 is still the value, and the key it added does
    // not exist.
    EXPECT_EQ(reopened->GetInt("Gold"), 10);
    EXPECT_FALSE(reopened->HasKey("IsBigGiftBought0"));
}

}  // namespace
