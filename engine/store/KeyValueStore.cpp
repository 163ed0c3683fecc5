#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "KeyValueStore";
constexpr int kBusyTimeoutMs = 250;

// Puts a cached statement back to its unbound, unstepped state whatever way the caller leaves.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement;
};

void Fail(std::string* error, const std::string& text) {
    Log::Error(kTag, text);
    if (error) *error = text;
}

// Says in words what an SQLite failure means for the player's store.
std::string Describe(sqlite3* db, int code) {
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "the store is locked, in use by another process (" + detail + ")";
        case SQLITE_NOTADB:
            return "the file is not a database, the store is damaged (" + detail + ")";
        case SQLITE_CORRUPT:
            return "the store is damaged (" + detail + ")";
        case SQLITE_READONLY:
            return "the store is read-only (" + detail + ")";
        case SQLITE_CANTOPEN:
            return "the file cannot be opened (" + detail + ")";
        case SQLITE_FULL:
            return "the disk is full (" + detail + ")";
        default:
            return detail;
    }
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int BindKey(sqlite3_stmt* statement, std::string_view key) {
    return BindText(statement, 1, key);
}

}  // namespace

void KeyValueStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void KeyValueStore::DatabaseDeleter::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::string& path, std::string* error) {
    const std::string prefix = "Cannot open preference store '" + path + "': ";
    auto fail = [&](const std::string& reason) -> std::unique_ptr<KeyValueStore> {
        Fail(error, prefix + reason);
        return nullptr;
    };
    if (path.empty()) return fail("empty path");
    if (path.find('\0') != std::string::npos) return fail("the path contains a NUL character");
    if (path != ":memory:") {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path parent = fs::path(path).parent_path();
        if (!parent.empty()) {
            fs::create_directories(parent, ec);
            if (ec) return fail("cannot create folder '" + parent.string() + "' (" + ec.message() + ")");
        }
        if (fs::is_directory(path, ec)) return fail("the path is a folder");
    }

    // Whether a log lay beside the file before we opened it: reading a WAL-mode file creates an empty
    // one, which a refused open removes again so the folder is left as it was.
    std::error_code logError;
    const std::string logPath = path + "-wal";
    const bool hadLog = path == ":memory:" || std::filesystem::exists(logPath, logError);
    auto refuse = [&](std::unique_ptr<KeyValueStore>& opened, const std::string& reason) {
        opened.reset();
        std::error_code ec;
        if (!hadLog && std::filesystem::exists(logPath, ec) && std::filesystem::file_size(logPath, ec) == 0)
            std::filesystem::remove(logPath, ec);
        return fail(reason);
    };

    auto store = std::make_unique<KeyValueStore>(PrivateTag{});
    store->path = path;
    sqlite3* raw = nullptr;
    // No SQLITE_OPEN_URI: the path is always a plain file name, never parsed for options.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    store->db.reset(raw);
    if (rc != SQLITE_OK) return refuse(store, Describe(raw, rc));
    // Until the checks have passed, closing must not checkpoint: a write-ahead log lying beside the
    // file (perhaps another database's) would otherwise be merged into a file we are refusing.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite silently falls back to read-only for a write-protected file; then no write would stick.
    if (sqlite3_db_readonly(raw, "main") == 1) return refuse(store, "the file is read-only");
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    std::string reason;
    if (!store->Prepare(reason)) return refuse(store, reason);
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    return Open(":memory:");
}

// Checks the file before anything writes to it, then switches on WAL, creates the table and caches
// the statements. Every step up to the schema check only reads, so a damaged or foreign file stays as
// it was.
bool KeyValueStore::Prepare(std::string& reason) {
    sqlite3* raw = db.get();
    auto fail = [&](int code) {
        reason = Describe(raw, code);
        return false;
    };
    auto exec = [&](const char* sql) { return sqlite3_exec(raw, sql, nullptr, nullptr, nullptr); };
    // Runs a pragma that answers in rows; `onRow` sees the first column of each.
    auto query = [&](const char* sql, auto&& onRow) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr);
        Statement owner(statement);
        if (rc != SQLITE_OK) return rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            onRow(std::string(text ? text : ""));
        }
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };

    int rc = exec("PRAGMA locking_mode=EXCLUSIVE");
    if (rc != SQLITE_OK) return fail(rc);

    std::string problems;
    rc = query("PRAGMA integrity_check(8)", [&](const std::string& line) {
        if (line != "ok") problems += (problems.empty() ? "" : "; ") + line;
    });
    if (rc != SQLITE_OK) return fail(rc);
    if (!problems.empty()) {
        reason = "the store is damaged, integrity check failed: " + problems;
        return false;
    }

    // Only a new, empty file or one holding our single table is ours to write to; switching another
    // program's database to WAL would already change its header.
    std::string foreign;
    rc = query("SELECT type || ' ' || name FROM sqlite_schema", [&](const std::string& entry) {
        if (entry != "table prefs" && entry != "index sqlite_autoindex_prefs_1") foreign = entry;
    });
    if (rc != SQLITE_OK) return fail(rc);
    std::string columns;
    rc = query("SELECT group_concat(name, ',') FROM pragma_table_info('prefs')",
               [&](const std::string& names) { columns = names; });
    if (rc != SQLITE_OK) return fail(rc);
    if (!foreign.empty() || (!columns.empty() && columns != "key,kind,value")) {
        reason = "not a preference store (it holds " +
                 (foreign.empty() ? "prefs(" + columns + ")" : foreign) + ")";
        return false;
    }

    // The file is ours: from here on a close may checkpoint its log as usual.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    std::string journal;
    rc = query("PRAGMA journal_mode=WAL", [&](const std::string& line) { journal = line; });
    if (rc != SQLITE_OK) return fail(rc);
    if (journal != "wal" && path != ":memory:") {
        Log::Warning(kTag, "Store '" + path + "' runs in journal mode '" + journal + "' instead of WAL");
    }
    if ((rc = exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc);
    // The value column has no declared type, so each value keeps the storage class it was bound with.
    rc = exec(
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    if (rc != SQLITE_OK) return fail(rc);
    // Takes the write lock now rather than at the first write, so a second process is refused at open.
    if ((rc = exec("BEGIN IMMEDIATE")) != SQLITE_OK) return fail(rc);
    if ((rc = exec("COMMIT")) != SQLITE_OK) return fail(rc);

    struct Entry {
        Statement* target;
        const char* sql;
    };
    const Entry entries[] = {
        {&getValue, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&setValue,
         "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&hasKey, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&deleteKey, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll, "DELETE FROM prefs"},
    };
    for (const Entry& entry : entries) {
        sqlite3_stmt* statement = nullptr;
        rc = sqlite3_prepare_v3(raw, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        entry.target->reset(statement);
        if (rc != SQLITE_OK) return fail(rc);
    }
    return true;
}

bool KeyValueStore::Run(const char* sql, std::string_view what) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, &message);
    const std::string detail = message ? message : "";
    sqlite3_free(message);
    if (rc == SQLITE_OK) return true;
    Log::Error(kTag, std::string(what) + " in '" + path + "' failed: " + Describe(db.get(), rc) +
                         (detail.empty() ? "" : " (" + detail + ")"));
    return false;
}

KeyValueStore::Transaction::Transaction(KeyValueStore& store) : store(store) {
    if (store.transactionDepth == 0) {
        outermost = true;
        store.transactionBroken = !store.Run("BEGIN IMMEDIATE", "beginning a transaction");
    }
    ++store.transactionDepth;
}

KeyValueStore::Transaction::~Transaction() {
    if (!done) {
        if (outermost)
            store.RollBack();
        else
            store.transactionBroken = true;
    }
    --store.transactionDepth;
    if (outermost) store.transactionBroken = false;
}

void KeyValueStore::RollBack() {
    // Only when one is open: a BEGIN that failed left nothing to roll back.
    if (db && !sqlite3_get_autocommit(db.get())) Run("ROLLBACK", "rolling a transaction back");
}

bool KeyValueStore::Transaction::Commit() {
    if (done) return result;
    done = true;
    if (!outermost) {
        result = !store.transactionBroken;
        return result;
    }
    if (store.transactionBroken) {
        Log::Error(kTag, "a transaction in '" + store.path + "' had a failed part; none of it was kept");
        store.RollBack();
        result = false;
        return result;
    }
    result = store.Run("COMMIT", "committing a transaction");
    // A failed COMMIT leaves the transaction open: end it, so later writes commit on their own again.
    if (!result) store.RollBack();
    return result;
}

bool KeyValueStore::Execute(sqlite3_stmt* statement, std::string_view what, std::string_view key) const {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    if (transactionDepth > 0) transactionBroken = true;
    Log::Error(kTag, std::string(what) + " of key '" + std::string(key) + "' in '" + path +
                         "' failed: " + Describe(db.get(), rc));
    return false;
}

bool KeyValueStore::Write(std::string_view key, const Value& value) {
    sqlite3_stmt* statement = setValue.get();
    ResetOnExit reset(statement);
    int rc = BindKey(statement, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (rc == SQLITE_OK) {
        if (const int* i = std::get_if<int>(&value)) {
            rc = sqlite3_bind_int(statement, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            rc = sqlite3_bind_double(statement, 3, *f);
        } else {
            rc = BindText(statement, 3, std::get<std::string_view>(value));
        }
    }
    if (rc != SQLITE_OK) {
        Log::Error(kTag, "Write of key '" + std::string(key) + "' in '" + path +
                             "' failed: " + Describe(db.get(), rc));
        if (transactionDepth > 0) transactionBroken = true;
        return false;
    }
    return Execute(statement, "Write", key);
}

bool KeyValueStore::Find(std::string_view key, Kind kind) const {
    sqlite3_stmt* statement = getValue.get();
    if (BindKey(statement, key) != SQLITE_OK) return false;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        Log::Error(kTag, "Read of key '" + std::string(key) + "' in '" + path +
                             "' failed: " + Describe(db.get(), rc));
        return false;
    }
    if (sqlite3_column_int(statement, 0) != static_cast<int>(kind)) return false;
    // The storage class must agree with the kind too; anything else was not written by this class.
    const int type = sqlite3_column_type(statement, 1);
    switch (kind) {
        case Kind::Int:
            return type == SQLITE_INTEGER;
        case Kind::Float:
            return type == SQLITE_FLOAT;
        case Kind::String:
            return type == SQLITE_TEXT;
    }
    return false;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    ResetOnExit reset(getValue.get());
    if (!Find(key, Kind::Int)) return defaultValue;
    const sqlite3_int64 value = sqlite3_column_int64(getValue.get(), 1);
    if (value < INT_MIN || value > INT_MAX) return defaultValue;
    return static_cast<int>(value);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    ResetOnExit reset(getValue.get());
    if (!Find(key, Kind::Float)) return defaultValue;
    return static_cast<float>(sqlite3_column_double(getValue.get(), 1));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    ResetOnExit reset(getValue.get());
    if (!Find(key, Kind::String)) return std::string(defaultValue);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(getValue.get(), 1));
    const int size = sqlite3_column_bytes(getValue.get(), 1);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    return Write(key, Value(value));
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    return Write(key, Value(value));
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, Value(value));
}

bool KeyValueStore::HasKey(std::string_view key) const {
    sqlite3_stmt* statement = hasKey.get();
    ResetOnExit reset(statement);
    if (BindKey(statement, key) != SQLITE_OK) return false;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Execute(statement, "Lookup", key);
    return false;
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* statement = deleteKey.get();
    ResetOnExit reset(statement);
    if (BindKey(statement, key) != SQLITE_OK) return false;
    return Execute(statement, "Delete", key);
}

bool KeyValueStore::DeleteAll() {
    sqlite3_stmt* statement = deleteAll.get();
    ResetOnExit reset(statement);
    Log::Info(kTag, "Deleting every key of '" + path + "'");
    return Execute(statement, "Delete", "*");
}

}  // namespace engine
