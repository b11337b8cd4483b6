/*
 * Exercises SqlitePrefsStore against real files: saving, locks held by others, unwritable and
 * damaged files, and processes that die. Most tests write through one store, let it close and open
 * another on the same path, because only a new store shows what reached the disk. Helpers read and
 * write raw bytes, run SQL behind the store's back and list the files it moved aside. The process
 * tests fork a child that ends without running destructors, then the parent waits for it and
 * inspects what it left behind.
 */
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SqlitePrefsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <thread>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ic {
namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string, which lets callers ask for a -wal file that may not
// exist.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so the bytes are flushed and the file closed by the end of this
    // statement.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file directly, the way a hand edit or another program would.
void ExecDirect(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A fatal failure returns from this helper only; the calling test carries on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    // sqlite3_free accepts null, so this needs no check when the statement succeeded.
    sqlite3_free(error);
    sqlite3_close(db);
}

std::vector<std::string> MovedAside(const test::TempDir& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        // A moved database can bring its -wal and -shm companions along under the same prefix;
        // leaving them out makes each moved database count once.
        if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            names.push_back(entry.path().string());
        }
    }
    return names;
}

TEST(SqlitePrefsStore, SaveCommitsEveryChangeTogetherAndUnsavedChangesAreLost) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    {
        SqlitePrefsStore store(path);
        store.SetInt("Local_Coin", 10000);
        store.SetString("Route_Path", "0,1,2");
        EXPECT_TRUE(store.Save());
        // This change and the deletion after it are never saved, so the next store must still see
        // 10000 and the route.
        store.SetInt("Local_Coin", 1);
        store.DeleteKey("Route_Path");
    }
    {
        SqlitePrefsStore store(path);
        EXPECT_EQ(store.GetInt("Local_Coin"), 10000);
        EXPECT_EQ(store.GetString("Route_Path"), "0,1,2");
        // The order matters within one save: the key set after DeleteAll has to survive it.
        store.DeleteAll();
        store.SetInt("VehicleID", 4);
        EXPECT_TRUE(store.Save());
        // Nothing is pending by now, and a save with nothing to write still reports success.
        EXPECT_TRUE(store.Save());
    }
    SqlitePrefsStore store(path);
    EXPECT_FALSE(store.HasKey("Local_Coin"));
    EXPECT_FALSE(store.HasKey("Route_Path"));
    EXPECT_EQ(store.GetInt("VehicleID"), 4);
}

TEST(SqlitePrefsStore, CreatesMissingFoldersAndKeepsNaN) {
    test::TempDir dir;
    const std::string path = dir.File("user/data/prefs.sqlite");
    {
        SqlitePrefsStore store(path);
        store.SetFloat("farClip", std::numeric_limits<float>::quiet_NaN());
        EXPECT_TRUE(store.Save());
    }
    EXPECT_TRUE(fs::exists(path));
    SqlitePrefsStore store(path);
    // SQLite stores a NaN bound as a double as NULL, so it is easily lost on the way. The default
    // of 1 would show up here if the store took the row for a missing or broken one.
    EXPECT_TRUE(std::isnan(store.GetFloat("farClip", 1.0f)));
}

TEST(SqlitePrefsStore, HandEditedRowsOfTheWrongFormReadAsTheDefaultWithAWarning) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    { SqlitePrefsStore created(path); }
    // The store above was opened and closed first so that the prefs table exists. Only Local_Coin
    // is well formed: Text and Word hold words under number types, Blob holds raw bytes under a
    // string type, and Huge is 2^40, too large for a 32-bit int.
    ExecDirect(path,
               "INSERT INTO prefs VALUES ('Local_Coin', 'int', 250), ('Text', 'int', 'seven'), "
               "('Huge', 'int', 1099511627776), ('Blob', 'string', x'00ff'), ('Word', 'float', 'high')");
    LogCapture log;
    SqlitePrefsStore store(path);
    EXPECT_EQ(store.GetInt("Local_Coin"), 250);
    for (const char* key : {"Text", "Huge", "Blob", "Word"}) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        // No row holds -7, so getting it back proves that the default was used.
        EXPECT_EQ(store.GetInt(key, -7), -7) << key;
        EXPECT_TRUE(log.ContainsText("\"" + std::string(key) + "\"")) << key;
    }
    // One warning for each of the four bad rows; the good row adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(MovedAside(dir).empty());
    // A bad row can be overwritten or deleted like any other, and the new store below reads the
    // result from the file.
    store.SetInt("Text", 7);
    store.DeleteKey("Huge");
    EXPECT_TRUE(store.Save());
    const SqlitePrefsStore reread(path);
    EXPECT_EQ(reread.GetInt("Text"), 7);
    EXPECT_FALSE(reread.HasKey("Huge"));
}

TEST(SqlitePrefsStore, FailedSaveLogsAndKeepsTheChangesForTheNextSave) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    // The short wait makes Save give up while the other connection still holds its lock.
    SqlitePrefsStore store(path, std::chrono::milliseconds(100));
    store.SetInt("Local_Coin", 900);
    store.DeleteKey("Route_Path");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once without changing anything, so every other
    // writer is refused until the COMMIT.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.ContainsText("[Prefs] Saving " + path + " failed (database is locked)"));
        EXPECT_EQ(store.SaveProblem().value_or(""), "Saving to " + path + " failed: another program has it locked. The "
                                                     "game tries again at the next save; until one works, new progress "
                                                     "is not kept.");
    }
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // Nothing is set again after the failure, so the 900 read below can only come from the changes
    // the store kept.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.SaveProblem());
    EXPECT_EQ(SqlitePrefsStore(path).GetInt("Local_Coin"), 900);
}

TEST(SqlitePrefsStore, ASaveWaitsForAnotherProgramsShortWrite) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    SqlitePrefsStore store(path);
    store.SetInt("Local_Coin", 900);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Save blocks this thread, so the lock has to be released from another one. The store must
    // wait longer than these 300 ms for the save to succeed.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_TRUE(store.Save());
    // The thread uses the connection, so it has to finish before the connection is closed.
    release.join();
    sqlite3_close(other);
    EXPECT_FALSE(store.SaveProblem());
    EXPECT_EQ(SqlitePrefsStore(path).GetInt("Local_Coin"), 900);
}

TEST(SqlitePrefsStore, AFileThatCannotBeOpenedLeavesAWorkingMemoryStore) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    // Makes a folder under the file's own name, which SQLite cannot open as a database.
    fs::create_directories(path);
    LogCapture log;
    SqlitePrefsStore store(path);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(log.ContainsText("[Prefs] Cannot open " + path));
    store.SetInt("Local_Coin", 3);
    // With no file behind it the store still answers from memory.
    EXPECT_EQ(store.GetInt("Local_Coin"), 3);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.ContainsText("[Prefs] Cannot save " + path));
    EXPECT_EQ(store.SaveProblem().value_or(""), "The save file " + path + " cannot be read: a folder has taken its "
                                                 "name. Your saved progress is not loaded, and nothing from this "
                                                 "session will be kept.");
    // The folder stays where it was and is not treated as a corrupt file to be moved aside.
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(MovedAside(dir).empty());
}

// The file system's immutable flag: not even root writes through it, unlike a
// missing write permission. Cleared again when it goes.
class ImmutableFlag {
public:
    explicit ImmutableFlag(const fs::path& path) : path_(path) { set_ = Change(true); }
    ~ImmutableFlag() {
        // Clears the flag only if setting it worked. Until it is cleared the temporary folder
        // cannot be deleted.
        if (set_) Change(false);
    }
    // A copy would clear the flag in its own destructor while the original still counts on it.
    ImmutableFlag(const ImmutableFlag&) = delete;
    ImmutableFlag& operator=(const ImmutableFlag&) = delete;
    bool set() const { return set_; }

private:
    bool Change(bool on) const {
        // Read access is enough to change inode flags, and it also works for folders, which cannot
        // be opened for writing.
        const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return false;
        int flags = 0;
        // The set call replaces all flags together, so the present ones are read first and only
        // the immutable bit is changed.
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        // Fails without the needed privilege or on a file system that lacks the flag; the caller
        // then sees set() as false and skips.
        ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return ok;
    }

    fs::path path_;
    bool set_ = false;
};

// Another program that keeps the file locked for itself while it lives.
class ExclusiveHolder {
public:
    explicit ExclusiveHolder(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        // In exclusive locking mode SQLite keeps its locks after a transaction ends. The empty
        // transaction is there to take the lock, which then lasts until the connection closes.
        EXPECT_EQ(sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    ~ExclusiveHolder() { sqlite3_close(db_); }
    ExclusiveHolder(const ExclusiveHolder&) = delete;
    ExclusiveHolder& operator=(const ExclusiveHolder&) = delete;

private:
    sqlite3* db_ = nullptr;
};

TEST(SqlitePrefsStore, AFileThatCannotBeWrittenStillGivesItsSavedValues) {
    struct Case {
        const char* name;
        const char* why;
        // What keeps it blocked while it lives; none when this machine cannot block it so.
        std::function<std::shared_ptr<void>(const test::TempDir& dir, const std::string& path)> block;
    };
    // Null means the flag could not be set. The shared_ptr<void> remembers how to destroy the real
    // object, so one type can hold either kind of block.
    auto immutable = [](const fs::path& path) -> std::shared_ptr<void> {
        auto flag = std::make_shared<ImmutableFlag>(path);
        return flag->set() ? flag : nullptr;
    };
    const Case cases[] = {
        {"a read-only file", "it is read-only",
         [&](const test::TempDir&, const std::string& path) { return immutable(path); }},
        {"a read-only folder", "the folder it is in is read-only",
         [&](const test::TempDir& dir, const std::string&) { return immutable(dir.Path()); }},
        {"an exclusive lock", "another program has it locked",
         [](const test::TempDir&, const std::string& path) { return std::make_shared<ExclusiveHolder>(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        {
            SqlitePrefsStore seed(path);
            seed.SetInt("Local_Coin", 4321);
            ASSERT_TRUE(seed.Save());
        }
        // Read once the seeding store has closed, as the state that the blocked session must leave
        // untouched.
        const std::string before = ReadBytes(path);
        {
            // Declared before the store so that it outlives it: the store opens, fails to save and
            // closes while blocked. The block is gone before the file is reopened below and the
            // folder is deleted.
            const std::shared_ptr<void> blocked = c.block(dir, path);
            if (!blocked) GTEST_SKIP() << "this file system has no immutable flag";
            LogCapture log;
            SqlitePrefsStore store(path, std::chrono::milliseconds(100));
            EXPECT_TRUE(store.IsOpen());
            EXPECT_FALSE(store.IsWritable());
            EXPECT_EQ(store.GetInt("Local_Coin"), 4321);
            EXPECT_EQ(store.SaveProblem().value_or(""), "The save file " + path + " cannot be written: " + c.why +
                                                             ". Your saved progress was loaded, but nothing from this "
                                                             "session will be kept.");
            EXPECT_TRUE(log.ContainsText("[Prefs] Cannot write " + path));
            // The change is accepted in memory but Save refuses it, and the byte comparison below
            // shows that none of it reached the file.
            store.SetInt("Local_Coin", 10000);
            EXPECT_FALSE(store.Save());
        }
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_TRUE(MovedAside(dir).empty());
        EXPECT_EQ(SqlitePrefsStore(path).GetInt("Local_Coin"), 4321);
    }
}

TEST(SqlitePrefsStoreProcess, ChangesLeftInTheWalAreCopiedBeforeTheyAreApplied) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    {
        SqlitePrefsStore seed(path);
        seed.SetInt("Local_Coin", 10000);
        ASSERT_TRUE(seed.Save());
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqlitePrefsStore store(path);
        store.SetInt("Local_Coin", 77);
        // _exit skips the store's destructor, so the database is never closed properly and the
        // committed 77 stays in the -wal file.
        _exit(store.Save() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // Both files are read before a store opens them, because opening applies the log and changes
    // what is on disk.
    const std::string file = ReadBytes(path);
    const std::string wal = ReadBytes(path + "-wal");
    // A WAL file begins with a 32-byte header, so a longer one holds more than that.
    ASSERT_GT(wal.size(), 32u);

    LogCapture log;
    SqlitePrefsStore store(path);
    EXPECT_EQ(store.GetInt("Local_Coin"), 77);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsText("[Prefs] " + path + "-wal holds changes that never reached " + path));
    EXPECT_TRUE(log.ContainsText("kept both files as they were in " + path + ".before-recovery before applying them"));
    EXPECT_EQ(ReadBytes(path + ".before-recovery"), file);
    EXPECT_EQ(ReadBytes(path + ".before-recovery-wal"), wal);
}

TEST(SqlitePrefsStore, ACopyBeforeAResetHoldsTheLastSavedState) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    SqlitePrefsStore store(path);
    store.SetInt("Local_Coin", 5);
    ASSERT_TRUE(store.Save());
    store.SetInt("Local_Coin", 6);  // not saved: not part of the copy
    const std::string done = store.KeepCopyBeforeReset();
    const std::string kept = "the saved values as they were are kept in ";
    // rfind at position 0 tests for a prefix. The copy's path follows the fixed text, which is why
    // the next check cuts off kept.size() characters to open it.
    ASSERT_EQ(done.rfind(kept + path + ".before-reset-", 0), 0u) << done;
    EXPECT_EQ(SqlitePrefsStore(done.substr(kept.size())).GetInt("Local_Coin"), 5);
    EXPECT_NE(store.KeepCopyBeforeReset(), done) << "a second copy gets its own name";
}

// One way to ruin a store. damage creates the file itself in an empty folder, and reason is how
// the logged explanation must begin, so "integrity check: " leaves the details after it open.
struct CorruptionCase {
    const char* name;
    const char* reason;
    std::function<void(const std::string& path)> damage;
};

// A real store with enough rows to span many pages.
void WriteRealStore(const std::string& path) {
    SqlitePrefsStore store(path);
    // The values alone come to 400 * 200 = 80,000 bytes, so cutting the file in half really
    // removes pages that the header still counts.
    for (int i = 0; i < 400; ++i) store.SetString("Key" + std::to_string(i), std::string(200, 'v'));
    ASSERT_TRUE(store.Save());
}

TEST(SqlitePrefsStore, AnUnreadableFileIsMovedAsideAndTheGameStartsFresh) {
    const CorruptionCase cases[] = {
        {"garbage bytes with a -wal file", "file is not a database",
         [](const std::string& path) {
             std::string garbage;
             for (int i = 0; i < 200; ++i) garbage += "this is not a database ";
             WriteBytes(path, garbage);
             WriteBytes(path + "-wal", "stray log");
         }},
        {"truncated to half", "database disk image is malformed",
         [](const std::string& path) {
             WriteRealStore(path);
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"a wrong free-page count", "integrity check: ",
         [](const std::string& path) {
             WriteRealStore(path);
             std::string bytes = ReadBytes(path);
             // The count is a big-endian number in bytes 36 to 39, so this claims three free
             // pages. The file still has a valid signature, and it is the integrity check that
             // finds the mismatch.
             bytes[39] = 3;  // low byte of the header's free-page count
             WriteBytes(path, bytes);
         }},
        {"a prefs table of another shape", "the prefs table has other columns",
         [](const std::string& path) {
             // A sound SQLite file whose table merely has the right name, so the store has to
             // compare columns to reject it.
             ExecDirect(path, "PRAGMA journal_mode=WAL; CREATE TABLE prefs (name TEXT, amount INTEGER); "
                              "INSERT INTO prefs VALUES ('Local_Coin', 5)");
         }},
    };
    for (const CorruptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        c.damage(path);
        // Taken after the damage and before the store opens the file, to prove below that the
        // moved copy is byte for byte the same.
        const std::string original = ReadBytes(path);
        const bool hadWal = fs::exists(path + "-wal");
        const std::string originalWal = ReadBytes(path + "-wal");

        LogCapture log;
        {
            SqlitePrefsStore store(path);
            EXPECT_TRUE(store.IsOpen());
            // Key1 comes from the damaged real store and Local_Coin from the table of another
            // shape; neither may leak into the fresh one.
            EXPECT_FALSE(store.HasKey("Key1"));
            EXPECT_FALSE(store.HasKey("Local_Coin"));
            store.SetInt("Local_Coin", 42);
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.ContainsText("[Prefs] " + path + " is unreadable (" + c.reason));

        const std::vector<std::string> moved = MovedAside(dir);
        // Fatal because moved[0] is read right after it.
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_TRUE(log.ContainsText("moved it to " + moved[0]));
        EXPECT_EQ(ReadBytes(moved[0]), original);
        if (hadWal) {
            EXPECT_EQ(ReadBytes(moved[0] + "-wal"), originalWal);
        }
        EXPECT_EQ(SqlitePrefsStore(path).GetInt("Local_Coin"), 42);
    }
}

TEST(SqlitePrefsStore, ASecondBadFileDoesNotReplaceTheFirstCopy) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    for (const char* garbage : {"first bad file ..........................................................................................",
                                "second bad file ........................................................................................."}) {
        // The second pass overwrites the fresh database that the first pass left under this name,
        // so the store meets a bad file twice.
        WriteBytes(path, garbage);
        SqlitePrefsStore store(path);
    }
    std::vector<std::string> contents;
    for (const std::string& moved : MovedAside(dir)) contents.push_back(ReadBytes(moved).substr(0, 5));
    // Directory order is unspecified, so the five-letter beginnings are sorted before they are
    // compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "secon"}));
}

// How a child process ends. Only the ending that calls Prefs::Shutdown is expected to keep its
// changes.
enum class Ending { Exit, Killed, ShutdownThenExit };

// The children run Prefs the way the game does and end without unwinding.
TEST(SqlitePrefsStoreProcess, OnlyWhatWasSavedSurvivesTheProcess) {
    struct Case {
        const char* name;
        Ending ending;
        bool kept;
    };
    const Case cases[] = {
        {"_exit without saving", Ending::Exit, false},
        {"killed without saving", Ending::Killed, false},
        {"Shutdown, then _exit", Ending::ShutdownThenExit, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        {
            SqlitePrefsStore seed(path);
            seed.SetInt("Local_Coin", 10000);
            seed.SetString("Route_Path", "0,1");
            ASSERT_TRUE(seed.Save());
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Prefs::Install(std::make_unique<SqlitePrefsStore>(path));
            Prefs::SetInt("Local_Coin", 10500);
            Prefs::SetString("Username", "Budi");
            Prefs::DeleteKey("Route_Path");
            if (c.ending == Ending::Killed) raise(SIGKILL);
            // The child never calls Save itself, so whatever is kept was written by Shutdown.
            if (c.ending == Ending::ShutdownThenExit) Prefs::Shutdown();
            // Leaves at once, so the child neither returns into the test runner nor deletes the
            // temporary folder the parent still needs.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        SqlitePrefsStore store(path);
        EXPECT_EQ(store.GetInt("Local_Coin"), c.kept ? 10500 : 10000);
        EXPECT_EQ(store.HasKey("Username"), c.kept);
        // The child deletes this key, so it is present exactly when the child's changes were lost.
        EXPECT_EQ(store.HasKey("Route_Path"), !c.kept);
    }
}

TEST(SqlitePrefsStoreProcess, KilledWhileSavingLeavesExactlyOneWholeSave) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    // Each save gives all six keys the same number, so a save that was only partly applied would
    // show as keys that differ.
    constexpr int kKeys = 6;
    auto key = [](int k) { return "Iteration" + std::to_string(k); };
    // The fixed seed repeats the same series of delays on every run; how far the child gets in
    // that time still varies.
    std::mt19937 random(20261204);
    std::uniform_int_distribution<int> delayMicros(0, 15000);
    int atLeast = -1;
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            SqlitePrefsStore store(path);
            // Carries on one past the last saved number and has no end: the child stops only when
            // killed, or with status 3 or 4 when a save or a report fails.
            for (int i = store.GetInt(key(0), -1) + 1;; ++i) {
                for (int k = 0; k < kKeys; ++k) store.SetInt(key(k), i);
                store.SetString("Label", "save " + std::to_string(i));
                if (!store.Save()) _exit(3);
                if (write(report[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        // With the parent's write end closed, the child holds the only one, so reads reach the end
        // of the pipe once it is dead. Otherwise the loop that drains the last reports would block
        // for good.
        close(report[1]);
        // Kill only a child that has saved at least once: a slow start must not
        // turn the trial into a kill before the first write.
        int reported = 0;
        // Blocks until the first report. A child that exits before it closes the pipe, the read
        // returns 0 and the trial fails here.
        ASSERT_EQ(read(report[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        atLeast = reported;
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << status;
        while (read(report[0], &reported, sizeof reported) == sizeof reported) atLeast = reported;
        close(report[0]);

        SqlitePrefsStore store(path);
        ASSERT_TRUE(store.IsOpen());
        const int saved = store.GetInt(key(0), -1);
        for (int k = 1; k < kKeys; ++k) EXPECT_EQ(store.GetInt(key(k), -1), saved) << key(k);
        // A negative number means no save was found, and then the label must be missing too.
        EXPECT_EQ(store.GetString("Label"), saved < 0 ? "" : "save " + std::to_string(saved));
        // The child reports a number only after Save has returned, so a reported save must be on
        // disk. If 41 was the last report, the file holds 41, or 42 when the kill fell between the
        // commit and its report.
        EXPECT_GE(saved, atLeast);
        // The save in flight may have committed before the child could report it.
        EXPECT_LE(saved, atLeast + 1);
        atLeast = saved;
    }
}

}  // namespace
}  // namespace ic
