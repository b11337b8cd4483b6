/*
 * Keeps prefs in memory and mirrors them to a SQLite table. The constructor opens the file, checks
 * it, loads every readable row into cache_ and prepares the statements; a corrupt file is moved
 * aside and the open is tried once more. Reads and edits touch only cache_, while changed_ and
 * eraseAllPending_ record what the file does not have yet. Save replays that record in one
 * transaction and clears it only after the commit, so a failed save can be repeated. A null db_
 * means the store works from memory alone.
 */
#include "platform/core/SqlitePrefsStore.h"

#include "platform/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <limits>
#include <set>
#include <string_view>
#include <system_error>

namespace ic {
namespace {

// The value column has no declared type on purpose: with one, SQLite would turn
// the text "123" into a number and the key would come back as the wrong type.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
    "value)";

// Indexed like PrefsValue's alternatives.
constexpr std::array<std::string_view, 3> kTypeNames = {"int", "float", "string"};

// Rides out another connection's checkpoint without freezing the game for long.
constexpr int kBusyTimeoutMs = 100;

// Extended result codes carry the primary code in their low byte, so 267 & 0xff gives 11,
// SQLITE_CORRUPT.
bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The stamp has no colons or spaces, so it can go straight into a file name.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The text is fetched before its length because the fetch may convert the value and change its
// size. The view points into SQLite's memory and dies with the next step or finalize, so callers
// copy what they keep.
std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    const int bytes = sqlite3_column_bytes(row, column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text), static_cast<size_t>(bytes)};
}

// A row whose type tag and stored value disagree (edited by hand) reads as none.
std::optional<PrefsValue> ReadValue(sqlite3_stmt* row) {
    const std::string_view type = ColumnText(row, 1);
    // The storage type is asked before column 2 is read, since a converting read can leave the
    // reported type undefined.
    const int storage = sqlite3_column_type(row, 2);
    if (type == kTypeNames[0] && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        // A number that does not fit an int is refused rather than cut down; with 32-bit ints,
        // 2147483648 reads as none.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return PrefsValue(static_cast<int>(number));
    }
    if (type == kTypeNames[1]) {
        // SQLite keeps a bound NaN as NULL.
        if (storage == SQLITE_NULL) return PrefsValue(std::numeric_limits<float>::quiet_NaN());
        // Whole numbers are accepted too, so a hand-entered 2 tagged "float" reads as 2.0.
        if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
            return PrefsValue(static_cast<float>(sqlite3_column_double(row, 2)));
        }
        return std::nullopt;
    }
    if (type == kTypeNames[2] && storage == SQLITE_TEXT) return PrefsValue(std::string(ColumnText(row, 2)));
    return std::nullopt;
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must outlive the
// step that uses it.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would store as NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// Widening a float to double is exact, so ReadValue gets the same float back when it narrows the
// number again.
int BindValue(sqlite3_stmt* statement, int index, const PrefsValue& value) {
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
    if (const float* real = std::get_if<float>(&value)) {
        return sqlite3_bind_double(statement, index, static_cast<double>(*real));
    }
    return BindText(statement, index, std::get<std::string>(value));
}

// Runs a statement that returns at most one interesting text, e.g. a pragma's answer.
int QueryText(sqlite3* db, const char* sql, std::string& answer) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    bool first = true;
    // Steps to the end even though only the first row is kept, so an error in a later row is still
    // returned. A failed prepare skips the loop, and a statement without rows leaves the answer
    // untouched.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW && first) {
            answer = ColumnText(statement, 0);
            first = false;
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

// With sqlite3_close_v2, a connection that still has unfinalized statements lingers until the last
// of them is finalized.
void SqlitePrefsStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqlitePrefsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePrefsStore::SqlitePrefsStore(std::string path) : path_(std::move(path)) {
    CreateFolder();
    std::string reason;
    OpenResult result = Open(reason);
    // Only corruption earns a second attempt. Close has to come before MoveAside so that this
    // connection no longer holds the files being renamed.
    if (result == OpenResult::Corrupt) {
        Close();
        std::string moveError;
        const std::optional<std::string> movedTo = MoveAside(moveError);
        if (!movedTo) {
            Log::Error("[Prefs] " + path_ + " is unreadable (" + reason + ") and could not be moved aside (" +
                       moveError + "); prefs are kept in memory only");
            return;
        }
        Log::Error("[Prefs] " + path_ + " is unreadable (" + reason + "); moved it to " + *movedTo +
                   " and started with empty prefs");
        result = Open(reason);
    }
    // Covers a first open that failed without corruption as well as a second open with any bad
    // result; the file is not moved again.
    if (result != OpenResult::Ok) {
        Close();
        Log::Error("[Prefs] Cannot open " + path_ + " (" + reason + "); prefs are kept in memory only");
    }
}

SqlitePrefsStore::~SqlitePrefsStore() = default;

void SqlitePrefsStore::CreateFolder() const {
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    // A bare file name has no parent folder and needs none created.
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("[Prefs] Cannot create the folder " + folder.string() + " (" + error.message() + ")");
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::Open(std::string& reason) {
    sqlite3* db = nullptr;
    // NOMUTEX leaves out the connection's own lock, so two threads must not use the store's
    // connection at the same time.
    const int rc = sqlite3_open_v2(path_.c_str(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Even a failed open hands back a handle that has to be closed.
    db_.reset(db);
    if (rc != SQLITE_OK) {
        // The handle is null only when SQLite could not allocate it; the message then has to come
        // from the code alone.
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return OpenResult::Failed;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A file that may be moved aside must reach its new name as it was: until it
    // has proved sound, closing must not checkpoint or delete its -wal file.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));

    auto failure = [&](int code) {
        reason = sqlite3_errmsg(db);
        return IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
    };
    std::string check;
    // Opening does not read the file yet, so this first query is where a file that is no database
    // shows itself.
    if (int code = QueryText(db, "PRAGMA quick_check", check); code != SQLITE_OK) return failure(code);
    // A sound file answers with the single row "ok"; anything else describes a problem. Line
    // breaks are replaced to keep the reason on one log line.
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');
        reason = "integrity check: " + check;
        return OpenResult::Corrupt;
    }
    // The table is checked and loaded before the journal mode change and CREATE TABLE, which write
    // to the file, so a file found corrupt here has not been through either.
    bool hasTable = false;
    if (OpenResult table = CheckTable(reason, hasTable); table != OpenResult::Ok) return table;
    if (hasTable) {
        if (OpenResult loaded = Load(reason); loaded != OpenResult::Ok) return loaded;
    }

    std::string mode;
    if (int code = QueryText(db, "PRAGMA journal_mode=WAL", mode); code != SQLITE_OK) return failure(code);
    if (mode != "wal") Log::Warning("[Prefs] " + path_ + " cannot use WAL; journal mode is " + mode);
    // This setting belongs to the connection and is not stored in the file, so each open has to
    // make it.
    if (int code = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr); code != SQLITE_OK) {
        return failure(code);
    }
    if (!hasTable) {
        if (int code = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr); code != SQLITE_OK) {
            return failure(code);
        }
    }
    // Comes after CREATE TABLE because the statements on prefs do not compile without the table.
    if (OpenResult prepared = Prepare(reason); prepared != OpenResult::Ok) return prepared;
    // The file has proved sound, so closing may again checkpoint the -wal file into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));
    return OpenResult::Ok;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::CheckTable(std::string& reason, bool& exists) {
    sqlite3* db = db_.get();
    sqlite3_stmt* info = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &info, nullptr);
    const Statement owned(info);
    std::set<std::string, std::less<>> columns;
    bool keyIsPrimary = false;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(info);
        if (rc != SQLITE_ROW) continue;
        const std::string_view name = ColumnText(info, 1);
        // Field 5 is the column's place in the primary key, counted from 1, with 0 for a column
        // outside it.
        if (name == "key") keyIsPrimary = sqlite3_column_int(info, 5) == 1;
        columns.emplace(name);
    }
    if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db);
        return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    }
    exists = !columns.empty();
    // Column order and declared types do not matter here, only the exact set of names and the key.
    if (exists && (columns != std::set<std::string, std::less<>>{"key", "type", "value"} || !keyIsPrimary)) {
        reason = "the prefs table has other columns";
        return OpenResult::Corrupt;
    }
    return OpenResult::Ok;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::Prepare(std::string& reason) {
    // BEGIN IMMEDIATE takes the write lock at once, so a busy database fails the save at its start
    // and not halfway. A statement added here also belongs in Close, or it would outlive the reset
    // there.
    const std::array<std::pair<Statement*, const char*>, 6> statements = {{
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM prefs"},
    }};
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* prepared = nullptr;
        const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement->reset(prepared);
        if (rc != SQLITE_OK) {
            reason = sqlite3_errmsg(db_.get());
            return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
        }
    }
    return OpenResult::Ok;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::Load(std::string& reason) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    const Statement owned(select);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(select);
        if (rc != SQLITE_ROW) continue;
        const std::string key(ColumnText(select, 0));
        if (std::optional<PrefsValue> value = ReadValue(select)) {
            // Goes to the cache directly, not through Set, so loaded values do not count as
            // changes to save.
            cache_.Set(key, std::move(*value));
        } else {
            // The row stays in the file until its key is set or deleted, or everything is erased,
            // and then saved.
            Log::Warning("[Prefs] Ignored the malformed value of \"" + key + "\" in " + path_);
        }
    }
    if (rc == SQLITE_DONE) return OpenResult::Ok;
    reason = sqlite3_errmsg(db_.get());
    return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
}

void SqlitePrefsStore::Close() {
    // Statements are finalized before their connection is closed.
    for (Statement* statement : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_}) {
        statement->reset();
    }
    db_.reset();
    // Whatever was read before the failure must not pass for saved state.
    cache_.DeleteAll();
}

std::optional<std::string> SqlitePrefsStore::MoveAside(std::string& reason) const {
    constexpr std::array<const char*, 3> kParts = {"", "-wal", "-shm"};
    // A name counts as taken if any of its three files exists, so a leftover -wal file cannot end
    // up beside another database.
    auto taken = [&](const std::string& name) {
        std::error_code ignored;
        for (const char* part : kParts) {
            if (std::filesystem::exists(name + part, ignored)) return true;
        }
        return false;
    };
    const std::string stamped = path_ + ".corrupt-" + UtcStamp();
    std::string target = stamped;
    // A second failure within the same second must not overwrite the first copy.
    for (int n = 2; taken(target); ++n) target = stamped + "-" + std::to_string(n);
    // SQLite finds the side files by the database's name plus a suffix, so all three get the same
    // new stem. The -wal and -shm files are often absent and are then skipped.
    for (const char* part : kParts) {
        const std::string from = path_ + part;
        std::error_code error;
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, target + part, error);
        if (error) {
            reason = from + ": " + error.message();
            return std::nullopt;
        }
    }
    return target;
}

const PrefsValue* SqlitePrefsStore::Find(const std::string& key) const { return cache_.Find(key); }

void SqlitePrefsStore::Set(const std::string& key, PrefsValue value) {
    cache_.Set(key, std::move(value));
    // Only the key is recorded; Save looks up the value, so ten changes to one key cost one write.
    changed_.insert(key);
}

void SqlitePrefsStore::DeleteKey(const std::string& key) {
    cache_.DeleteKey(key);
    // The key now has no cached value, which Save takes as an order to delete its row.
    changed_.insert(key);
}

void SqlitePrefsStore::DeleteAll() {
    cache_.DeleteAll();
    // The pending erase covers all earlier changes. Keys set afterwards are recorded anew: set a,
    // delete all, set b saves as one erase followed by a write of b.
    changed_.clear();
    eraseAllPending_ = true;
}

bool SqlitePrefsStore::Save() {
    if (changed_.empty() && !eraseAllPending_) return true;
    if (!db_) {
        Log::Error("[Prefs] Cannot save " + path_ + ": the file is not open; the changes stay pending");
        return false;
    }
    bool ok = Run(begin_);
    // The erase must precede the single writes, or it would remove the values set after DeleteAll.
    if (ok && eraseAllPending_) ok = Run(eraseAll_);
    for (auto key = changed_.begin(); ok && key != changed_.end(); ++key) ok = Write(*key, cache_.Find(*key));
    ok = ok && Run(commit_);
    if (!ok) {
        // The message is copied first because running ROLLBACK would replace it.
        const std::string reason = sqlite3_errmsg(db_.get());
        // Autocommit is on when no transaction is open, either because BEGIN failed or because
        // SQLite already rolled back by itself; ROLLBACK would then be an error.
        if (!sqlite3_get_autocommit(db_.get())) Run(rollback_);
        Log::Error("[Prefs] Saving " + path_ + " failed (" + reason + "); the changes stay pending");
        return false;
    }
    changed_.clear();
    eraseAllPending_ = false;
    return true;
}

bool SqlitePrefsStore::Write(const std::string& key, const PrefsValue* value) {
    if (!value) return BindText(erase_.get(), 1, key) == SQLITE_OK && Run(erase_);
    sqlite3_stmt* upsert = upsert_.get();
    // The type tag comes from the variant's index, so kTypeNames must keep the order of
    // PrefsValue's alternatives. The first bind that fails stops the chain before the statement
    // runs.
    return BindText(upsert, 1, key) == SQLITE_OK && BindText(upsert, 2, kTypeNames[value->index()]) == SQLITE_OK &&
           BindValue(upsert, 3, *value) == SQLITE_OK && Run(upsert_);
}

bool SqlitePrefsStore::Run(const Statement& statement) {
    const int rc = sqlite3_step(statement.get());
    // Resetting makes the statement usable again, and clearing the bindings drops the pointers
    // BindText left uncopied. The result is taken from the step before either call.
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    return rc == SQLITE_DONE;
}

}  // namespace ic
