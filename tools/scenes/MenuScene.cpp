/*
 * Assembles the menu scene in code and saves it as an asset. The scene is created first and saved
 * last, with the camera, light, controller, global objects and canvas added in between. The
 * MainMenuScreen component is the hub: buttons call its methods by name, and the route screen and
 * the play modes store their panels in it. The templates made by BuildRouteScreenParts must exist
 * before this runs, or the menu is built without its route screen.
 */
#include "tools/scenes/MenuScene.h"

#include "garage/MainMenuScreen.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"
#include "tools/scenes/GlobalObjects.h"
#include "tools/scenes/PlayModes.h"
#include "tools/scenes/RouteScreen.h"
#include "tools/scenes/SceneBasics.h"
#include "ui/SoundManager.h"

namespace ic::author {
namespace {

// The scene's interface sounds and music, on one source.
void AddSounds(SceneObject& holder) {
    auto* source = holder.AddComponent<AudioSource>();
    // The source is shared by several clips, so it stays silent until something asks it to play.
    source->playOnAwake = false;
    source->outputGroup = "FX";
    auto* sounds = holder.AddComponent<SoundManager>();
    sounds->clickClip = AudioClipAsset("Sounds/Click");
    sounds->earnMoneyClip = AudioClipAsset("Sounds/Coin");
    sounds->lowMoneyClip = AudioClipAsset("Sounds/LowMoney");
    sounds->musicClip = AudioClipAsset("Sounds/Music");
}

}  // namespace

bool MenuScene::Build(AuthoringContext& context) {
    Scene& scene = context.engine.Scenes().NewScene("Menu", Scene::Kind::Staged);
    AddMainCamera({0.0f, 1.6f, -6.0f}, {8.0f, 0.0f, 0.0f});
    AddSun({50.0f, -30.0f, 0.0f}, false);
    AddEventSystem();
    SceneObject* controller = AddGroup("GameController", "GameController");
    AddSounds(*controller);
    // Made before the canvas because the play button and both sub-screens need it as the target of
    // their clicks.
    auto* screen = controller->AddComponent<MainMenuScreen>();
    GlobalObjects::Add();

    Canvas& canvas = UiBuilder::MakeCanvas("MenuCanvas");
    Transform& root = canvas.transform();
    // The backdrop fills the canvas, so it is taken out of pointer hits and acts as a picture
    // only.
    UiBuilder::MakePanel(root, "Backdrop", Color(0.09f, 0.13f, 0.22f, 1.0f)).raycastTarget = false;
    UiBuilder::MakeLabel(root, "Title", "<b>INTERCITY</b>", 140, UiRectSpec::Centered({0.5f, 0.72f}, {1600, 200}),
                         TextAnchor::MiddleCenter, Color(1.0f, 0.82f, 0.25f, 1.0f));
    UiBuilder::MakeLabel(root, "Subtitle", "Drive from city to city. Get paid on arrival.", 48,
                         UiRectSpec::Centered({0.5f, 0.6f}, {1600, 80}));
    UiImage& wallet = UiBuilder::MakePanel(root, "Balance", Color(0, 0, 0, 0.35f),
                                           UiRectSpec::At({1.0f, 1.0f}, {460, 100}, {-30, -30}));
    // The empty rect spec stretches the label over its parent, so the text stays centred if the
    // balance panel is resized.
    Text& balance = UiBuilder::MakeLabel(wallet.transform(), "BalanceText", "0", 52, {}, TextAnchor::MiddleCenter,
                                         Color(1.0f, 0.82f, 0.25f, 1.0f));
    Button& play = UiBuilder::MakeButton(root, "PlayButton", "PLAY", UiRectSpec::Centered({0.5f, 0.32f}, {520, 150}));
    BindClick(play, *screen, "TombolPlay");
    screen->balanceLabel = &balance;
    // Both sub-screens are added after the title and the play button, so they cover these when
    // shown.
    AddRouteScreen(root, *screen);
    AddPlayModes(root, *screen);
    // The result reports the save alone. A route screen that could not be added is logged but does
    // not turn it false.
    return context.assets.SaveScene(scene);
}

}  // namespace ic::author
