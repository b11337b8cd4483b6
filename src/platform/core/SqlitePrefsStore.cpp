/*
 * Keeps key-value prefs in a one-table SQLite database, with an in-memory cache in front of it.
 * Opening checks the file and loads the whole table into the cache, so lookups never touch the
 * disk; a corrupt file is renamed and replaced by an empty one, and a file that cannot be written
 * is read without being changed. Setters alter the cache and note what changed, and nothing
 * reaches the file until Save writes those changes in one transaction. Changes stay pending when a
 * save fails, so a later Save can retry them.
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

#include <unistd.h>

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

// A -wal file no longer than its header holds no changes.
constexpr std::uintmax_t kWalHeaderBytes = 32;

// The low byte of an SQLite result is its primary code and the higher bits add detail.
// SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, which is SQLITE_CORRUPT, so detailed codes
// are recognised too.
bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The result goes into file names, so it holds only digits and the letters T and Z. With a
// four-digit year it takes 16 characters, well within the buffer.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The view points into memory owned by the statement and goes stale at its next step, reset or
// finalize, so callers copy what they keep. The text is fetched before its length because fetching
// may convert the value, and the length must describe the converted form. NULL gives an empty
// view.
std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    const int bytes = sqlite3_column_bytes(row, column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text), static_cast<size_t>(bytes)};
}

// A row whose type tag and stored value disagree (edited by hand) reads as none.
std::optional<PrefsValue> ReadValue(sqlite3_stmt* row) {
    // Columns 1 and 2 are the type and value of the SELECT in Load; changing that column order
    // breaks this function.
    const std::string_view type = ColumnText(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == kTypeNames[0] && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        // SQLite integers have 64 bits. A stored 2147483648 is one above the largest 32-bit int,
        // so it is rejected here instead of being cut down to a different number.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return PrefsValue(static_cast<int>(number));
    }
    if (type == kTypeNames[1]) {
        // SQLite keeps a bound NaN as NULL.
        if (storage == SQLITE_NULL) return PrefsValue(std::numeric_limits<float>::quiet_NaN());
        // A whole number under a float tag is accepted as well: a stored 5 reads as 5.0f. Text
        // under that tag is not.
        if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
            return PrefsValue(static_cast<float>(sqlite3_column_double(row, 2)));
        }
        return std::nullopt;
    }
    if (type == kTypeNames[2] && storage == SQLITE_TEXT) return PrefsValue(std::string(ColumnText(row, 2)));
    return std::nullopt;
}

// SQLITE_STATIC makes SQLite keep the pointer and take no copy, so the text must stay alive and
// unchanged until the statement has run. Run clears the bindings afterwards, which leaves no stale
// pointer in the reusable statements.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would store as NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// Every float fits a double exactly, so narrowing it again in ReadValue gives back the same
// number. A string is bound by pointer and must outlive the step.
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
    // A successful prepare enters the loop and a failed one skips it. Stepping goes on to the end
    // even after the first row is taken, so the statement finishes its work and a late error is
    // still reported.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW && first) {
            // Copied at once, because the next step invalidates the column text.
            answer = ColumnText(statement, 0);
            first = false;
        }
    }
    sqlite3_finalize(statement);
    // SQLITE_DONE is the normal end of stepping; it becomes SQLITE_OK so that callers test for a
    // single success code.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Opens the file as it is on disk, without locks or its -wal file: a reader that
// another program's lock or a read-only folder cannot stop.
std::string SnapshotUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(path).string()) {
        // These three characters have a meaning in a URI, so each is written as a percent sign and
        // two hex digits: '#' is 0x23 and becomes "%23". Left as it is, a '?' in a folder name
        // would end the path early.
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[c & 0x0F];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

// sqlite3_close_v2 accepts null, and with statements still unfinalized it puts off the real close
// until they are gone.
void SqlitePrefsStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqlitePrefsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// The order matters: the folder must exist before SQLite can create a file in it, and the log must
// be copied before opening applies it. Only a corrupt file is moved aside and opened anew; any
// other failure goes on to reading without writing. No failure is thrown from here: it ends up in
// the log and in problem_.
SqlitePrefsStore::SqlitePrefsStore(std::string path, std::chrono::milliseconds lockWait)
    : path_(std::move(path)), lockWait_(lockWait) {
    CreateFolder();
    KeepUnappliedLog();
    OpenFailure failure;
    OpenResult result = Open(Access::ReadWrite, failure);
    if (result == OpenResult::Corrupt) {
        // The handle is released before the files are renamed, and the values already read are
        // dropped from the cache.
        Close();
        std::string moveError;
        const std::optional<std::string> movedTo = MoveAside(moveError);
        if (!movedTo) {
            Log::Error("[Prefs] " + path_ + " is unreadable (" + failure.reason + ") and could not be moved aside (" +
                       moveError + "); prefs are kept in memory only");
            problem_ = "The save file " + path_ + " is damaged and could not be moved aside. Your saved progress is "
                       "not loaded, and nothing from this session will be kept.";
            problemIsFromOpening_ = true;
            return;
        }
        Log::Error("[Prefs] " + path_ + " is unreadable (" + failure.reason + "); moved it to " + *movedTo +
                   " and started with empty prefs");
        // The path is vacant now, so this creates a new database. If it fails too, even as
        // corrupt, the branch below handles it and nothing is moved a second time.
        result = Open(Access::ReadWrite, failure);
    }
    if (result != OpenResult::Ok) {
        Close();
        OpenForReading(failure);
    }
}

SqlitePrefsStore::~SqlitePrefsStore() = default;

// A bare file name has no parent path and needs no folder. A failure is only logged here, since
// the open that follows fails and sets the message for the player.
void SqlitePrefsStore::CreateFolder() const {
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("[Prefs] Cannot create the folder " + folder.string() + " (" + error.message() + ")");
}

// Must run before the first Open, because SQLite recovers a leftover -wal file when it opens the
// database, and the state before that is then gone.
void SqlitePrefsStore::KeepUnappliedLog() const {
    const std::string wal = path_ + "-wal";
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(wal, error);
    // A missing log sets the error code, so the usual case after a normal close also returns here.
    if (error || size <= kWalHeaderBytes) return;
    const std::string copy = path_ + ".before-recovery";
    for (const char* part : {"", "-wal"}) {
        const std::string from = path_ + part;
        // An earlier copy is removed first because copy_file refuses to overwrite. Both parts are
        // removed even if only one is copied again, so a copy never pairs files from two different
        // occasions.
        std::filesystem::remove(copy + part, error);
        if (!error && std::filesystem::exists(from, error)) std::filesystem::copy_file(from, copy + part, error);
        if (error) break;
    }
    const std::string what = "[Prefs] " + wal + " holds changes that never reached " + path_ +
                             " (the game did not close, or the file came from elsewhere); ";
    if (error) {
        Log::Warning(what + "applying them without a copy, as none could be kept (" + error.message() + ")");
    } else {
        Log::Warning(what + "kept both files as they were in " + copy + " before applying them");
    }
}

// Called once opening for writing has failed and Close has run. It tries to fill the cache without
// write access, and in each outcome sets problem_ to say whether progress was loaded. The marked
// origin keeps Save from replacing or clearing that message.
void SqlitePrefsStore::OpenForReading(const OpenFailure& writeFailure) {
    problemIsFromOpening_ = true;
    const std::string why = PlainReason(writeFailure.code);
    std::error_code error;
    // With no file there is nothing to read, so the message speaks of creating it.
    if (!std::filesystem::exists(path_, error)) {
        Log::Error("[Prefs] Cannot open " + path_ + " (" + writeFailure.reason + "); prefs are kept in memory only");
        problem_ = "The save file " + path_ + " cannot be created: " + why + ". Nothing from this session will be kept.";
        return;
    }
    // Another program's lock stops a plain reader as well; a snapshot reads past it.
    const int primary = writeFailure.code & 0xff;
    const bool locked = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    OpenFailure readFailure;
    OpenResult result = OpenResult::Failed;
    // The plain reader comes first because it respects locks and sees the -wal file; the snapshot
    // ignores both and may miss the latest changes, so it is the last resort.
    for (Access access : {Access::ReadOnly, Access::Snapshot}) {
        if (access == Access::ReadOnly && locked) continue;
        result = Open(access, readFailure);
        if (result == OpenResult::Ok) break;
        // Resets the handle and whatever was partly loaded, so the next attempt starts empty.
        Close();
    }
    if (result == OpenResult::Ok) {
        Log::Error("[Prefs] Cannot write " + path_ + " (" + writeFailure.reason +
                   "); its saved values are read, but nothing is saved this session");
        problem_ = "The save file " + path_ + " cannot be written: " + why +
                   ". Your saved progress was loaded, but nothing from this session will be kept.";
        return;
    }
    Log::Error("[Prefs] Cannot open " + path_ + " (" + writeFailure.reason + "); prefs are kept in memory only");
    problem_ = "The save file " + path_ + " cannot be read: " + why +
               ". Your saved progress is not loaded, and nothing from this session will be kept.";
}

// Checks and loads come before anything that writes, so a damaged or foreign file is reported
// before its journal mode or tables are touched. The cache is already filled when the writing
// steps begin, which is why callers must call Close after any result but Ok. Only a full
// read-write success sets writable_.
SqlitePrefsStore::OpenResult SqlitePrefsStore::Open(Access access, OpenFailure& failure) {
    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = path_;
    if (access == Access::ReadWrite) flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (access == Access::ReadOnly) flags |= SQLITE_OPEN_READONLY;
    if (access == Access::Snapshot) {
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = SnapshotUri(path_);
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    // Even a failed open hands back a handle that has to be closed.
    db_.reset(db);
    if (rc != SQLITE_OK) {
        failure = {db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc};
        return OpenResult::Failed;
    }
    // Makes SQLite retry for up to lockWait_ when another connection holds a lock, instead of
    // failing at once.
    sqlite3_busy_timeout(db, static_cast<int>(lockWait_.count()));
    // A file that may be moved aside must reach its new name as it was: until it
    // has proved sound, closing must not checkpoint or delete its -wal file.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));

    // The message is taken from the handle right away, since a later call on the same handle would
    // replace it.
    auto fail = [&](int code) {
        failure = {sqlite3_errmsg(db), code};
        return IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
    };
    std::string check;
    if (int code = QueryText(db, "PRAGMA quick_check", check); code != SQLITE_OK) return fail(code);
    // A sound database answers with the single row "ok". Otherwise the first row describes the
    // damage, and its line breaks are flattened to keep the log entry on one line.
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');
        failure = {"integrity check: " + check, SQLITE_CORRUPT};
        return OpenResult::Corrupt;
    }
    // A database without the table is valid: it loads as empty, and the table is created further
    // down if the file is open for writing.
    bool hasTable = false;
    if (OpenResult table = CheckTable(failure, hasTable); table != OpenResult::Ok) return table;
    if (hasTable) {
        if (OpenResult loaded = Load(failure); loaded != OpenResult::Ok) return loaded;
    }
    if (access != Access::ReadWrite) return OpenResult::Ok;
    // SQLite opens a file it may not write for reading only, without a word.
    if (sqlite3_db_readonly(db, "main") == 1) {
        failure = {"the file is read-only", SQLITE_READONLY};
        return OpenResult::Failed;
    }

    std::string mode;
    if (int code = QueryText(db, "PRAGMA journal_mode=WAL", mode); code != SQLITE_OK) return fail(code);
    if (mode != "wal") Log::Warning("[Prefs] " + path_ + " cannot use WAL; journal mode is " + mode);
    if (int code = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr); code != SQLITE_OK) {
        return fail(code);
    }
    if (!hasTable) {
        if (int code = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr); code != SQLITE_OK) {
            return fail(code);
        }
    }
    // Has to follow the table's creation, because SQLite cannot prepare a statement against a
    // table that does not exist.
    if (OpenResult prepared = Prepare(failure); prepared != OpenResult::Ok) return prepared;
    // The file has proved sound, so from here on closing may fold the -wal file back into the
    // database as usual.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));
    writable_ = true;
    return OpenResult::Ok;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::CheckTable(OpenFailure& failure, bool& exists) {
    sqlite3* db = db_.get();
    sqlite3_stmt* info = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &info, nullptr);
    const Statement owned(info);
    std::set<std::string, std::less<>> columns;
    bool keyIsPrimary = false;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(info);
        // In a while loop, continue goes back to the condition, which ends the loop for
        // SQLITE_DONE and for errors alike; the code after it tells them apart.
        if (rc != SQLITE_ROW) continue;
        const std::string_view name = ColumnText(info, 1);
        // Column 1 of table_info is the column's name and column 5 its place in the primary key,
        // counted from 1, with 0 for columns outside it.
        if (name == "key") keyIsPrimary = sqlite3_column_int(info, 5) == 1;
        columns.emplace(name);
    }
    if (rc != SQLITE_DONE) {
        failure = {sqlite3_errmsg(db), rc};
        return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    }
    exists = !columns.empty();
    // The comparison is between sets, so the order of the columns does not matter, but one extra
    // or missing column counts as corruption and gets the file moved aside.
    if (exists && (columns != std::set<std::string, std::less<>>{"key", "type", "value"} || !keyIsPrimary)) {
        failure = {"the prefs table has other columns", SQLITE_CORRUPT};
        return OpenResult::Corrupt;
    }
    return OpenResult::Ok;
}

// Compiles the statements once for the life of the connection, and the persistent flag tells
// SQLite they will be kept. BEGIN IMMEDIATE takes the write lock at the start, so a lock held
// elsewhere shows up before any row is changed.
SqlitePrefsStore::OpenResult SqlitePrefsStore::Prepare(OpenFailure& failure) {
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
            failure = {sqlite3_errmsg(db_.get()), rc};
            return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
        }
    }
    return OpenResult::Ok;
}

// Copies each row into the cache. A malformed row does not fail the load: its key is remembered in
// unreadable_ and its row stays in the file until the key is set or deleted. An error midway
// leaves the cache partly filled, which Close clears.
SqlitePrefsStore::OpenResult SqlitePrefsStore::Load(OpenFailure& failure) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    const Statement owned(select);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(select);
        if (rc != SQLITE_ROW) continue;
        const std::string key(ColumnText(select, 0));
        if (std::optional<PrefsValue> value = ReadValue(select)) {
            cache_.Set(key, std::move(*value));
        } else {
            unreadable_.insert(key);
            Log::Warning("[Prefs] The saved value of \"" + key + "\" in " + path_ +
                         " is malformed; it reads as the default until it is set again");
        }
    }
    if (rc == SQLITE_DONE) return OpenResult::Ok;
    failure = {sqlite3_errmsg(db_.get()), rc};
    return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
}

// Statements are finalized before the connection they belong to, so the database really closes
// here and its files can be renamed.
void SqlitePrefsStore::Close() {
    for (Statement* statement : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_}) {
        statement->reset();
    }
    db_.reset();
    writable_ = false;
    // Whatever was read before the failure must not pass for saved state.
    cache_.DeleteAll();
    unreadable_.clear();
}

// All three names a database can occupy are tested, because a leftover -wal or -shm beside a free
// main name would be taken for part of the new file. If the stamped name is taken, "-2" is added,
// then "-3", and so on.
std::string SqlitePrefsStore::FreeName(const std::string& suffix) const {
    auto taken = [](const std::string& name) {
        std::error_code ignored;
        for (const char* part : {"", "-wal", "-shm"}) {
            if (std::filesystem::exists(name + part, ignored)) return true;
        }
        return false;
    };
    const std::string stamped = path_ + suffix;
    std::string name = stamped;
    // A second copy within the same second must not overwrite the first.
    for (int n = 2; taken(name); ++n) name = stamped + "-" + std::to_string(n);
    return name;
}

// The suffix goes before "-wal" and "-shm", so the moved parts still match by name and SQLite can
// open them together. Absent parts are skipped; the first failed rename stops the move and is
// returned in reason.
std::optional<std::string> SqlitePrefsStore::MoveAside(std::string& reason) const {
    const std::string target = FreeName(".corrupt-" + UtcStamp());
    for (const char* part : {"", "-wal", "-shm"}) {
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

// Turns a result code into words that complete "cannot be written: ...". Access codes do not say
// what is in the way, so the file system is asked, the most specific cause first: a folder of that
// name, then the file's own permission, then its folder's, which counts because SQLite creates its
// -wal file there.
std::string SqlitePrefsStore::PlainReason(int code) const {
    const std::filesystem::path file(path_);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code ignored;
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program has it locked";
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return "it is damaged";
        case SQLITE_IOERR:
            return "the disk reported an error";
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            if (std::filesystem::is_directory(file, ignored)) return "a folder has taken its name";
            if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), W_OK) != 0) return "it is read-only";
            if (access(folder.c_str(), W_OK) != 0) return "the folder it is in is read-only";
            if ((code & 0xff) == SQLITE_READONLY) return "it is read-only";
            return (code & 0xff) == SQLITE_CANTOPEN ? "it cannot be opened" : "permission is denied";
        default:
            return sqlite3_errstr(code);
    }
}

const PrefsValue* SqlitePrefsStore::Find(const std::string& key) const { return cache_.Find(key); }

// A malformed row still counts as present although Find returns nothing for it, so a key can exist
// and yet read as the default.
bool SqlitePrefsStore::HasKey(const std::string& key) const {
    return cache_.HasKey(key) || unreadable_.contains(key);
}

// Only the key is recorded as changed. Save looks the value up in the cache, so setting a key ten
// times costs one write, of the last value.
void SqlitePrefsStore::Set(const std::string& key, PrefsValue value) {
    cache_.Set(key, std::move(value));
    unreadable_.erase(key);
    changed_.insert(key);
}

// The key is noted as changed but has no cached value, and that pairing is what makes Save delete
// its row.
void SqlitePrefsStore::DeleteKey(const std::string& key) {
    cache_.DeleteKey(key);
    unreadable_.erase(key);
    changed_.insert(key);
}

// Earlier changes are dropped because erasing the table covers them. Keys set afterwards collect
// in changed_ again and are written after the erase, so DeleteAll followed by Set("a", 1) leaves
// just that row.
void SqlitePrefsStore::DeleteAll() {
    cache_.DeleteAll();
    unreadable_.clear();
    changed_.clear();
    eraseAllPending_ = true;
}

// Writes all pending changes or none of them. With nothing pending it succeeds at once, even when
// the file is not writable.
bool SqlitePrefsStore::Save() {
    if (changed_.empty() && !eraseAllPending_) return true;
    if (!IsWritable()) {
        Log::Error("[Prefs] Cannot save " + path_ + ": " +
                   (db_ ? "it is open only for reading" : "the file is not open") + "; the changes stay pending");
        return false;
    }
    // A lock held by another program is waited for (lockWait_) inside each step.
    bool ok = Run(begin_);
    // The erase comes before the single keys; the other way round it would remove the rows just
    // written.
    if (ok && eraseAllPending_) ok = Run(eraseAll_);
    for (auto key = changed_.begin(); ok && key != changed_.end(); ++key) ok = Write(*key, cache_.Find(*key));
    ok = ok && Run(commit_);
    if (!ok) {
        // Both the message and the code are read before the rollback, which would overwrite them
        // on the handle.
        const std::string reason = sqlite3_errmsg(db_.get());
        const int code = sqlite3_extended_errcode(db_.get());
        // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite already rolled
        // back by itself, there is nothing left to undo.
        if (!sqlite3_get_autocommit(db_.get())) Run(rollback_);
        Log::Error("[Prefs] Saving " + path_ + " failed (" + reason + "); the changes stay pending");
        if (!problemIsFromOpening_) {
            problem_ = "Saving to " + path_ + " failed: " + PlainReason(code) +
                       ". The game tries again at the next save; until one works, new progress is not kept.";
        }
        return false;
    }
    // Cleared only once the commit has succeeded; until then these records are the only note of
    // what the file lacks.
    changed_.clear();
    eraseAllPending_ = false;
    if (!problemIsFromOpening_) problem_.reset();
    return true;
}

// VACUUM INTO writes a consistent copy of the database as last saved, including what is still in
// its -wal file; unsaved changes in the cache are not part of it. It needs an unused target, hence
// FreeName. Success and failure both come back as a phrase for the caller to show or log.
std::string SqlitePrefsStore::KeepCopyBeforeReset() {
    if (!db_) return "the save file is not open, so it is left as it was";
    const std::string target = FreeName(".before-reset-" + UtcStamp());
    sqlite3_stmt* vacuum = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "VACUUM INTO ?1", -1, &vacuum, nullptr);
    const Statement owned(vacuum);
    if (rc == SQLITE_OK) rc = BindText(vacuum, 1, target);
    if (rc == SQLITE_OK) rc = sqlite3_step(vacuum);
    if (rc != SQLITE_DONE) return "no copy of the saved values could be kept (" + std::string(sqlite3_errmsg(db_.get())) + ")";
    return "the saved values as they were are kept in " + target;
}

// A null value means the key is no longer in the cache, so its row is deleted. Otherwise the
// variant's index picks the type tag: a float has index 1 and is stored as "float". The chain
// stops at the first binding that fails.
bool SqlitePrefsStore::Write(const std::string& key, const PrefsValue* value) {
    if (!value) return BindText(erase_.get(), 1, key) == SQLITE_OK && Run(erase_);
    sqlite3_stmt* upsert = upsert_.get();
    return BindText(upsert, 1, key) == SQLITE_OK && BindText(upsert, 2, kTypeNames[value->index()]) == SQLITE_OK &&
           BindValue(upsert, 3, *value) == SQLITE_OK && Run(upsert_);
}

// Succeeds only for statements that return no rows, as all the prepared ones do. The reset happens
// after a failure too, since a statement must be reset before it can be bound again for the next
// key or save.
bool SqlitePrefsStore::Run(const Statement& statement) {
    const int rc = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    return rc == SQLITE_DONE;
}

}  // namespace ic
