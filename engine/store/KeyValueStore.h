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
// Not thread-safe: the main loop owns the store.
class KeyValueStore {
public:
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

    // Each returns true once the value is committed; a failure is logged and returns false.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    // Removes every key. Only ever called on purpose (a reset the player asked for, a test).
    bool DeleteAll();

    const std::string& Path() const { return path; }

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

    std::string path;
    std::unique_ptr<sqlite3, DatabaseDeleter> db;
    Statement getValue;
    Statement setValue;
    Statement hasKey;
    Statement deleteKey;
    Statement deleteAll;
};

}  // namespace engine
