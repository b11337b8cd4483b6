/*
 * Checks that preference stores keep ints, floats and strings under string keys, each readable
 * only as its own type, and that the static Prefs front end reaches whichever store is installed.
 * One set of test bodies runs against a memory store, an SQLite store that stays open, and an
 * SQLite store that is reopened at every Persist, so the same expectations cover live state and
 * what reached the file. The hub tests follow ownership instead: replacing a store, shutting down
 * and destroying an engine must each save the store they let go.
 */
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/MemoryPrefsStore.h"
#include "platform/core/Prefs.h"
#include "platform/core/SqlitePrefsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <memory>
#include <vector>

namespace ic {
namespace {

// These defaults differ from every value the tests store, so a getter that falls back can't be
// mistaken for one that found the key.
constexpr int kIntDefault = -7;
constexpr float kFloatDefault = -7.5f;
const std::string kStringDefault = "default";

// The variant holds one alternative at a time, so at most one of the three setters runs. An
// alternative added to PrefsValue would be stored by none of them until it gets a line here.
void SetTyped(PrefsStore& store, const std::string& key, const PrefsValue& value) {
    if (const int* number = std::get_if<int>(&value)) store.SetInt(key, *number);
    if (const float* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
    if (const std::string* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
}

// Reading with every getter shows both the value and that other types give the default.
void ExpectHolds(const PrefsStore& store, const std::string& key, const PrefsValue& value) {
    SCOPED_TRACE("key \"" + key + "\"");
    EXPECT_TRUE(store.HasKey(key));
    // At most one of these pointers is set, and it picks the getter that must return the value.
    // For 3.0f, GetFloat must give 3.0 while GetInt gives -7 and GetString gives "default".
    const int* number = std::get_if<int>(&value);
    const float* real = std::get_if<float>(&value);
    const std::string* text = std::get_if<std::string>(&value);
    EXPECT_EQ(store.GetInt(key, kIntDefault), number ? *number : kIntDefault);
    // Bit for bit: a float must not lose precision or its sign through the file.
    EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(key, kFloatDefault)),
              std::bit_cast<uint32_t>(real ? *real : kFloatDefault));
    EXPECT_EQ(store.GetString(key, kStringDefault), text ? *text : kStringDefault);
}

TEST(MemoryPrefsStore, SeedListPicksTheTypeOfEachLiteral) {
    // The repeated key checks that the last entry wins: Route_StartIndex must read 2, not 0.
    const MemoryPrefsStore store{{"Route_StartIndex", 0}, {"mainVolume", 0.5f}, {"Username", "text"},
                                 {"Route_StartIndex", 2}};
    ExpectHolds(store, "Route_StartIndex", 2);
    ExpectHolds(store, "mainVolume", 0.5f);
    ExpectHolds(store, "Username", "text");

    const std::vector<PrefsEntry> entries = {{"Local_Coin", 500}, {"fog", 1.0f}};
    const MemoryPrefsStore fromVector(entries);
    ExpectHolds(fromVector, "Local_Coin", 500);
    ExpectHolds(fromVector, "fog", 1.0f);
    EXPECT_FALSE(fromVector.HasKey("Username"));
}

// The two SQLite cases differ only in Persist: Sqlite goes on with the same store object,
// SqliteReopened builds a new one on the same file.
enum class Backend { Memory, Sqlite, SqliteReopened };

class PrefsStoreTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override { store_ = Open(); }

    // The path is the same on each call, so a second SQLite store finds what the first one saved.
    // A second memory store would start empty.
    std::unique_ptr<PrefsStore> Open() const {
        if (GetParam() == Backend::Memory) return std::make_unique<MemoryPrefsStore>();
        return std::make_unique<SqlitePrefsStore>(dir_.File("prefs.sqlite"));
    }

    // Saves; the reopened backend then reads everything back from the file.
    void Persist() {
        // A failed ASSERT leaves only Persist, not the test that called it, so the test's later
        // checks still run.
        ASSERT_TRUE(store_->Save());
        if (GetParam() != Backend::SqliteReopened) return;
        // The old store must go first. Assigning straight from Open() would build the new store
        // while the old one still had the file open.
        store_.reset();
        store_ = Open();
    }

    // Members are destroyed in reverse order, so the store closes its file before the directory
    // object goes. Keep dir_ declared first.
    test::TempDir dir_;
    std::unique_ptr<PrefsStore> store_;
};

TEST_P(PrefsStoreTest, ValuesReadBackOnlyAsTheirOwnType) {
    // Chosen for values that are easily changed on the way through a file: 3.0f must not return as
    // the int 3, nor "123" as a number. -0.0f compares equal to 0.0f, so only the bit comparison
    // in ExpectHolds notices a lost sign. Keys with quotes and semicolons must be stored as plain
    // text.
    const std::vector<PrefsEntry> cases = {
        {"Local_Coin", 10000},
        {"Negative", -42},
        {"IntMin", std::numeric_limits<int>::min()},
        {"IntMax", std::numeric_limits<int>::max()},
        {"mainVolume", 0.25f},
        {"WholeFloat", 3.0f},
        {"NegativeZero", -0.0f},
        {"Subnormal", std::numeric_limits<float>::denorm_min()},
        {"FloatMax", std::numeric_limits<float>::max()},
        {"Infinity", -std::numeric_limits<float>::infinity()},
        {"Username", "Budi"},
        {"Route_Path", "Jakarta → Bandung → Semarang"},
        {"Digits", "123"},
        {"DecimalText", "0.5"},
        {"EmptyText", ""},
        {"Kota ✓ 東京", "UTF-8 key"},
        {"x'); DROP TABLE prefs; --", "quote and semicolon"},
        {"\"double\" 'single' ;", 1},
        {"", 5},
    };
    // All keys are written before the first is read, so a write that disturbs another key shows
    // up.
    for (const auto& [key, value] : cases) SetTyped(*store_, key, value);
    for (const auto& [key, value] : cases) ExpectHolds(*store_, key, value);
    Persist();
    for (const auto& [key, value] : cases) ExpectHolds(*store_, key, value);
    EXPECT_FALSE(store_->HasKey("Missing"));
    EXPECT_EQ(store_->GetInt("Missing", kIntDefault), kIntDefault);
}

TEST_P(PrefsStoreTest, SettingAnotherTypeReplacesTheValueAndItsType) {
    // Saving after each change makes the next one replace a value already saved under another
    // type, not just a pending one.
    store_->SetInt("Livery7", 3);
    Persist();
    store_->SetString("Livery7", "/data/CustomLivery_7.png");
    ExpectHolds(*store_, "Livery7", "/data/CustomLivery_7.png");
    Persist();
    ExpectHolds(*store_, "Livery7", "/data/CustomLivery_7.png");
    store_->SetFloat("Livery7", 1.5f);
    Persist();
    ExpectHolds(*store_, "Livery7", 1.5f);
    store_->SetInt("Livery7", 4);
    Persist();
    ExpectHolds(*store_, "Livery7", 4);
}

TEST_P(PrefsStoreTest, DeletedKeysAreGoneAtOnceAndAfterSaving) {
    store_->SetInt("VehicleID", 2);
    store_->SetString("Username", "Budi");
    store_->SetFloat("fog", 0.5f);
    Persist();

    store_->DeleteKey("VehicleID");
    // Deleting a key that was never set must do nothing, and the save that follows must still
    // succeed.
    store_->DeleteKey("NeverSet");
    EXPECT_FALSE(store_->HasKey("VehicleID"));
    // VehicleID was saved by the first Persist. A delete that changed only memory would bring it
    // back on reopening.
    Persist();
    EXPECT_FALSE(store_->HasKey("VehicleID"));
    ExpectHolds(*store_, "Username", "Budi");

    // The order of clearing and setting must survive the save: losing the clear would bring
    // Username and fog back, and applying it last would wipe Game_First_Time_Setup.
    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("Username"));
    store_->SetInt("Game_First_Time_Setup", 1);
    Persist();
    EXPECT_FALSE(store_->HasKey("Username"));
    EXPECT_FALSE(store_->HasKey("fog"));
    ExpectHolds(*store_, "Game_First_Time_Setup", 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsStoreTest,
                         testing::Values(Backend::Memory, Backend::Sqlite, Backend::SqliteReopened),
                         [](const testing::TestParamInfo<Backend>& backend) {
                             switch (backend.param) {
                                 case Backend::Memory: return "Memory";
                                 case Backend::Sqlite: return "Sqlite";
                                 case Backend::SqliteReopened: return "SqliteReopened";
                             }
                             // Reached only by a value outside the enumerators; it keeps every
                             // path of the lambda returning a name.
                             return "Unknown";
                         });

class PrefsHubTest : public testing::Test {
protected:
    // The installed store is static and outlasts a test, so one left by earlier code would break
    // the checks that nothing is installed yet.
    void SetUp() override { Prefs::Shutdown(); }
    void TearDown() override { Prefs::Shutdown(); }
};

TEST_F(PrefsHubTest, FirstUseInstallsAnEmptyMemoryStore) {
    EXPECT_FALSE(Prefs::Installed());
    // This read is what installs the store, and 10 comes back because that store is empty.
    EXPECT_EQ(Prefs::GetInt("Local_Coin", 10), 10);
    EXPECT_TRUE(Prefs::Installed());
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(&Prefs::Store()), nullptr);
}

TEST_F(PrefsHubTest, EveryCallReachesTheInstalledStore) {
    // The list type is spelled out because make_unique can't deduce it from bare braces.
    Prefs::Install(std::make_unique<MemoryPrefsStore>(std::initializer_list<PrefsEntry>{{"Local_Coin", 10000}}));
    EXPECT_EQ(Prefs::GetInt("Local_Coin"), 10000);
    Prefs::SetInt("Qualitylevel", 2);
    Prefs::SetFloat("mainVolume", 0.75f);
    Prefs::SetString("GameType", "Offline");
    ExpectHolds(Prefs::Store(), "Qualitylevel", 2);
    EXPECT_EQ(Prefs::GetFloat("mainVolume"), 0.75f);
    EXPECT_EQ(Prefs::GetString("GameType"), "Offline");
    EXPECT_EQ(Prefs::GetString("Missing", "x"), "x");
    Prefs::DeleteKey("Qualitylevel");
    EXPECT_FALSE(Prefs::HasKey("Qualitylevel"));
    EXPECT_TRUE(Prefs::Save());
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("Local_Coin"));
}

TEST_F(PrefsHubTest, InstallAndShutdownSaveTheStoreTheyClose) {
    test::TempDir dir;
    const std::string first = dir.File("first/prefs.sqlite");
    const std::string second = dir.File("second/prefs.sqlite");

    Prefs::Install(std::make_unique<SqlitePrefsStore>(first));
    Prefs::SetInt("Local_Coin", 700);
    // Nothing here calls Save, so the 700 read back below can only have been written when this
    // call replaced the first store.
    Prefs::Install(std::make_unique<SqlitePrefsStore>(second));
    EXPECT_FALSE(Prefs::HasKey("Local_Coin"));
    Prefs::SetString("Username", "Sari");
    Prefs::Shutdown();
    EXPECT_FALSE(Prefs::Installed());

    // Each temporary opens its file afresh, after the hub has let go of its own store, so the
    // values come from disk.
    EXPECT_EQ(SqlitePrefsStore(first).GetInt("Local_Coin"), 700);
    EXPECT_EQ(SqlitePrefsStore(second).GetString("Username"), "Sari");
}

// The store an engine is given is its own: saved when it stops, and not seen
// by the next engine, which starts from an empty one.
TEST_F(PrefsHubTest, AnEngineSavesItsStoreWhenItStopsAndTheNextStartsEmpty) {
    test::TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    auto start = [&](std::unique_ptr<PrefsStore> store) {
        EngineOptions options;
        options.assetsDir = dir.Path();
        options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
        options.prefs = std::move(store);
        return std::make_unique<Engine>(std::move(options));
    };
    std::unique_ptr<Engine> engine = start(std::make_unique<SqlitePrefsStore>(file));
    // Written through Prefs, not the store itself, so it also shows that the engine installed the
    // store it was given.
    Prefs::SetInt("Local_Coin", 700);
    engine.reset();
    EXPECT_FALSE(Prefs::Installed());
    EXPECT_EQ(SqlitePrefsStore(file).GetInt("Local_Coin"), 700);

    // The first engine was already reset, so two engines never exist at once; assigning over a
    // live one would build the second before destroying the first.
    engine = start(nullptr);
    EXPECT_FALSE(Prefs::HasKey("Local_Coin"));
}

}  // namespace
}  // namespace ic
