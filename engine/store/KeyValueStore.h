#pragma once
// The player's persistent preference store: integers, floats and strings by key, each write committed
// to an SQLite file before the setter returns. A store that cannot be opened is reported, never wiped.
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Durability: the file runs in WAL mode with synchronous=FULL. NORMAL would survive a crash of the
// game but could lose the last commits on a power cut; progress is written rarely (a few rows a level),
// so the extra fsync per write costs nothing the player notices and a write that returned is kept.
//
// Exclusive locking: the store holds its file locked for as long as it is open, so a second game
// process on the same folder is refused with a clear "in use" error instead of interleaving writes
// with the first one. (It also lets WAL run without a shared-memory side file.)
//
// Types: every key remembers the kind it was last written with. Reading a key with another getter
// than the one matching its kind returns the caller's default, as preference stores do; the stored
// value is left alone. A setter of another kind replaces the value and its kind.
//
// Transactions: writes that belong together (a purchase's flags and its goods, a first run's defaults)
// go in one Transaction, so a crash leaves either all of them on disk or none:
//
//     KeyValueStore::Transaction delivery(store);
//     store.SetInt("HaveBoughtGold", 1);
//     store.SetInt("Gold", gold + 500);
//     delivery.Commit();  // false if a write in it failed; nothing was kept then
//
// A Transaction that ends without Commit rolls its writes back. Transactions nest: an inner one joins
// the outermost, only the outermost Commit writes to disk, and an inner one that ends without Commit
// (or a failed write inside) makes the outermost Commit roll everything back and return false. Reads
// inside a transaction see its own writes.
//
// Not thread-safe: the main loop owns the store.
class KeyValueStore {
public:
    class Transaction {
    public:
        // Begins (BEGIN IMMEDIATE) or joins the store's open transaction.
        explicit Transaction(KeyValueStore& store);
        // Rolls back unless Commit was called.
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // The outermost commits (COMMIT) and returns true once every write of the group is on disk; an
        // inner one only marks its part done and returns true. A second call does nothing and returns
        // the first call's answer.
        bool Commit();

    private:
        KeyValueStore& store;
        bool outermost = false;
        bool done = false;
        bool result = false;
    };

    // Opens (or creates) the store at `path`, creating missing parent folders. ":memory:" gives a
    // store that lives only as long as the object. On failure returns null, logs an error and, if
    // `error` is given, describes why there; an existing file is never modified on that path.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path, std::string* error = nullptr);
    static std::unique_ptr<KeyValueStore> OpenInMemory();

private:
    struct PrivateTag {
        explicit PrivateTag() = default;
    };

public:
    // Only Open makes stores; the tag keeps the constructor usable by std::make_unique alone.
    explicit KeyValueStore(PrivateTag) {}
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A missing key, a key of another kind, or a failed read gives `defaultValue`.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Each returns true once the value is committed (inside a Transaction: once it is part of it); a
    // failure is logged and returns false.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    // Removes every key. Only ever called on purpose (a reset the player asked for, a test).
    bool DeleteAll();

    const std::string& Path() const { return path; }
    bool InTransaction() const { return transactionDepth > 0; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    struct DatabaseDeleter {
        void operator()(sqlite3* db) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    // The stored kind is the index of the alternative: 0 int, 1 float, 2 string.
    using Value = std::variant<int, float, std::string_view>;
    enum class Kind : int { Int = 0, Float = 1, String = 2 };

    // Checks the file and readies it; on failure `reason` says why and nothing was written.
    bool Prepare(std::string& reason);
    bool Write(std::string_view key, const Value& value);
    // Steps `getValue` for `key`; true if a row of `kind` is there, with the statement left on it.
    bool Find(std::string_view key, Kind kind) const;
    bool Execute(sqlite3_stmt* statement, std::string_view what, std::string_view key) const;

    // Runs one statement without rows; logs and returns false on failure.
    bool Run(const char* sql, std::string_view what);
    void RollBack();

    std::string path;
    int transactionDepth = 0;
    // Set when a write inside the open transaction failed or an inner transaction ended uncommitted.
    mutable bool transactionBroken = false;
    std::unique_ptr<sqlite3, DatabaseDeleter> db;
    Statement getValue;
    Statement setValue;
    Statement hasKey;
    Statement deleteKey;
    Statement deleteAll;
};

}  // namespace engine
