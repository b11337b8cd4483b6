/*
 * Keeps a departure and a destination as indexes into one city list and derives the button lists,
 * route text, pay and saved trip from them. Awake fills the cities before Start builds the lists.
 * A press on a city comes back through SelectStart or SelectFinish, which store the index, rebuild
 * what it affects, update the map and finish in UpdateRouteText. An index of -1 means nothing is
 * chosen. Play works the route out again from the indexes and writes it to Prefs before it asks
 * for the driving scene.
 */
#include "jobs/RouteManager.h"

#include <cstdlib>
#include <optional>

#include "core/LoadingManager.h"
#include "jobs/MapRouteUI.h"
#include "jobs/PlayButtonManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/services/IAnalytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/SoundManager.h"

namespace ic {

IC_REGISTER_COMPONENT(RouteManager);

namespace {

constexpr const char* kNothingChosen = "Select Departure City";
constexpr const char* kNoIncome = "-";
constexpr const char* kSelectedMark = " \u2713";
constexpr const char* kRouteArrow = " \u2192 ";
// The driving scene reads "Route_Path" split at this.
constexpr const char* kPathSeparator = "|";

std::string Join(const std::vector<std::string>& names, const char* separator) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) joined += separator;
        joined += names[i];
    }
    return joined;
}

// Gives a view into the caller's text, so it must not outlive that text; a line of nothing but
// white space gives an empty view. Since \r counts as space, files with \r\n line ends leave no
// stray character on the names.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::vector<std::string> RouteManager::ParseCityList(std::string_view text) {
    std::vector<std::string> names;
    size_t begin = 0;
    // With "A\r\n\nB" the passes see "A\r", an empty line and "B", and keep "A" and "B". The last
    // piece has no newline, so end becomes the text's size and begin one more than that, which
    // ends the loop.
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view name = Trimmed(text.substr(begin, end - begin));
        if (!name.empty()) names.emplace_back(name);
        begin = end + 1;
    }
    return names;
}

void RouteManager::Fields(FieldVisitor& f) {
    f("cityTextFile", cityTextFile);
    f("cities", cities);
    f("startContent", startContent);
    f("finishContent", finishContent);
    f("cityButtonPrefab", cityButtonPrefab);
    f("routeText", routeText);
    f("incomeText", incomeText);
    f("playButton", playButton);
    f("mapRouteUI", mapRouteUI);
    f("incomePerCity", incomePerCity);
    f("normalColor", normalColor);
    f("selectedColor", selectedColor);
}

bool RouteManager::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    static const UiActionTable<RouteManager> actions{{"SelectStart", &RouteManager::SelectStart},
                                                     {"SelectFinish", &RouteManager::SelectFinish},
                                                     {"Play", &RouteManager::Play}};
    return actions.Invoke(*this, method, argument);
}

void RouteManager::Awake() { LoadCitiesFromText(); }

void RouteManager::LoadCitiesFromText() {
    cities.clear();
    const std::optional<std::string> text =
        cityTextFile.empty() ? std::nullopt : Resources::LoadText(cityTextFile);
    // An empty file name and a resource that gives no text both end here with no cities. Chosen
    // then refuses every index, so nothing can be selected or played.
    if (!text) {
        Log::Warning("City Text File belum diisi.");
        return;
    }
    cities = ParseCityList(*text);
}

void RouteManager::Start() {
    // Only UpdateRouteText turns the button on, once both ends are chosen.
    if (playButton) playButton->interactable = false;
    GenerateStartList();
    GenerateFinishList();
    if (routeText) routeText->text = kNothingChosen;
    if (incomeText) incomeText->text = kNoIncome;
    if (mapRouteUI) mapRouteUI->ResetMap();
}

void RouteManager::Clear(Transform& parent) {
    // Takes every child of the content, so anything placed there in the scene goes at the first
    // build as well.
    for (Transform* child : parent.children()) Destroy(&child->sceneObject());
}

// Rebuilds one list from scratch. The caller passes the method that a press should call, the index
// to mark as selected and the index to leave out; -1 matches no city for either.
void RouteManager::GenerateList(Transform& content, int selected, int skipped, void (RouteManager::*select)(int)) {
    Clear(content);
    if (!cityButtonPrefab) return;
    for (int i = 0; i < static_cast<int>(cities.size()); ++i) {
        // Skipping does not renumber the rest: with five cities and departure 2, the destination
        // list holds City0, City1, City3 and City4, and each button still reports its index in
        // cities.
        if (i == skipped) continue;
        SceneObject* copy = Instantiate(cityButtonPrefab->sceneObject(), &content);
        copy->SetName("City" + std::to_string(i));
        if (auto* label = copy->GetComponentInChildren<Text>(true)) {
            label->text = cities[static_cast<size_t>(i)] + (i == selected ? kSelectedMark : "");
        }
        if (auto* image = copy->GetComponent<UiImage>()) image->color = i == selected ? selectedColor : normalColor;
        if (auto* button = copy->GetComponent<Button>()) {
            // i is captured by value, so each button keeps its own city after the loop has moved
            // on.
            button->onClick.AddListener(*this, [this, select, i] { (this->*select)(i); });
        }
    }
}

void RouteManager::GenerateStartList() {
    if (startContent) GenerateList(*startContent, startIndex_, -1, &RouteManager::SelectStart);
}

void RouteManager::GenerateFinishList() {
    // Leaving the departure out means this list offers no trip from a city to itself. It also ties
    // the list to startIndex_, so it has to be rebuilt whenever the departure changes.
    if (finishContent) GenerateList(*finishContent, finishIndex_, startIndex_, &RouteManager::SelectFinish);
}

void RouteManager::SelectStart(int index) {
    SoundManager::playClick();
    // An index outside the list leaves the current choice as it was; only the click is heard.
    if (!Chosen(index)) return;
    startIndex_ = index;
    // A new departure drops the old destination and everything worked out from it. Both lists are
    // rebuilt below, since the mark moves in one and the left-out city changes in the other.
    finishIndex_ = -1;
    startCity_ = cities[static_cast<size_t>(index)];
    finishCity_.clear();
    currentRoute_.clear();
    currentRouteIndexes_.clear();
    potentialIncome_ = 0;
    GenerateStartList();
    GenerateFinishList();
    if (mapRouteUI) {
        mapRouteUI->ResetMap();
        mapRouteUI->ShowStart(startIndex_);
        mapRouteUI->ClearFinishAndRoute();
    }
    UpdateRouteText();
}

void RouteManager::SelectFinish(int index) {
    SoundManager::playClick();
    // A destination means nothing without a departure, so it is ignored until one is chosen.
    if (!Chosen(index) || !Chosen(startIndex_)) return;
    finishIndex_ = index;
    finishCity_ = cities[static_cast<size_t>(index)];
    currentRoute_ = GetRoute(startIndex_, finishIndex_);
    currentRouteIndexes_ = GetRouteIndexes(startIndex_, finishIndex_);
    // The departure list is left alone because its mark has not moved.
    GenerateFinishList();
    if (mapRouteUI) {
        mapRouteUI->ShowFinish(finishIndex_);
        mapRouteUI->DrawRoute(currentRouteIndexes_);
        mapRouteUI->FocusRoute(startIndex_, finishIndex_);
    }
    UpdateRouteText();
}

void RouteManager::UpdateRouteText() {
    // Starts from the nothing-chosen state, and only the branch with both ends valid undoes it, so
    // an incomplete choice can't leave play enabled or an old income showing.
    if (playButton) playButton->interactable = false;
    potentialIncome_ = 0;
    std::string route = kNothingChosen;
    std::string income = kNoIncome;
    if (Chosen(startIndex_) && Chosen(finishIndex_)) {
        currentRoute_ = GetRoute(startIndex_, finishIndex_);
        currentRouteIndexes_ = GetRouteIndexes(startIndex_, finishIndex_);
        // Pay counts the steps between cities, not the cities: from index 2 to 5 the route names
        // four cities and pays 3 * 500 = 1500 at the default rate. abs makes the way back pay the
        // same.
        potentialIncome_ = incomePerCity * std::abs(finishIndex_ - startIndex_);
        route = Join(currentRoute_, kRouteArrow);
        income = NumberFormat::Format(potentialIncome_, "N0");
        if (playButton) playButton->interactable = true;
    } else if (Chosen(startIndex_)) {
        route = startCity_;
    }
    if (routeText) routeText->text = route;
    if (incomeText) incomeText->text = income;
}

std::vector<int> RouteManager::GetRouteIndexes(int start, int finish) const {
    if (!Chosen(start) || !Chosen(finish)) return {};
    std::vector<int> indexes;
    // The list is walked in either direction: 2 to 5 gives 2, 3, 4, 5 and 5 to 2 gives 5, 4, 3, 2.
    // The loop stops short of finish, which is added after it, so equal ends give that one city.
    const int step = start < finish ? 1 : -1;
    for (int i = start; i != finish; i += step) indexes.push_back(i);
    indexes.push_back(finish);
    return indexes;
}

std::vector<std::string> RouteManager::GetRoute(int start, int finish) const {
    std::vector<std::string> names;
    for (int i : GetRouteIndexes(start, finish)) names.push_back(cities[static_cast<size_t>(i)]);
    return names;
}

void RouteManager::Play() {
    SoundManager::playClick();
    // Checks the indexes again rather than relying on the button being disabled, because Play can
    // also be called by name through InvokeUiAction.
    if (!Chosen(startIndex_) || !Chosen(finishIndex_) || loading_) return;
    loading_ = true;
    Prefs::SetString("GameType", "Offline");
    // A trip from here runs the clock from the normal mode's hour, whatever mode drove last.
    const PlayButtonManager::ModeSetup& normal = PlayButtonManager::SetupOf(PlayButtonManager::ModeType::Normal);
    // With the normal mode's row this stores a running clock (0) and a start at 9.5.
    PlayButtonManager::SaveTimeOfDay(normal.isSimulated, normal.startTime);
    Prefs::SetString("Route_StartCity", startCity_);
    Prefs::SetString("Route_FinishCity", finishCity_);
    // A trip over three cities is stored like "A|B|C". RoutePath looks for "|" before its other
    // separators, so an arrow or ">" inside a name does not split it.
    Prefs::SetString("Route_Path", Join(GetRoute(startIndex_, finishIndex_), kPathSeparator));
    Prefs::SetInt("Route_StartIndex", startIndex_);
    Prefs::SetInt("Route_FinishIndex", finishIndex_);
    Prefs::SetInt("Route_PotentialIncome", incomePerCity * std::abs(finishIndex_ - startIndex_));
    // All the trip's keys are written and saved before the scene that reads them is asked for.
    Prefs::Save();
    if (IAnalytics* analytics = FindSystem<IAnalytics>()) analytics->LogEvent("play_offline");
    SceneLoading::Load("Play");
}

}  // namespace ic
