/*
 * Assembles a small scene with a camera, a sun, a few meshes and a panel of widgets, then saves
 * it. One WidgetShowcase component ties it together: it is given the sun's light and the labels,
 * and the button, slider and toggle are bound to its methods by name. The component must therefore
 * exist before the panel is filled. Saving comes last, so that everything added is part of the
 * scene, and its result is what Build returns.
 */
#include "tools/scenes/ShowcaseScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"
#include "tools/scenes/SceneBasics.h"
#include "ui/SoundManager.h"
#include "ui/WidgetShowcase.h"

namespace ic::author {

bool ShowcaseScene::Build(AuthoringContext& context) {
    Scene& scene = context.engine.Scenes().NewScene("Showcase", Scene::Kind::Staged);
    AddMainCamera({0.0f, 3.5f, -9.0f}, {15.0f, 0.0f, 0.0f});
    // Fog starts on here, which the toggle and its label below repeat.
    SceneObject* sun = AddSun({45.0f, -35.0f, 0.0f}, true);
    AddEventSystem();
    SceneObject* stage = AddGroup("Stage");
    AddVisual(stage->transform(), "Floor", "Meshes/Ground", "Materials/Ground", {0.0f, 0.0f, 0.0f}, {0.02f, 1.0f, 0.02f});
    // Scale 2 at height 1 stands a unit-sized mesh on the floor: 1 - 2 / 2 = 0.
    AddVisual(stage->transform(), "Cube", "Meshes/Cube", "Materials/CarPaint", {-1.8f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    AddVisual(stage->transform(), "Ball", "Meshes/Sphere", "Materials/Building", {1.8f, 1.0f, 0.5f}, {2.0f, 2.0f, 2.0f});
    AddVisual(stage->transform(), "Board", "Meshes/Cube", "ads", {0.0f, 2.0f, 6.0f}, {6.0f, 3.0f, 0.2f});

    SceneObject* holder = AddGroup("Showcase");
    auto* source = holder->AddComponent<AudioSource>();
    source->playOnAwake = false;
    holder->AddComponent<SoundManager>()->clickClip = AudioClipAsset("Sounds/Click");
    auto* showcase = holder->AddComponent<WidgetShowcase>();
    // AddSun returns the object, not the light, so the component is fetched from it.
    showcase->sun = sun->GetComponent<Light>();

    Canvas& canvas = UiBuilder::MakeCanvas("ShowcaseCanvas");
    // The rows inside are placed by hand from the top. The lowest starts 400 down and is 60 high,
    // so it ends at 460 of the panel's 520; a further row needs a taller panel.
    UiImage& panel = UiBuilder::MakePanel(canvas.transform(), "Panel", Color(0.05f, 0.08f, 0.15f, 0.85f),
                                          UiRectSpec::At({0.0f, 1.0f}, {620, 520}, {30, -30}));
    Transform& inside = panel.transform();
    UiBuilder::MakeLabel(inside, "Title", "<b>Widgets</b>", 52, UiRectSpec::At({0.5f, 1.0f}, {560, 80}, {0, -20}));
    showcase->clicksLabel = &UiBuilder::MakeLabel(inside, "Clicks", "Clicks: 0", 40,
                                                  UiRectSpec::At({0.0f, 1.0f}, {300, 70}, {30, -120}), TextAnchor::MiddleLeft);
    // The method names in these bindings must match WidgetShowcase exactly, since they are stored
    // as text.
    BindClick(UiBuilder::MakeButton(inside, "ClickButton", "Click me", UiRectSpec::At({1.0f, 1.0f}, {240, 80}, {-30, -115})),
              *showcase, "TombolClick");
    showcase->sunLabel = &UiBuilder::MakeLabel(inside, "SunValue", "Sun: 1.1", 40,
                                               UiRectSpec::At({0.0f, 1.0f}, {300, 70}, {30, -230}), TextAnchor::MiddleLeft);
    // The start value 1.1 repeats the intensity set in AddSun and the text of the label above;
    // change all three together.
    Slider& strength = UiBuilder::MakeSlider(inside, "SunSlider", UiRectSpec::At({0.0f, 1.0f}, {560, 50}, {30, -310}), 0.0f,
                                             2.0f, 1.1f);
    BindValue(strength.onValueChanged, *showcase, "SetSunIntensity");
    Toggle& fog = UiBuilder::MakeToggle(inside, "FogToggle", "Fog", UiRectSpec::At({0.0f, 1.0f}, {300, 60}, {30, -400}), true);
    BindValue(fog.onValueChanged, *showcase, "SetFog");
    showcase->fogLabel = &UiBuilder::MakeLabel(inside, "FogValue", "Fog: on", 40,
                                               UiRectSpec::At({1.0f, 1.0f}, {240, 60}, {-30, -400}), TextAnchor::MiddleRight);
    return context.assets.SaveScene(scene);
}

}  // namespace ic::author
