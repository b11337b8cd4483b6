#pragma once

#include "platform/core/MemoryPrefsStore.h"
#include "platform/core/PrefsStore.h"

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
// -shm files) and the game starts with empty prefs. If the file cannot be opened
// at all, the store keeps this session's values in memory and every Save() fails.
class SqlitePrefsStore final : public PrefsStore {
public:
    explicit SqlitePrefsStore(std::string path);
    // Closes without saving: what was not saved is lost, exactly as in a crash.
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    const PrefsValue* Find(const std::string& key) const override;
    void Set(const std::string& key, PrefsValue value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override;

    // False when the file could not be opened or replaced.
    bool IsOpen() const { return db_ != nullptr; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class OpenResult { Ok, Corrupt, Failed };

    void CreateFolder() const;
    OpenResult Open(std::string& reason);
    OpenResult CheckTable(std::string& reason, bool& exists);
    OpenResult Prepare(std::string& reason);
    OpenResult Load(std::string& reason);
    void Close();
    // The name the file now has, or none (reason filled) if it could not be moved.
    std::optional<std::string> MoveAside(std::string& reason) const;
    bool Write(const std::string& key, const PrefsValue* value);
    bool Run(const Statement& statement);

    std::string path_;
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    // After db_, so they are finalized before it closes.
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsert_;
    Statement erase_;
    Statement eraseAll_;
    MemoryPrefsStore cache_;
    std::unordered_set<std::string> changed_;
    bool eraseAllPending_ = false;
};

}  // namespace ic
