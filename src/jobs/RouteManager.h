#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/UiAction.h"

namespace ic {

class Button;
class MapRouteUI;
class Text;

// The menu's route screen: departure and destination lists built from the city
// list, the route through every city between them and what it pays, the map,
// and play, which saves the route for the driving scene and loads it.
class RouteManager : public Component, public IUiActionTarget {
    IC_COMPONENT(RouteManager)
public:
    std::string cityTextFile;  // the city list resource, one name per line
    std::vector<std::string> cities;
    Ref<Transform> startContent;
    Ref<Transform> finishContent;
    Ref<Button> cityButtonPrefab;  // with a child label and an image
    Ref<Text> routeText;
    Ref<Text> incomeText;
    Ref<Button> playButton;
    Ref<MapRouteUI> mapRouteUI;
    int incomePerCity = 500;
    Color normalColor = Color::White();
    Color selectedColor = Color(0.0f, 1.0f, 0.0f, 1.0f);

    // The trimmed, non-empty lines of a city list.
    static std::vector<std::string> ParseCityList(std::string_view text);

    void Fields(FieldVisitor& f) override;
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;
    void Awake() override;
    void Start() override;

    void SelectStart(int index);
    void SelectFinish(int index);
    void Play();
    // Every city from start to finish inclusive, in travel order; empty for an index out of range.
    std::vector<std::string> GetRoute(int start, int finish) const;
    std::vector<int> GetRouteIndexes(int start, int finish) const;

    int startIndex() const { return startIndex_; }
    int finishIndex() const { return finishIndex_; }
    const std::string& startCity() const { return startCity_; }
    const std::string& finishCity() const { return finishCity_; }
    const std::vector<std::string>& currentRoute() const { return currentRoute_; }
    int potentialIncome() const { return potentialIncome_; }

private:
    void LoadCitiesFromText();
    void GenerateStartList();
    void GenerateFinishList();
    void GenerateList(Transform& content, int selected, int skipped, void (RouteManager::*select)(int));
    void UpdateRouteText();
    static void Clear(Transform& parent);
    bool Chosen(int index) const { return index >= 0 && index < static_cast<int>(cities.size()); }

    std::string startCity_;
    std::string finishCity_;
    int startIndex_ = -1;
    int finishIndex_ = -1;
    std::vector<std::string> currentRoute_;
    std::vector<int> currentRouteIndexes_;
    int potentialIncome_ = 0;
    // Set once play has asked for the driving scene: a second press must not load it again.
    bool loading_ = false;
};

}  // namespace ic
