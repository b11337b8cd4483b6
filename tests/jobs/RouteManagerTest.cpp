/*
 * Checks the screen on which the player picks a departure and a destination, from reading the city
 * list to saving the route for the drive. RouteChoice builds the screen by hand with a
 * RouteManager that stays inactive until its fields are set. Tests then make choices through
 * SelectStart, SelectFinish or the generated buttons and look at the labels, lists, income and
 * play button. A departure has to come first, and choosing a new one drops the destination. Play
 * writes the route to Prefs, where the tests read it back, and one test adds a real map to see it
 * follow the choices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jobs/MapRouteUI.h"
#include "jobs/RouteManager.h"
#include "jobs/RouteUiFixture.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/services/ScriptedAnalytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace ic::test {
namespace {

// A is city 0 and J is city 9. The newline at the end must not add an eleventh city.
constexpr const char* kTenCities = "A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\n";
// The tint of a chosen city's button; the others stay white.
const Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// Spaces, tabs and carriage returns are cut from both ends of a line, so files with Windows line
// ends give the same names. Spaces inside a name stay, and a last line without a newline still
// counts.
TEST(RouteCityList, KeepsTheTrimmedNonEmptyLines) {
    struct Case {
        const char* text;
        std::vector<std::string> cities;
    };
    const std::vector<Case> cases = {
        {"Harbourside\nMillbrook\n", {"Harbourside", "Millbrook"}},
        {"  Harbourside  \r\n\r\n\tMillbrook\r\n\n\n", {"Harbourside", "Millbrook"}},
        {"Ashby Vale \r\nRedcliff", {"Ashby Vale", "Redcliff"}},
        {"\n \r\n\t\n", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(RouteManager::ParseCityList(c.text), c.cities) << '"' << c.text << '"';
}

// A route screen without its map: the button template, both lists, the two
// labels and the play button, on the city list resource "Cities".
class RouteChoice : public RouteUiFixture {
protected:
    RouteChoice() {
        // The engine takes ownership of the analytics system. The raw pointer kept here is for
        // counting events and must not be used after the engine is gone.
        auto analytics = std::make_unique<ScriptedAnalytics>();
        analytics_ = analytics.get();
        engine_->AddSystem(std::move(analytics));
        SceneObject* button = SceneObject::Create("CityButton");
        button->AddComponent<RectTransform>();
        button->AddComponent<UiImage>();
        button->AddComponent<Button>();
        // The label sits on a child object, which is why the helpers look for it with
        // GetComponentInChildren.
        SceneObject::Create("Text", &button->transform())->AddComponent<Text>();
        buttonTemplate_ = engine_->TemplateStore().Adopt("Test/CityButton", *button)->GetComponent<Button>();
    }

    // Leaves the manager inactive, so the caller can set further fields, such as the map, before
    // waking it. An empty cityList writes no file. Calling this again builds another screen and
    // moves the fixture's pointers to the new one.
    RouteManager& Build(const std::string& cityList, const std::string& resource = "Cities") {
        if (!cityList.empty()) WriteAsset("resources/Cities.txt", cityList);
        SceneObject* screen = SceneObject::Create("RouteScreen", canvas_);
        screen->AddComponent<RectTransform>();
        startContent_ = &MakeRect(screen->transform(), "StartContent", {300, 600}).transform();
        finishContent_ = &MakeRect(screen->transform(), "FinishContent", {300, 600}).transform();
        routeText_ = MakeRect(screen->transform(), "RouteText", {600, 60}).sceneObject().AddComponent<Text>();
        incomeText_ = MakeRect(screen->transform(), "IncomeText", {300, 60}).sceneObject().AddComponent<Text>();
        play_ = MakeRect(screen->transform(), "PlayButton", {200, 80}).sceneObject().AddComponent<Button>();
        // Made inactive so the fields are in place before it wakes.
        SceneObject* holder = SceneObject::Create("RouteManager", &screen->transform());
        // The object must be inactive before the component is added; otherwise the manager could
        // wake with no list or buttons to work on.
        holder->SetActive(false);
        auto* manager = holder->AddComponent<RouteManager>();
        manager->cityTextFile = resource;
        manager->cityButtonPrefab = buttonTemplate_;
        manager->startContent = startContent_;
        manager->finishContent = finishContent_;
        manager->routeText = routeText_;
        manager->incomeText = incomeText_;
        manager->playButton = play_;
        manager_ = manager;
        return *manager;
    }

    // Wakes the manager and runs one frame, so the lists are filled when this returns.
    RouteManager& Start(const std::string& cityList = kTenCities) {
        RouteManager& manager = Build(cityList);
        manager_->sceneObject().SetActive(true);
        Step();
        return manager;
    }

    // The buttons a list shows (the replaced ones go at the end of the frame).
    static std::vector<SceneObject*> Buttons(const Transform& content) {
        std::vector<SceneObject*> shown;
        for (Transform* child : content.children()) {
            // Rebuilding a list leaves the old buttons among the children until the frame ends.
            // Without this test a check made in the same frame would see both sets.
            if (!child->sceneObject().destroying()) shown.push_back(&child->sceneObject());
        }
        return shown;
    }

    static std::vector<std::string> Labels(const Transform& content) {
        std::vector<std::string> labels;
        for (SceneObject* b : Buttons(content)) labels.push_back(b->GetComponentInChildren<Text>()->text);
        return labels;
    }

    // Finds a button by its city index, not by its row. With departure 2 left out of the
    // destination list, city 5 stands in row 4. Returns null when the list has no button for the
    // city.
    static SceneObject* ButtonOf(const Transform& content, int city) {
        for (SceneObject* b : Buttons(content)) {
            if (b->name() == "City" + std::to_string(city)) return b;
        }
        return nullptr;
    }

    // The three parts are checked together because they must agree: the play button may be pressed
    // only when a full route and its income are shown.
    void ExpectShown(const std::string& route, const std::string& income, bool playable) {
        EXPECT_EQ(routeText_->text, route);
        EXPECT_EQ(incomeText_->text, income);
        EXPECT_EQ(play_->interactable, playable);
    }

    ScriptedAnalytics* analytics_ = nullptr;
    Button* buttonTemplate_ = nullptr;
    RouteManager* manager_ = nullptr;
    Transform* startContent_ = nullptr;
    Transform* finishContent_ = nullptr;
    Text* routeText_ = nullptr;
    Text* incomeText_ = nullptr;
    Button* play_ = nullptr;
};

TEST_F(RouteChoice, AMissingCityListLeavesTheScreenEmpty) {
    for (const char* resource : {"", "NoSuchList"}) {
        SCOPED_TRACE(resource);
        // Cleared in each round, so the warning must come from the manager built in that round and
        // not from the one before.
        log_.Clear();
        RouteManager& manager = Build("", resource);
        manager.sceneObject().SetActive(true);
        Step();
        EXPECT_TRUE(log_.Contains(LogLevel::Warning, "City Text File belum diisi."));
        EXPECT_TRUE(manager.cities.empty());
        EXPECT_TRUE(Buttons(*startContent_).empty());
        ExpectShown("Select Departure City", "-", false);
        // With no cities even index 0 is out of range, so the departure stays unset at -1.
        manager.SelectStart(0);
        EXPECT_EQ(manager.startIndex(), -1);
    }
}

// Both ends are included, and a trip to a higher or lower index is listed in driving order: 4 to 1
// gives 4, 3, 2, 1. The same city twice gives a route of one. An index outside 0 to 9 gives an
// empty route, not a shortened one.
TEST_F(RouteChoice, RoutesCountFromTheDepartureTowardsTheDestination) {
    struct Case {
        int start, finish;
        std::vector<int> indexes;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {4, 1, {4, 3, 2, 1}, {"E", "D", "C", "B"}},
        {0, 1, {0, 1}, {"A", "B"}},
        {7, 9, {7, 8, 9}, {"H", "I", "J"}},
        {3, 3, {3}, {"D"}},
        {-1, 2, {}, {}},
        {2, 10, {}, {}},
    };
    RouteManager& manager = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.finish));
        EXPECT_EQ(manager.GetRouteIndexes(c.start, c.finish), c.indexes);
        EXPECT_EQ(manager.GetRoute(c.start, c.finish), c.names);
    }
}

// The income is 500 for each leg: E to B has three legs and pays 1,500, E to G has two and pays
// 1,000. Until a destination is chosen the income shows "-" and the play button is off.
TEST_F(RouteChoice, ChoosingDepartureThenDestinationShowsTheRouteAndItsIncome) {
    RouteManager& manager = Start();
    ExpectShown("Select Departure City", "-", false);
    EXPECT_EQ(Buttons(*startContent_).size(), 10u);
    EXPECT_EQ(Buttons(*finishContent_).size(), 10u);

    manager.SelectStart(4);
    ExpectShown("E", "-", false);
    SceneObject* departure = ButtonOf(*startContent_, 4);
    ASSERT_NE(departure, nullptr);
    EXPECT_EQ(departure->GetComponentInChildren<Text>()->text, "E \u2713");
    EXPECT_EQ(departure->GetComponent<UiImage>()->color, kGreen);
    EXPECT_EQ(ButtonOf(*startContent_, 3)->GetComponent<UiImage>()->color, Color::White());
    EXPECT_EQ(ButtonOf(*finishContent_, 4), nullptr) << "no trip from a city to itself";

    manager.SelectFinish(1);
    ExpectShown("E \u2192 D \u2192 C \u2192 B", "1,500", true);
    EXPECT_EQ(ButtonOf(*finishContent_, 1)->GetComponentInChildren<Text>()->text, "B \u2713");
    EXPECT_EQ(manager.potentialIncome(), 1500);
    // Changing the destination replaces the old choice, so the tick has to leave B as it goes to
    // G.
    manager.SelectFinish(6);
    ExpectShown("E \u2192 F \u2192 G", "1,000", true);
    EXPECT_EQ(ButtonOf(*finishContent_, 1)->GetComponentInChildren<Text>()->text, "B");

    // A new departure makes the old route meaningless, so the destination, the route and the
    // income are all reset.
    manager.SelectStart(0);
    ExpectShown("A", "-", false);
    EXPECT_EQ(manager.finishIndex(), -1);
    EXPECT_TRUE(manager.finishCity().empty());
    EXPECT_TRUE(manager.currentRoute().empty());
    EXPECT_EQ(manager.potentialIncome(), 0);
    EXPECT_EQ(Labels(*startContent_).front(), "A \u2713");
}

// The labels are checked before the next frame, while the old buttons may still exist, and the
// child count after it. Nine are left: the ten cities without the departure J.
TEST_F(RouteChoice, TheDestinationListLeavesOutTheDepartureInIndexOrder) {
    RouteManager& manager = Start();
    manager.SelectStart(9);
    EXPECT_EQ(Labels(*finishContent_), (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H", "I"}));
    Step();
    EXPECT_EQ(finishContent_->childCount(), 9) << "the old buttons are gone";
}

// A button must choose its own city and not the one at its row. After C is taken out of the
// destination list, F is in row 4, and a handler that used the row would choose E.
TEST_F(RouteChoice, TheGeneratedButtonsChooseTheirCities) {
    RouteManager& manager = Start();
    ButtonOf(*startContent_, 2)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(manager.startCity(), "C");
    ButtonOf(*finishContent_, 5)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(manager.finishCity(), "F");
    ExpectShown("C \u2192 D \u2192 E \u2192 F", "1,500", true);
}

TEST_F(RouteChoice, ChoicesOutsideTheListAreIgnored) {
    RouteManager& manager = Start();
    // A destination is refused until there is a departure, since no route could be worked out from
    // it.
    manager.SelectFinish(2);
    EXPECT_EQ(manager.finishIndex(), -1) << "no departure yet";
    manager.SelectStart(-1);
    // The last valid index is 9, so 10 is the first one past the end.
    manager.SelectStart(10);
    EXPECT_EQ(manager.startIndex(), -1);
    manager.SelectStart(3);
    manager.SelectFinish(10);
    manager.SelectFinish(-1);
    EXPECT_EQ(manager.finishIndex(), -1);
    ExpectShown("D", "-", false);
}

TEST_F(RouteChoice, PlaySavesTheRouteForTheDrivingScene) {
    struct Case {
        int start, finish;
        const char* startCity;
        const char* finishCity;
        const char* path;
        int income;
    };
    for (const Case& c : {Case{4, 1, "E", "B", "E|D|C|B", 1500}, Case{0, 1, "A", "B", "A|B", 500}}) {
        SCOPED_TRACE(c.path);
        // Saved values and events from the first case would otherwise hide a value that the second
        // one fails to write.
        Prefs::DeleteAll();
        analytics_->Clear();
        RouteManager& manager = Start();
        manager.SelectStart(c.start);
        manager.SelectFinish(c.finish);
        manager.Play();
        EXPECT_EQ(Prefs::GetString("GameType"), "Offline");
        EXPECT_EQ(Prefs::GetString("Route_StartCity"), c.startCity);
        EXPECT_EQ(Prefs::GetString("Route_FinishCity"), c.finishCity);
        EXPECT_EQ(Prefs::GetString("Route_Path"), c.path);
        // The default of -1 tells a missing key from a saved 0, which matters in the second case,
        // where the departure is city 0.
        EXPECT_EQ(Prefs::GetInt("Route_StartIndex", -1), c.start);
        EXPECT_EQ(Prefs::GetInt("Route_FinishIndex", -1), c.finish);
        EXPECT_EQ(Prefs::GetInt("Route_PotentialIncome", -1), c.income);
        EXPECT_EQ(analytics_->Count("play_offline"), 1);
    }
}

// A drive from the route screen is a normal drive: after a night-mode drive,
// the clock runs again from 09:30.
TEST_F(RouteChoice, PlayStartsTheNormalModesRunningClock) {
    // These stand for what an earlier night drive left behind. Play must overwrite both, since
    // values kept from it would start the new drive at 21:00. 9.5 hours is 09:30.
    Prefs::SetFloat("StartTimeSetting", 21.0f);
    Prefs::SetInt("TimeCycleSetting", 1);
    RouteManager& manager = Start();
    manager.SelectStart(0);
    manager.SelectFinish(1);
    manager.Play();
    EXPECT_EQ(Prefs::GetFloat("StartTimeSetting", -1.0f), 9.5f);
    EXPECT_EQ(Prefs::GetInt("TimeCycleSetting", -1), 0);
}

// The choice is changed between the presses on purpose. A second save would replace the path with
// "A|B|C", so finding the first path shows that the later press wrote nothing.
TEST_F(RouteChoice, ASecondPressWhileTheDriveLoadsStartsNothing) {
    RouteManager& manager = Start();
    manager.SelectStart(4);
    manager.SelectFinish(1);
    manager.Play();
    manager.SelectStart(0);
    manager.SelectFinish(2);
    manager.Play();
    EXPECT_EQ(analytics_->Count("play_offline"), 1);
    EXPECT_EQ(Prefs::GetString("Route_Path"), "E|D|C|B");
}

// Play is called directly, past the disabled button, so the method itself must refuse. A departure
// alone is not enough, and nothing may be saved or counted in either attempt.
TEST_F(RouteChoice, PlayNeedsBothCities) {
    RouteManager& manager = Start();
    manager.Play();
    manager.SelectStart(4);
    manager.Play();
    EXPECT_FALSE(Prefs::HasKey("Route_StartIndex"));
    EXPECT_FALSE(Prefs::HasKey("GameType"));
    EXPECT_EQ(analytics_->Count("play_offline"), 0);
}

TEST_F(RouteChoice, TheMapFollowsTheChoice) {
    // Build is used instead of Start because the map has to be assigned before the manager wakes.
    RouteManager& manager = Build(kTenCities);
    RectTransform& viewport = MakeRect(*canvas_, "Map", kScreen);
    RectTransform& picture = MakeRect(viewport.transform(), "Picture", {2000, 1000});
    RectTransform& points = MakeRect(picture.transform(), "Cities", {2000, 1000});
    // The cities stand 200 apart from x -900 to 900, which puts city 2 at -500 and city 6 at 300.
    for (int i = 0; i < 10; ++i) MakeRect(points.transform(), "City", {10, 10}, {-900.0f + 200.0f * i, 0.0f});
    RectTransform& lines = MakeRect(picture.transform(), "Lines", {2000, 1000});
    RectTransform& start = MakeRect(picture.transform(), "Start", {20, 20});
    RectTransform& finish = MakeRect(picture.transform(), "Finish", {20, 20});
    SceneObject* line = SceneObject::Create("Line");
    line->AddComponent<RectTransform>();
    auto* map = viewport.sceneObject().AddComponent<MapRouteUI>();
    map->mapContent = &picture;
    map->cityParent = &points.transform();
    map->lineParent = &lines.transform();
    map->startIcon = &start;
    map->finishIcon = &finish;
    map->linePrefab = engine_->TemplateStore().Adopt("Test/Line", *line)->GetComponent<RectTransform>();
    manager.mapRouteUI = map;
    manager.sceneObject().SetActive(true);
    Step();

    manager.SelectStart(2);
    EXPECT_TRUE(start.sceneObject().activeSelf());
    EXPECT_FALSE(finish.sceneObject().activeSelf());
    manager.SelectFinish(6);
    EXPECT_TRUE(finish.sceneObject().activeSelf());
    // Five cities from 2 to 6 make four segments.
    EXPECT_EQ(map->activeLines().size(), 4u);
    // Cities 2 and 6 are 800 apart: (1280 - 180) / 800 of zoom, centred on their midpoint at -100.
    EXPECT_NEAR(map->targetZoom(), 1.375f, 1e-4f);
    EXPECT_NEAR(map->targetPosition().x, 137.5f, 1e-2f);
    Step(30);

    // Choosing a new departure clears the finish icon and the lines and sends the map home,
    // because there is no longer a route to focus on.
    manager.SelectStart(7);
    EXPECT_FLOAT_EQ(map->targetZoom(), 1.0f);
    EXPECT_EQ(map->targetPosition(), map->defaultPosition());
    EXPECT_FALSE(finish.sceneObject().activeSelf());
    EXPECT_TRUE(map->activeLines().empty());
}

}  // namespace
}  // namespace ic::test
