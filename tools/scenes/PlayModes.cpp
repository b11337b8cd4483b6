/*
 * Builds the play-mode panel of the menu from a constant table, one card for each entry. A card
 * carries its own PlayButtonManager, which receives the mode, whether it is free, a fallback route
 * and both of its buttons. Clicks on a card go to that component, while opening and closing the
 * panel go to the MainMenuScreen. The panel is filled while active, then switched off and handed
 * to the screen.
 */
#include "tools/scenes/PlayModes.h"

#include <array>
#include <filesystem>

#include "garage/MainMenuScreen.h"
#include "jobs/PlayButtonManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "tools/scenes/SceneBasics.h"
#include "tools/world/WorldPlan.h"

namespace ic::author {
namespace {

using Mode = PlayButtonManager::ModeType;

const Color kGold(1.0f, 0.82f, 0.25f, 1.0f);
const Color kMuted(0.72f, 0.76f, 0.84f, 1.0f);

// One row of the table below. The texts are plain pointers to string literals, which keeps the
// table a compile-time constant and means nothing has to be freed.
struct ModeCard {
    Mode mode;
    const char* title;
    const char* caption;
    bool isFree;
    Color colour;
};

// The normal drive and the day drive are free; the others are unlocked by an ad.
constexpr std::array<ModeCard, 6> kCards{{
    {Mode::Normal, "NORMAL", "Day and night go by", true, Color(0.16f, 0.45f, 0.85f, 1.0f)},
    {Mode::Day, "DAY", "Noon, all drive long", true, Color(0.20f, 0.62f, 0.85f, 1.0f)},
    {Mode::Night, "NIGHT", "Nine in the evening", false, Color(0.18f, 0.20f, 0.45f, 1.0f)},
    {Mode::Sunset, "SUNSET", "Half past five", false, Color(0.85f, 0.45f, 0.20f, 1.0f)},
    {Mode::Sunrise, "SUNRISE", "Half past six", false, Color(0.85f, 0.62f, 0.30f, 1.0f)},
    {Mode::Extreme, "EXTREME", "The hard roads", false, Color(0.70f, 0.18f, 0.18f, 1.0f)},
}};

// Places one card centred on a point given as a fraction of the panel. The component is added
// before the buttons, as both need it as their click target.
void AddModeCard(Transform& grid, const ModeCard& card, glm::vec2 at) {
    UiImage& panel = UiBuilder::MakePanel(grid, std::string("Mode") + PlayButtonManager::NameOf(card.mode), card.colour,
                                          UiRectSpec::Centered(at, {520, 300}));
    Transform& inside = panel.transform();
    UiBuilder::MakeLabel(inside, "Title", std::string("<b>") + card.title + "</b>", 56,
                         UiRectSpec::At({0.5f, 1.0f}, {500, 80}, {0, -20}));
    UiBuilder::MakeLabel(inside, "Caption", card.caption, 30, UiRectSpec::At({0.5f, 1.0f}, {500, 50}, {0, -100}),
                         TextAnchor::MiddleCenter, kMuted);
    auto* mode = panel.sceneObject().AddComponent<PlayButtonManager>();
    mode->mode = card.mode;
    mode->isFree = card.isFree;
    // Resources are asked for without their extension, so only that is cut off and the folders
    // stay: "a/b.txt" would become "a/b".
    mode->fallbackRoute.cityTextFile = std::filesystem::path(WorldPlan::kCityListResource).replace_extension().string();
    Button& play = UiBuilder::MakeButton(inside, "PlayButton", "PLAY", UiRectSpec::Centered({0.5f, 0.0f}, {360, 96}, {0, 75}),
                                         Color(0.18f, 0.62f, 0.30f, 1.0f));
    BindClick(play, *mode, "TombolPlay");
    // Stands on the same spot as the play button, so the two overlap while both are active. The
    // component holds both objects and can switch them separately.
    Button& watch = UiBuilder::MakeButton(inside, "WatchAdButton", "Watch ad to unlock",
                                          UiRectSpec::Centered({0.5f, 0.0f}, {420, 96}, {0, 75}), Color(0.35f, 0.38f, 0.45f, 1.0f));
    BindClick(watch, *mode, "TombolWatchAd");
    mode->tombolPlay = &play.sceneObject();
    mode->tombolWatchAd = &watch.sceneObject();
}

}  // namespace

void AddPlayModes(Transform& menuCanvas, MainMenuScreen& screen) {
    // Made before the panel, so the open panel covers this button.
    BindClick(UiBuilder::MakeButton(menuCanvas, "ModesButton", "PLAY MODES", UiRectSpec::At({0.0f, 0.0f}, {440, 110}, {40, 40}),
                                    Color(0.35f, 0.38f, 0.45f, 1.0f)),
              screen, "TombolModes");

    UiImage& panel = UiBuilder::MakePanel(menuCanvas, "Modes", Color(0.05f, 0.07f, 0.13f, 0.97f));
    Transform& inside = panel.transform();
    UiBuilder::MakeLabel(inside, "Title", "<b>PLAY MODES</b>", 84, UiRectSpec::At({0.5f, 1.0f}, {1200, 120}, {0, -40}),
                         TextAnchor::MiddleCenter, kGold);
    // Three cards to a row. Card 4 has column 1 and row 1, which puts it at 0.2 + 0.3 = 0.5 across
    // and 0.62 - 0.34 = 0.28 up. A seventh card would get row 2 and a height of -0.06, below the
    // panel's edge, so a longer table needs new spacing.
    for (size_t i = 0; i < kCards.size(); ++i) {
        const float column = static_cast<float>(i % 3);
        const float row = static_cast<float>(i / 3);
        AddModeCard(inside, kCards[i], {0.2f + 0.3f * column, 0.62f - 0.34f * row});
    }
    BindClick(UiBuilder::MakeButton(inside, "BackButton", "Back", UiRectSpec::At({0.0f, 1.0f}, {240, 100}, {40, -40}),
                                    Color(0.35f, 0.38f, 0.45f, 1.0f)),
              screen, "TombolCloseModes");
    // Switching off the panel object hides the cards with it, and the reference stored next is how
    // the screen reaches it while it is inactive.
    panel.sceneObject().SetActive(false);
    screen.modesPanel = &panel.sceneObject();
}

}  // namespace ic::author
