/*
 * Works in two stages joined by template paths. BuildRouteScreenParts reads the world plan, paints
 * the map and icons, and stores a city button, a route line and a map as templates. AddRouteScreen
 * later loads these, copies the map into the menu and hands the other two to the components that
 * use them as prefabs. The first stage must have run before the second. Child names such as
 * "Cities" and "Route" are the link between the stored map and the code that wires it, so they
 * have to match on both sides.
 */
#include "tools/scenes/RouteScreen.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "garage/MainMenuScreen.h"
#include "jobs/MapRouteUI.h"
#include "jobs/RouteManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"
#include "tools/content/RouteMapPicture.h"
#include "tools/scenes/DrivingScene.h"
#include "tools/scenes/SceneBasics.h"
#include "tools/world/WorldPlan.h"

namespace ic::author {
namespace {

// Picture paths carry no extension: SavePicture adds ".png" when writing, and the scene refers to
// the bare path. The last two of this group are template paths, used both to store and to load.
constexpr const char* kMapPicture = "UI/RouteMap/Map";
constexpr const char* kStartIconPicture = "UI/RouteMap/StartIcon";
constexpr const char* kFinishIconPicture = "UI/RouteMap/FinishIcon";
constexpr const char* kCityButton = "UI/RouteMap/CityButton";
constexpr const char* kRouteLine = "UI/RouteMap/RouteLine";
// Only the menu builder copies it and the scene keeps its own copy, so it is never saved.
constexpr const char* kMapTemplate = "Authoring/RouteMap";

// The height also serves as the preferred height in the list's layout, so one change covers both.
constexpr glm::vec2 kCityButtonSize{340.0f, 76.0f};
constexpr float kRouteLineThickness = 7.0f;
constexpr glm::vec2 kMarkerSize{30.0f, 30.0f};
constexpr glm::vec2 kIconSize{60.0f, 60.0f};
constexpr glm::vec2 kListSize{360.0f, 820.0f};

constexpr Color kScreenColour{0.07f, 0.1f, 0.17f, 1.0f};
constexpr Color kListColour{0.0f, 0.0f, 0.0f, 0.28f};
constexpr Color kCaptionColour{0.72f, 0.78f, 0.9f, 1.0f};
constexpr Color kGold{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Color kRouteColour{1.0f, 0.42f, 0.08f, 1.0f};

// Returns the plan, or nothing after logging the file's path with a reason. Callers need not log
// the failure again.
std::optional<WorldPlan> ReadWorld(AuthoringContext& context) {
    const auto source = context.assets.content() / "World.json";
    std::ifstream in(source);
    std::stringstream text;
    // Copying through the buffer leaves the flags of the input stream alone, so the test below
    // tells whether the file was opened. An empty file passes that test and reaches the loader as
    // an empty text.
    text << in.rdbuf();
    // This reason is kept when the file cannot be opened, since the loader is then not called.
    // Otherwise the loader receives the string to report its own.
    std::string error = "cannot read the file";
    std::optional<WorldPlan> plan =
        in ? WorldPlan::Load(text.str(), DrivingScene::Play().sceneName, &error) : std::nullopt;
    if (!plan) Log::Error(source.string() + ": " + error);
    return plan;
}

bool SavePicture(AuthoringContext& context, const std::string& name, const Image& picture) {
    return context.assets.SaveBytes(name + ".png", picture.EncodePng());
}

// Makes a root without a parent, for objects that become templates. It sets the UI layer and the
// size itself, as no UiBuilder call does so here.
SceneObject& UiRoot(const std::string& name, glm::vec2 size) {
    SceneObject* root = SceneObject::Create(name);
    root->SetLayer(Layers::UI);
    root->AddComponent<RectTransform>()->SetSizeDelta(size);
    return *root;
}

// Hands the object to the template store, then saves what the store returned rather than the
// object passed in. If the store refuses it, nothing is written and the result is false.
bool KeepTemplate(AuthoringContext& context, SceneObject& root, const std::string& path) {
    SceneObject* adopted = context.engine.TemplateStore().Adopt(path, root);
    return adopted && context.assets.SaveTemplate(*adopted, path);
}

// White, so that the route screen's normal and selected colours show as they are.
bool BuildCityButton(AuthoringContext& context) {
    SceneObject& root = UiRoot("CityButton", kCityButtonSize);
    auto* face = root.AddComponent<UiImage>();
    face->sprite.texture = "UI/Rounded";
    // With sliced drawing, a border of 24 on each side keeps the rounded corners in shape while
    // the middle stretches to the width of the list.
    face->sprite.border = glm::vec4(24.0f);
    face->type = UiImage::Type::Sliced;
    root.AddComponent<Button>()->colors.highlightedColor = Color(0.85f, 0.9f, 1.0f, 1.0f);
    // The list's column does not stretch its rows, so the height of a button comes from this
    // value.
    root.AddComponent<LayoutElement>()->preferredHeight = kCityButtonSize.y;
    UiBuilder::MakeLabel(root.transform(), "Text", "City", 34, {}, TextAnchor::MiddleCenter,
                         Color(0.1f, 0.12f, 0.18f, 1.0f));
    return KeepTemplate(context, root, kCityButton);
}

bool BuildRouteLine(AuthoringContext& context) {
    SceneObject& root = UiRoot("RouteLine", {10.0f, kRouteLineThickness});
    auto* line = root.AddComponent<UiImage>();
    line->color = kRouteColour;
    // Lines run across the map, so they must not catch the pointer.
    line->raycastTarget = false;
    return KeepTemplate(context, root, kRouteLine);
}

void AddIcon(Transform& map, const std::string& name, const char* picture, glm::vec2 pivot) {
    UiImage& icon = UiBuilder::MakePanel(map, name, Color::White(), UiRectSpec::Centered({0.5f, 0.5f}, kIconSize));
    // The pivot is the spot of the picture that marks a place, not its centre. Setting the icon's
    // position to a city therefore puts the tip or the foot on it.
    icon.GetComponent<RectTransform>()->SetPivot(pivot);
    icon.sprite.texture = picture;
    icon.raycastTarget = false;
}

// The picture with a marker on every city (in city index order), the layer the
// route is drawn in under them, and the two icons on top.
bool BuildMap(AuthoringContext& context, const WorldPlan& plan, const RouteMapPicture& map) {
    SceneObject& root = UiRoot("MapPicture", RouteMapPicture::kMapSize);
    auto* picture = root.AddComponent<RawImage>();
    picture->textureName = kMapPicture;
    picture->raycastTarget = false;
    // The order of creation is the drawing order: route, cities, then icons. Moving this line
    // below the cities would draw the route over the markers.
    UiBuilder::MakeRect(root.transform(), "Route");
    RectTransform& cities = UiBuilder::MakeRect(root.transform(), "Cities");
    for (size_t i = 0; i < plan.cities.size(); ++i) {
        // The marker's offset from the map's centre comes from the same RouteMapPicture that
        // paints the map, so markers and painting agree.
        UiImage& marker = UiBuilder::MakePanel(
            cities.transform(), "City" + std::to_string(i), Color::White(),
            UiRectSpec::Centered({0.5f, 0.5f}, kMarkerSize, map.MapPoint(plan.cities[i].centre)));
        marker.sprite.texture = "UI/Ring";
        marker.raycastTarget = false;
        // The marker is 30 high, so its lower edge lies 15 below its centre. The label is 34 high
        // and centred 32 below, which puts its top at -15, right under the ring.
        Text& name = UiBuilder::MakeLabel(marker.transform(), "Name", plan.cities[i].name, 22,
                                          UiRectSpec::Centered({0.5f, 0.5f}, {220.0f, 34.0f}, {0.0f, -32.0f}));
        name.fontStyle = Text::FontStyle::Bold;
        auto* outline = name.sceneObject().AddComponent<Outline>();
        outline->effectColor = Color(0.0f, 0.0f, 0.0f, 0.85f);
        outline->effectDistance = {1.5f, -1.5f};
    }
    AddIcon(root.transform(), "StartIcon", kStartIconPicture, RouteMapPicture::kStartIconTip);
    AddIcon(root.transform(), "FinishIcon", kFinishIconPicture, RouteMapPicture::kFinishIconFoot);
    // Stored but not written out, so the menu has to be built in the same run as this template.
    return context.engine.TemplateStore().Adopt(kMapTemplate, root) != nullptr;
}

// A scrolling column of city buttons under its caption; returns where the buttons go.
Transform& AddCityList(Transform& screen, const std::string& name, const std::string& contentName,
                       const std::string& caption, float left) {
    UiBuilder::MakeLabel(screen, name + "Caption", caption, 34,
                         UiRectSpec::At({0.0f, 1.0f}, {kListSize.x, 60.0f}, {left, -140.0f}), TextAnchor::MiddleLeft,
                         kCaptionColour);
    UiImage& frame =
        UiBuilder::MakePanel(screen, name, kListColour, UiRectSpec::At({0.0f, 1.0f}, kListSize, {left, -210.0f}));
    // The default spec fills the parent, and a negative size shrinks it: a list of 360 by 820
    // leaves a viewport of 344 by 804.
    UiRectSpec inset;
    inset.size = {-16.0f, -16.0f};
    UiImage& viewport = UiBuilder::MakePanel(frame.transform(), "Viewport", Color::White(), inset);
    // The white panel serves as the shape of the mask: it cuts off rows that overhang but is not
    // drawn itself.
    viewport.sceneObject().AddComponent<Mask>()->showMaskGraphic = false;
    // Spans the width of the viewport and is pinned to its top edge. With the pivot at the top as
    // well, the content grows downwards as buttons are added.
    UiRectSpec top;
    top.anchorMin = {0.0f, 1.0f};
    top.pivot = {0.5f, 1.0f};
    RectTransform& content = UiBuilder::MakeRect(viewport.transform(), contentName, top);
    auto* column = content.sceneObject().AddComponent<VerticalLayoutGroup>();
    column->spacing = 10.0f;
    // Rows keep their preferred height instead of sharing out spare room, so a short list stays
    // packed at the top.
    column->childForceExpandHeight = false;
    // Makes the content as tall as its rows, which is what gives the scroll its range. Nine
    // buttons need 9 * 76 + 8 * 10 = 764 and fit into the 804 of the viewport; ten need 850 and
    // have to scroll.
    content.sceneObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = frame.sceneObject().AddComponent<ScrollRect>();
    scroll->content = &content;
    scroll->viewport = viewport.GetComponent<RectTransform>();
    scroll->horizontal = false;
    return content.transform();
}

// Puts a copy of the map template into a masked frame and wires a MapRouteUI on that frame. The
// frame is the viewport and the copy is the content, so what overhangs the frame is cut off.
MapRouteUI& AddMap(Transform& screen, const SceneObject& mapTemplate, const SceneObject& lineTemplate) {
    UiImage& frame = UiBuilder::MakePanel(screen, "Map", Color(0.2f, 0.3f, 0.22f, 1.0f),
                                          UiRectSpec::At({1.0f, 1.0f}, RouteMapPicture::kMapSize, {-40.0f, -140.0f}));
    frame.sceneObject().AddComponent<Mask>();
    SceneObject* picture = Instantiate(mapTemplate, &frame.transform());
    picture->SetName("MapPicture");
    Transform& drawn = picture->transform();
    auto* map = frame.sceneObject().AddComponent<MapRouteUI>();
    map->viewport = frame.GetComponent<RectTransform>();
    map->mapContent = picture->GetComponent<RectTransform>();
    // Looked up in the copy, not in the template, so what is drawn later lands in this scene.
    map->cityParent = drawn.Find("Cities");
    map->lineParent = drawn.Find("Route");
    // The icons must be in the template under exactly these names, because the result of the
    // search is used at once without a check.
    map->startIcon = drawn.Find("StartIcon")->sceneObject().GetComponent<RectTransform>();
    map->finishIcon = drawn.Find("FinishIcon")->sceneObject().GetComponent<RectTransform>();
    // The template's own rect is handed over as a prefab; no line is placed in the scene here.
    map->linePrefab = lineTemplate.GetComponent<RectTransform>();
    return *map;
}

}  // namespace

// Returns true only if each part was made and saved. The steps run from left to right and stop at
// the first failure, and files written before it stay on disk.
bool BuildRouteScreenParts(AuthoringContext& context) {
    const std::optional<WorldPlan> plan = ReadWorld(context);
    if (!plan) return false;
    const RouteMapPicture map(*plan);
    return SavePicture(context, kMapPicture, map.Paint()) &&
           SavePicture(context, kStartIconPicture, RouteMapPicture::StartIcon()) &&
           SavePicture(context, kFinishIconPicture, RouteMapPicture::FinishIcon()) && BuildCityButton(context) &&
           BuildRouteLine(context) && BuildMap(context, *plan, map);
}

// Assembles the hidden route screen under the menu canvas and stores it in the menu screen. Back
// goes to the menu screen, play goes to the RouteManager that sits on the panel.
void AddRouteScreen(Transform& menuCanvas, MainMenuScreen& screen) {
    Templates& templates = Templates::Get();
    const SceneObject* mapTemplate = templates.Load(kMapTemplate);
    const SceneObject* lineTemplate = templates.Load(kRouteLine);
    const SceneObject* buttonTemplate = templates.Load(kCityButton);
    // Checked before anything is created, so a missing template leaves no half-built panel behind,
    // and the menu screen's routeScreen is not assigned.
    if (!mapTemplate || !lineTemplate || !buttonTemplate) {
        Log::Error("The route screen's parts were not built before the menu: the menu has no route screen");
        return;
    }
    UiImage& panel = UiBuilder::MakePanel(menuCanvas, "RouteScreen", kScreenColour);
    Transform& root = panel.transform();
    UiBuilder::MakeLabel(root, "Title", "<b>CHOOSE YOUR ROUTE</b>", 56,
                         UiRectSpec::Centered({0.5f, 1.0f}, {1200.0f, 90.0f}, {0.0f, -70.0f}), TextAnchor::MiddleCenter,
                         kGold);
    Button& back = UiBuilder::MakeButton(root, "BackButton", "BACK",
                                         UiRectSpec::At({0.0f, 1.0f}, {220.0f, 90.0f}, {40.0f, -30.0f}),
                                         Color(0.35f, 0.38f, 0.45f, 1.0f));
    BindClick(back, screen, "TombolCloseRoute");

    auto* manager = panel.sceneObject().AddComponent<RouteManager>();
    // Resources are asked for without their extension.
    manager->cityTextFile = std::filesystem::path(WorldPlan::kCityListResource).replace_extension().string();
    // The button component of the template itself, from which the list's buttons can be copied.
    manager->cityButtonPrefab = buttonTemplate->GetComponent<Button>();
    // The first list starts at 40 and is 360 wide, so it ends at 400. The second starts at 420,
    // which leaves a gap of 20 and ends it at 780.
    manager->startContent = &AddCityList(root, "StartList", "StartContent", "DEPARTURE", 40.0f);
    manager->finishContent = &AddCityList(root, "FinishList", "FinishContent", "DESTINATION", 420.0f);
    manager->mapRouteUI = &AddMap(root, *mapTemplate, *lineTemplate);

    // Measured from the right edge, the text spans 1100 to 40. Below it the income column spans
    // 1100 to 680 and the play button 460 to 40, so the outer edges line up.
    Text& route = UiBuilder::MakeLabel(root, "RouteText", "Select Departure City", 34,
                                       UiRectSpec::At({1.0f, 0.0f}, {1060.0f, 110.0f}, {-40.0f, 210.0f}),
                                       TextAnchor::MiddleLeft);
    // A long pair of city names shrinks the text from 34 down to 20 at the smallest, so that it
    // fits the box.
    route.resizeTextForBestFit = true;
    route.resizeTextMinSize = 20;
    route.resizeTextMaxSize = 34;
    manager->routeText = &route;
    UiBuilder::MakeLabel(root, "IncomeCaption", "POTENTIAL INCOME", 30,
                         UiRectSpec::At({1.0f, 0.0f}, {420.0f, 50.0f}, {-680.0f, 120.0f}), TextAnchor::MiddleLeft,
                         kCaptionColour);
    // The amount reaches from 40 to 120 above the bottom and its caption from 120 to 170. Together
    // they are 130 high, the same as the play button beside them.
    manager->incomeText = &UiBuilder::MakeLabel(root, "IncomeText", "-", 60,
                                                UiRectSpec::At({1.0f, 0.0f}, {420.0f, 80.0f}, {-680.0f, 40.0f}),
                                                TextAnchor::MiddleLeft, kGold);
    Button& play = UiBuilder::MakeButton(root, "PlayButton", "PLAY",
                                         UiRectSpec::At({1.0f, 0.0f}, {420.0f, 130.0f}, {-40.0f, 40.0f}),
                                         Color(0.18f, 0.62f, 0.3f, 1.0f));
    BindClick(play, *manager, "Play");
    manager->playButton = &play;

    screen.routeScreen = &panel.sceneObject();
    // Switched off after the wiring is complete, so that the menu opens without it.
    panel.sceneObject().SetActive(false);
}

}  // namespace ic::author
