#pragma once

#include "platform/core/MemoryPrefsStore.h"
#include "platform/core/PrefsStore.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace ic {

// Prefs in one SQLite file (WAL, synchronous=FULL). The whole table is read into
// memory on open; Save() writes only the keys changed since the last save, in one
// transaction, so a crash at any moment leaves the last saved state whole.
//
// A file that is not a database, fails its integrity check or holds a prefs table
// of another shape is renamed to "<path>.corrupt-<UTC time>" (with its -wal and
// -shm files) and the game starts with empty prefs. A -wal file left with changes
// in it is copied, with the file, to "<path>.before-recovery" before SQLite
// applies it. A file that can be read but not written (read-only, in a read-only
// folder, locked by another program) still gives its values; one that cannot be
// read at all leaves this session's values in memory. Either way every Save()
// fails and SaveProblem() says why.
class SqlitePrefsStore final : public PrefsStore {
public:
    // Long enough to ride out another program's short write (a backup, a checkpoint).
    static constexpr std::chrono::milliseconds kLockWait{2000};

    // `lockWait`: how long a save waits for another connection's lock before it fails.
    explicit SqlitePrefsStore(std::string path, std::chrono::milliseconds lockWait = kLockWait);
    // Closes without saving: what was not saved is lost, exactly as in a crash.
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    const PrefsValue* Find(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    void Set(const std::string& key, PrefsValue value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override;
    std::optional<std::string> SaveProblem() const override { return problem_; }
    // A consistent copy of the last saved state, "<path>.before-reset-<UTC time>".
    std::string KeepCopyBeforeReset() override;

    // False when the file could not be read at all.
    bool IsOpen() const { return db_ != nullptr; }
    // False when it is open only for reading.
    bool IsWritable() const { return db_ != nullptr && writable_; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class Access { ReadWrite, ReadOnly, Snapshot };
    enum class OpenResult { Ok, Corrupt, Failed };
    struct OpenFailure {
        std::string reason;  // SQLite's words, for the log
        int code = 0;
    };

    void CreateFolder() const;
    void KeepUnappliedLog() const;
    void OpenForReading(const OpenFailure& writeFailure);
    OpenResult Open(Access access, OpenFailure& failure);
    OpenResult CheckTable(OpenFailure& failure, bool& exists);
    OpenResult Prepare(OpenFailure& failure);
    OpenResult Load(OpenFailure& failure);
    void Close();
    // The name the file now has, or none (reason filled) if it could not be moved.
    std::optional<std::string> MoveAside(std::string& reason) const;
    // The first "<path><suffix>[-n]" that no file (or its -wal, -shm) takes yet.
    std::string FreeName(const std::string& suffix) const;
    // What went wrong, in the player's words.
    std::string PlainReason(int code) const;
    bool Write(const std::string& key, const PrefsValue* value);
    bool Run(const Statement& statement);

    std::string path_;
    std::chrono::milliseconds lockWait_;
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    // After db_, so they are finalized before it closes.
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsert_;
    Statement erase_;
    Statement eraseAll_;
    MemoryPrefsStore cache_;
    // Keys whose saved rows could not be read: present, read as the default.
    std::unordered_set<std::string> unreadable_;
    std::unordered_set<std::string> changed_;
    bool eraseAllPending_ = false;
    bool writable_ = false;
    // Set at open for good; a failed save's reason lasts until a save works.
    std::optional<std::string> problem_;
    bool problemIsFromOpening_ = false;
};

}  // namespace ic
