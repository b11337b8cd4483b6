#include "tools/scenes/TripScreen.h"

#include "core/GameManager.h"
#include "jobs/JobManager.h"
#include "navigation/GPSManager.h"
#include "navigation/GPSRoute.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "tools/scenes/SceneBasics.h"
#include "tools/world/WorldLooks.h"
#include "train/JourneyRouteUI.h"

namespace ic::author {
namespace {

const Color kGold(1.0f, 0.82f, 0.25f, 1.0f);
const Color kMuted(0.72f, 0.76f, 0.84f, 1.0f);
const Color kCard(0.07f, 0.10f, 0.18f, 0.96f);
// The end-of-trip cards sit left of centre and under the journey strip, so the
// trip panel on the right (where the car is, 0 m to go) and the cities passed
// stay in view beside them.
constexpr glm::vec2 kEndCardOffset{-320.0f, -80.0f};

// A small caption over a value, in one column of the trip panel.
Text& AddField(Transform& parent, const std::string& name, const std::string& caption, glm::vec2 at) {
    // Caption and value share one anchor, and the value is shifted down by 28, the caption's
    // height, so it follows directly beneath.
    UiBuilder::MakeLabel(parent, name + "Caption", caption, 20, UiRectSpec::At(at, {230, 28}), TextAnchor::UpperCenter, kMuted);
    return UiBuilder::MakeLabel(parent, name, "", 24, UiRectSpec::At(at, {230, 36}, {0, -28}), TextAnchor::UpperCenter);
}

// On the right under the camera button, clear of the gauges and the pedals: the route, where
// the car is, what comes next.
SceneObject& AddTripInfo(Transform& canvas, JobManager& job) {
    UiImage& panel = UiBuilder::MakePanel(canvas, "TripPanel", Color(0, 0, 0, 0.4f),
                                          UiRectSpec::At({1.0f, 1.0f}, {720, 240}, {-30, -300}));
    // The panel ignores the pointer, so touches on it are not swallowed by a display that has
    // nothing to press.
    panel.raycastTarget = false;
    Transform& inside = panel.transform();
    job.destinationText = &UiBuilder::MakeLabel(inside, "DestinationText", "", 26,
                                                UiRectSpec::At({0.5f, 1.0f}, {700, 70}, {0, -8}), TextAnchor::UpperCenter);
    // The columns are anchored at 1/6, 1/2 and 5/6 of the width: 120, 360 and 600 on a panel of
    // 720, the middles of three equal columns of 240. The two rows use the heights 0.66 and 0.34.
    constexpr float kLeft = 1.0f / 6.0f;
    constexpr float kRight = 5.0f / 6.0f;
    job.departureCityText = &AddField(inside, "DepartureCityText", "FROM", {kLeft, 0.66f});
    job.potentialIncomeText = &AddField(inside, "PotentialIncomeText", "INCOME", {kLeft, 0.34f});
    job.potentialIncomeText->color = kGold;
    job.currentCityText = &AddField(inside, "CurrentCityText", "NOW", {0.5f, 0.66f});
    job.nextCityText = &AddField(inside, "NextCityText", "NEXT", {0.5f, 0.34f});
    // A third line in the NEXT column: the caption is at 0, the value at -28 with a height of 36,
    // and this distance at -62.
    job.nextCityDistanceText = &UiBuilder::MakeLabel(inside, "NextCityDistanceText", "", 22,
                                                     UiRectSpec::At({0.5f, 0.34f}, {230, 30}, {0, -62}), TextAnchor::UpperCenter, kGold);
    job.destinationCityText = &AddField(inside, "DestinationCityText", "TO", {kRight, 0.66f});
    job.destinationDistanceText = &AddField(inside, "DestinationDistanceText", "DISTANCE", {kRight, 0.34f});
    job.destinationDistanceText->color = kGold;
    // Returned so that AddTripScreen can move the panel in the canvas order.
    return panel.sceneObject();
}

// Under the lamp buttons, clear of the trip panel: the route's cities as dots on a line,
// the arrow running towards the next one. The entry templates are hidden beside it.
void AddJourneyStrip(Transform& canvas, JobManager& job) {
    RectTransform& holder = UiBuilder::MakeRect(canvas, "JourneyRoute", UiRectSpec::At({0.5f, 1.0f}, {900, 44}, {-60, -206}));
    auto* strip = holder.sceneObject().AddComponent<JourneyRouteUI>();
    RectTransform& content = UiBuilder::MakeRect(holder.transform(), "Content");
    auto* row = content.sceneObject().AddComponent<HorizontalLayoutGroup>();
    row->childAlignment = TextAnchor::MiddleCenter;
    // Without forced expansion the entries keep together in the middle of the strip instead of
    // being spread over its full width.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    strip->content = &content.transform();

    // The templates are children of the holder, not of the content, so the layout row does not
    // count them as entries.
    RectTransform& station = UiBuilder::MakeRect(holder.transform(), "StationTemplate", UiRectSpec::At({0.5f, 0.5f}, {34, 34}));
    UiImage& dot = UiBuilder::MakePanel(station.transform(), "Dot", Color::White());
    dot.sprite.texture = "UI/Disc";
    dot.raycastTarget = false;
    Text& name = UiBuilder::MakeLabel(station.transform(), "Name", "", 24, UiRectSpec::Centered({0.5f, 0.0f}, {180, 34}, {0, -20}));
    name.raycastTarget = false;
    auto* outline = name.sceneObject().AddComponent<Outline>();
    outline->effectColor = Color(0.0f, 0.0f, 0.0f, 0.85f);
    outline->effectDistance = {1.5f, -1.5f};
    station.sceneObject().SetActive(false);
    strip->stationPrefab = &station.sceneObject();

    UiImage& line = UiBuilder::MakePanel(holder.transform(), "LineTemplate", Color::White(), UiRectSpec::At({0.5f, 0.5f}, {110, 8}));
    line.raycastTarget = false;
    // The painted arrow points left; dark so it shows on the line's yellow.
    UiImage& arrow = UiBuilder::MakePanel(line.transform(), "Arrow", kCard, UiRectSpec::Centered({0.5f, 0.5f}, {22, 22}));
    arrow.sprite.texture = "UI/Driving/Arrow";
    arrow.raycastTarget = false;
    // Mirrored across x, which turns the left-pointing picture to the right without a second
    // texture.
    arrow.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    line.sceneObject().SetActive(false);
    strip->linePrefab = &line.sceneObject();
    // AddTripScreen uses this field right after the call to place the strip, so it has to be set
    // here.
    job.journeyRouteUI = strip;
}

// Shown on arrival over the whole screen: the reward, the balance and the two claims.
void AddFinishPanel(Transform& canvas, JobManager& job) {
    UiImage& backdrop = UiBuilder::MakePanel(canvas, "FinishPanel", Color(0.0f, 0.0f, 0.0f, 0.55f));
    UiImage& card = UiBuilder::MakePanel(backdrop.transform(), "Card", kCard, UiRectSpec::Centered({0.5f, 0.5f}, {1000, 620}, kEndCardOffset));
    Transform& inside = card.transform();
    UiBuilder::MakeLabel(inside, "Title", "<b>YOU HAVE ARRIVED</b>", 72, UiRectSpec::At({0.5f, 1.0f}, {940, 110}, {0, -30}),
                         TextAnchor::MiddleCenter, kGold);
    UiBuilder::MakeLabel(inside, "RewardCaption", "Reward", 36, UiRectSpec::Centered({0.5f, 0.66f}, {600, 50}),
                         TextAnchor::MiddleCenter, kMuted);
    job.finishRewardText = &UiBuilder::MakeLabel(inside, "FinishRewardText", "0", 96,
                                                 UiRectSpec::Centered({0.5f, 0.52f}, {800, 120}), TextAnchor::MiddleCenter, kGold);
    UiBuilder::MakeLabel(inside, "BalanceCaption", "Wallet", 30, UiRectSpec::Centered({0.3f, 0.36f}, {300, 50}),
                         TextAnchor::MiddleRight, kMuted);
    job.currentMoneyText = &UiBuilder::MakeLabel(inside, "CurrentMoneyText", "0", 40,
                                                 UiRectSpec::Centered({0.72f, 0.36f}, {400, 56}), TextAnchor::MiddleLeft);
    // Empty until a double claim cannot be had; then it says why, over the buttons.
    job.claimNoticeText = &UiBuilder::MakeLabel(inside, "ClaimNoticeText", "", 28,
                                                UiRectSpec::Centered({0.5f, 0.0f}, {940, 44}, {0, 172}),
                                                TextAnchor::MiddleCenter, Color(1.0f, 0.62f, 0.45f, 1.0f));
    BindClick(UiBuilder::MakeButton(inside, "ClaimButton", "Claim", UiRectSpec::Centered({0.27f, 0.0f}, {400, 110}, {0, 90}),
                                    Color(0.35f, 0.38f, 0.45f, 1.0f)),
              job, "ClaimNormal");
    BindClick(UiBuilder::MakeButton(inside, "ClaimDoubleButton", "Claim x2 (ad)",
                                    UiRectSpec::Centered({0.73f, 0.0f}, {440, 110}, {0, 90}), Color(0.18f, 0.62f, 0.30f, 1.0f)),
              job, "ClaimDoubleWithAds");
    backdrop.sceneObject().SetActive(false);
    job.FinishPanel = &backdrop.sceneObject();
}

// After the claim: the way back to the menu.
void AddBackPanel(Transform& canvas, JobManager& job) {
    UiImage& card = UiBuilder::MakePanel(canvas, "BackPanel", kCard, UiRectSpec::Centered({0.5f, 0.4f}, {800, 300}, kEndCardOffset));
    Transform& inside = card.transform();
    UiBuilder::MakeLabel(inside, "Message", "<b>Trip completed</b>", 56, UiRectSpec::At({0.5f, 1.0f}, {760, 90}, {0, -30}),
                         TextAnchor::MiddleCenter, kGold);
    BindClick(UiBuilder::MakeButton(inside, "MenuButton", "Back to menu", UiRectSpec::Centered({0.5f, 0.0f}, {480, 110}, {0, 80})),
              job, "TombolMenu");
    card.sceneObject().SetActive(false);
    job.BackPanel = &card.sceneObject();
}

// A glowing ball on a post over the destination city; hidden here, each trip places a copy.
SceneObject* AddMarkerTemplate() {
    // Made without a parent, since it stands in the world and not on the canvas. With meshes of
    // unit size the post reaches from 0 to 6 and the ball from 6 to 8, so the marker's origin is
    // its foot and a copy can be placed by a point on the ground.
    SceneObject* marker = SceneObject::Create("DestinationMarker");
    AddVisual(marker->transform(), "Post", "Meshes/Cube", WorldLooks::kMetal, {0.0f, 3.0f, 0.0f}, {0.3f, 6.0f, 0.3f});
    AddVisual(marker->transform(), "Beacon", "Meshes/Sphere", WorldLooks::kLampGlow, {0.0f, 7.0f, 0.0f}, glm::vec3(2.0f));
    marker->SetActive(false);
    return marker;
}

}  // namespace

void AddTripScreen(Transform& drivingCanvas, GameManager& manager, GPSManager& gps, GPSRoute* route) {
    auto* job = SceneObject::Create("JobManager")->AddComponent<JobManager>();
    job->gpsManager = &gps;
    // Stored without a check, so a null route reaches the job as null.
    job->gpsRoute = route;
    job->ControllPanel = manager.controlPanel.get();
    job->targetPrefab = AddMarkerTemplate();
    // Behind the driving controls, which must stay within reach.
    AddTripInfo(drivingCanvas, *job).transform().SetAsFirstSibling();
    AddJourneyStrip(drivingCanvas, *job);
    // The trip panel has just become sibling 0, so index 1 puts the strip directly after it and
    // still behind the controls. Placing the strip before the panel is moved would give another
    // order.
    job->journeyRouteUI->transform().SetSiblingIndex(1);
    // The two panels are appended at the end of the canvas, so they cover the controls when they
    // are shown.
    AddFinishPanel(drivingCanvas, *job);
    AddBackPanel(drivingCanvas, *job);
    // The pause panel stays over everything the trip shows.
    if (!manager.pausePanel) return;
    // Reached only when there is a pause panel; a step that must run in either case belongs above
    // the return.
    Transform& pause = manager.pausePanel->transform();
    // Each panel takes the pause panel's place and pushes it one further, which is why the index
    // is read anew each time. With pause at 5, the finish panel goes to 5 and pause to 6, then the
    // back panel to 6 and pause to 7. This relies on the pause panel being a child of the same
    // canvas.
    for (SceneObject* panel : {job->FinishPanel.get(), job->BackPanel.get()}) {
        panel->transform().SetSiblingIndex(pause.GetSiblingIndex());
    }
}

}  // namespace ic::author
