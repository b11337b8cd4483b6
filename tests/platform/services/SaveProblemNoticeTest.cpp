/*
 * Checks how the notice about unsaved progress appears, grows and stays dismissed. A store that
 * cannot save supplies the first problem, and a report made while the notice is up is added below
 * it after a blank line. Once closed, the same report does not bring it back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Prefs.h"
#include "platform/core/SqlitePrefsStore.h"
#include "platform/services/SaveProblemNotice.h"
#include "platform/ui/Text.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

TEST(SaveProblemNotice, TellsThePlayerOnceWhyProgressIsNotSaved) {
    HeadlessGame game;
    const std::string path = (game.dataDir() / "prefs.sqlite").string();
    // A folder at the database's own path keeps SQLite from opening a file there, which gives the
    // store its problem to tell.
    std::filesystem::create_directories(path);
    Prefs::Install(std::make_unique<SqlitePrefsStore>(path));
    auto owned = std::make_unique<SaveProblemNotice>();
    SaveProblemNotice* notice = owned.get();
    game.engine().AddSystem(std::move(owned));
    ASSERT_TRUE(game.LoadScene("Menu"));

    ASSERT_TRUE(notice->showing());
    auto text = [&] { return game.Find("SaveProblem/Card/Problem")->GetComponent<Text>()->text; };
    EXPECT_EQ(text(), *Prefs::Store().SaveProblem());
    notice->Report("Your money cannot be checked or saved.");
    game.Step();
    EXPECT_EQ(text(), *Prefs::Store().SaveProblem() + "\n\nYour money cannot be checked or saved.");

    ASSERT_TRUE(game.Click("SaveProblem/Card/Close"));
    game.Step(2);
    EXPECT_FALSE(notice->showing());
    notice->Report("Your money cannot be checked or saved.");
    game.Step(2);
    EXPECT_FALSE(notice->showing()) << "a problem already shown is not shown again";
    Prefs::Shutdown();
}

}  // namespace
}  // namespace ic::test
