/*
 * Checks that ButtonManager passes button presses on to the lamps and horn of the current vehicle,
 * and tints its images to match the lamps. MakeVehicle and MakePanel build the two sides, and
 * Invoke presses a button by its method name. The vehicle is handed over through InitPlayer or the
 * Player field, or found by its "Player" tag during a step. Presses act at once, but the tint is
 * refreshed only when a frame runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "driving/ButtonManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiImage.h"
#include "support/HeadlessGame.h"
#include "vehicle/VehicleLamp.h"

namespace ic::test {
namespace {

// The lamp is null when the vehicle was built without one.
struct Vehicle {
    SceneObject* root;
    VehicleLamp* lamp;
    AudioSource* source;
};

Vehicle MakeVehicle(const std::string& name, bool withLamp = true) {
    Vehicle v{SceneObject::Create(name), nullptr, nullptr};
    v.source = v.root->AddComponent<AudioSource>();
    // Keeps the source silent at the start, so that any voice found later comes from the horn.
    v.source->playOnAwake = false;
    if (withLamp) {
        v.lamp = v.root->AddComponent<VehicleLamp>();
        v.lamp->audioSource = v.source;
        // 80000 samples at 8000 Hz last ten seconds, so the horn is still sounding when a test
        // counts its voices.
        v.lamp->hornClip = AudioClip::FromFloat("horn", 8000, 1, std::vector<float>(80000, 0.25f));
    }
    return v;
}

struct Panel {
    ButtonManager* manager;
    UiImage *lamp, *left, *right, *hazard, *highBeam;
};

// The image becomes a child of the parent, which so far has nothing to do with the manager;
// MakePanel assigns the fields itself.
UiImage* AddImage(SceneObject& parent, const char* name) {
    return SceneObject::Create(name, &parent.transform())->AddComponent<UiImage>();
}

Panel MakePanel() {
    SceneObject* object = SceneObject::Create("Buttons");
    Panel p{object->AddComponent<ButtonManager>(),  AddImage(*object, "Lampu"),  AddImage(*object, "Left"),
            AddImage(*object, "Right"),             AddImage(*object, "Hazard"), AddImage(*object, "HighBeam")};
    p.manager->imgLampu = p.lamp;
    p.manager->imgSignalLeft = p.left;
    p.manager->imgSignalRight = p.right;
    p.manager->imgHazard = p.hazard;
    p.manager->imgHighBeam = p.highBeam;
    return p;
}

// Goes through the lookup by name that bound buttons use, and returns false when the name is
// unknown.
bool Invoke(ButtonManager& manager, const std::string& method) { return manager.InvokeUiAction(method, {}); }

// Pairs a method name with a check of the vehicle state that its press should leave behind.
struct Forward {
    const char* method;
    std::function<bool(const Vehicle&)> happened;
};

// Lets GoogleTest print the method name for a failing parameter instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Forward& f) { return out << f.method; }

// Each bound method, pressed once on a vehicle at rest; the release methods
// follow their press so that they have something to undo.
const Forward kForwards[] = {
    {"TombolLampu", [](const Vehicle& v) { return v.lamp->isLampOn; }},
    {"TombolHighBeamDown", [](const Vehicle& v) { return v.lamp->isHighBeam; }},
    {"TombolHighBeamUp", [](const Vehicle& v) { return !v.lamp->isHighBeam; }},
    {"TombolSignalLeft", [](const Vehicle& v) { return v.lamp->isKiri; }},
    {"TombolSignalRight", [](const Vehicle& v) { return v.lamp->isKanan; }},
    {"TombolHazard", [](const Vehicle& v) { return v.lamp->isHazard; }},
    {"TombolBel", [](const Vehicle& v) { return v.source->voices().size() == 1; }},
    {"TombolMundur", [](const Vehicle& v) { return v.lamp->isReversing; }},
    {"TombolMundurOff", [](const Vehicle& v) { return !v.lamp->isReversing; }},
    {"TombolRem", [](const Vehicle& v) { return v.lamp->isBraking; }},
    {"TombolRemOff", [](const Vehicle& v) { return !v.lamp->isBraking; }},
};

// Names the press that a release method has to undo, or returns null for methods that work on
// their own.
const char* PressBefore(const std::string& method) {
    if (method == "TombolHighBeamUp") return "TombolHighBeamDown";
    if (method == "TombolMundurOff") return "TombolMundur";
    if (method == "TombolRemOff") return "TombolRem";
    return nullptr;
}

class ButtonForwarding : public ::testing::TestWithParam<Forward> {};

TEST_P(ButtonForwarding, ReachesTheVehicleLamps) {
    const Forward& f = GetParam();
    HeadlessGame game;
    Vehicle car = MakeVehicle("Car");
    Panel panel = MakePanel();
    panel.manager->InitPlayer(car.root);
    if (const char* press = PressBefore(f.method)) {
        ASSERT_TRUE(Invoke(*panel.manager, press));
        // A release check such as "not braking" also holds on a vehicle at rest. Proving it false
        // after the press makes sure that the release itself brought the change.
        ASSERT_FALSE(f.happened(car)) << "the press alone already looks like " << f.method;
    }
    ASSERT_TRUE(Invoke(*panel.manager, f.method));
    EXPECT_TRUE(f.happened(car));
}

// Test names allow only letters, digits and underscores and must be unique, which the method names
// satisfy.
INSTANTIATE_TEST_SUITE_P(Methods, ButtonForwarding, ::testing::ValuesIn(kForwards),
                         [](const auto& p) { return std::string(p.param.method); });

TEST(ButtonManager, TintsEachLampButtonByItsLamp) {
    HeadlessGame game;
    Vehicle car = MakeVehicle("Car");
    Panel panel = MakePanel();
    // Sets the field directly rather than through InitPlayer, so this also covers a player
    // assigned from outside.
    panel.manager->Player = car.root;
    game.Step();
    const Color on = panel.manager->colorOn;
    const Color off = panel.manager->colorOff;
    EXPECT_EQ(on, Color(1.0f, 0.5f, 0.0f, 1.0f));
    for (UiImage* image : {panel.lamp, panel.left, panel.right, panel.hazard, panel.highBeam}) {
        EXPECT_EQ(image->color, off) << image->sceneObject().name();
    }

    // The lamp is switched directly, without the buttons, which shows that the tint follows the
    // state of the lamp and not the presses.
    car.lamp->TombolLampu();
    car.lamp->TombolSignalLeft();
    car.lamp->SetHighBeam(true);
    game.Step();
    EXPECT_EQ(panel.lamp->color, on);
    EXPECT_EQ(panel.left->color, on);
    EXPECT_EQ(panel.right->color, off);
    EXPECT_EQ(panel.hazard->color, off);
    EXPECT_EQ(panel.highBeam->color, on);

    // Hazard lights and turn signals exclude each other: switching on the hazard clears the left
    // signal, and the right signal below clears the hazard.
    car.lamp->TombolHazard();
    car.lamp->SetHighBeam(false);
    game.Step();
    EXPECT_EQ(panel.left->color, off);
    EXPECT_EQ(panel.hazard->color, on);
    EXPECT_EQ(panel.highBeam->color, off);
    car.lamp->TombolSignalRight();
    game.Step();
    EXPECT_EQ(panel.right->color, on);
    EXPECT_EQ(panel.hazard->color, off);
}

TEST(ButtonManager, WithoutALampComponentButtonsDoNothingAndKeepTheirColour) {
    HeadlessGame game;
    Vehicle car = MakeVehicle("Car", false);
    // The tag lets the manager find this vehicle by itself during the step.
    car.root->SetTag("Player");
    Panel panel = MakePanel();
    const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    panel.lamp->color = grey;
    game.Step();
    EXPECT_EQ(panel.manager->Player.get(), car.root);
    // The calls still return true because the methods exist; there is just no lamp for them to act
    // on.
    for (const Forward& f : kForwards) EXPECT_TRUE(Invoke(*panel.manager, f.method)) << f.method;
    game.Step();
    EXPECT_EQ(panel.lamp->color, grey);
    EXPECT_TRUE(car.source->voices().empty());
}

TEST(ButtonManager, APlayerHandedOverWinsOverTheTaggedOne) {
    HeadlessGame game;
    Vehicle tagged = MakeVehicle("Tagged");
    tagged.root->SetTag("Player");
    Vehicle spawned = MakeVehicle("Spawned");
    Panel panel = MakePanel();
    // Assigned before the first step, so the manager already has a player and must not replace it
    // with the tagged one.
    panel.manager->Player = spawned.root;
    game.Step();
    Invoke(*panel.manager, "TombolLampu");
    EXPECT_TRUE(spawned.lamp->isLampOn);
    EXPECT_FALSE(tagged.lamp->isLampOn);
}

TEST(ButtonManager, FindsTheTaggedVehicleAndIgnoresAMissingOne) {
    HeadlessGame game;
    Vehicle car = MakeVehicle("Car");
    car.root->SetTag("Player");
    Panel panel = MakePanel();
    game.Step();
    // A null player must leave the vehicle found by tag in place, so the hazard press still
    // reaches it.
    panel.manager->InitPlayer(nullptr);
    Invoke(*panel.manager, "TombolHazard");
    EXPECT_TRUE(car.lamp->isHazard);

    Vehicle next = MakeVehicle("Next");
    panel.manager->InitPlayer(next.root);
    Invoke(*panel.manager, "TombolSignalLeft");
    EXPECT_TRUE(next.lamp->isKiri);
    // After the change of vehicle the signal went only to the new one, and the old one keeps its
    // hazard lights as they were.
    EXPECT_TRUE(car.lamp->isHazard);
}

TEST(ButtonManager, UnknownMethodsAreRefused) {
    HeadlessGame game;
    Panel panel = MakePanel();
    // False comes back even with no vehicle present, so the refusal depends on the name alone.
    EXPECT_FALSE(Invoke(*panel.manager, "TombolTurbo"));
}

}  // namespace
}  // namespace ic::test
