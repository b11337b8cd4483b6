/*
 * Holds the figures for the player vehicles, one function each, and hands them out as a single
 * list built on first use. Each function fills a recipe for driving and a body shape for drawing,
 * and what it leaves alone keeps the struct's default. The two halves repeat some measures, such
 * as length, width, wheelbase and wheel radius, and nothing here checks them against each other,
 * so a change to one must be carried to the other by hand.
 */
#include "tools/vehicles/VehicleDesigns.h"

namespace ic::author {
namespace {

// Windows of equal length with a pillar between each, from `front` back to `rear`.
std::vector<glm::vec2> WindowRow(float front, float rear, int count, float pillar) {
    std::vector<glm::vec2> row;
    // The distance from one window's front to the next. Adding one pillar to the span makes up for
    // the last window having none behind it: the bus's 5.9 to -5.3 with 8 windows and 0.14 gives
    // 11.34 / 8 = 1.4175, so each pane is 1.2775 long and the last ends exactly at -5.3.
    const float each = (front - rear + pillar) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float from = front - each * static_cast<float>(i);
        row.push_back({from, from - each + pillar});
    }
    return row;
}

// The size is width, height, length. Ground clearance and the engine figures are not set here, so
// each design assigns them afterwards or takes the recipe's defaults.
VehicleRecipe Recipe(const char* name, glm::vec3 size, float mass, float wheelbase, float track, float radius) {
    VehicleRecipe r;
    r.name = name;
    r.bodySize = size;
    r.mass = mass;
    r.wheelbase = wheelbase;
    r.track = track;
    r.wheelRadius = radius;
    return r;
}

VehicleDesign Hatchback() {
    VehicleDesign d;
    d.id = "Hatchback";
    d.displayName = "Kancil City";
    d.recipe = Recipe("Hatchback", {1.74f, 1.2f, 3.95f}, 1100, 2.46f, 1.5f, 0.3f);
    // Clearance plus the body's height, 0.26 + 1.2 = 1.46, meets the top of the roof line. The
    // model uses that sum as the height of the side-view texture, so the two should move together.
    d.recipe.groundClearance = 0.26f;
    d.recipe.centerOfMassHeight = 0.52f;
    d.recipe.wheelMass = 15;
    d.recipe.drive = VehicleRecipe::Drive::Front;
    d.recipe.peakTorque = 132;
    d.recipe.peakTorqueRpm = 4200;
    d.recipe.redLineRpm = 6800;
    d.recipe.gearRatios = {3.6f, 2.1f, 1.4f, 1.05f, 0.85f};
    d.recipe.finalDrive = 4.1f;
    d.recipe.maxSteerAngle = 36;
    BodyShape& b = d.body;
    b.length = 3.95f;
    b.width = 1.74f;
    b.sill = 0.28f;
    // Both lines start at the nose, 3.95 / 2 = 1.975, and end at the tail. Up to z = 1.2 they
    // share the same points, which leaves no glasshouse above the bonnet; behind that the roof
    // climbs the windscreen while the waist stays low.
    b.roofLine = {{1.975f, 0.6f}, {1.86f, 0.78f}, {1.2f, 0.92f}, {0.22f, 1.44f}, {-1.42f, 1.46f},
                  {-1.78f, 1.3f}, {-1.93f, 0.96f}, {-1.975f, 0.9f}};
    b.waistLine = {{1.975f, 0.6f}, {1.86f, 0.78f}, {1.2f, 0.92f}, {-1.78f, 0.99f}, {-1.975f, 0.9f}};
    // Each pane lies within a sloping stretch of the roof line: the screen's 1.16 to 0.28 sits
    // inside the rise from 1.2 to 0.22, leaving a painted edge at both ends.
    b.topGlass = {{1.16f, 0.28f}, {-1.47f, -1.82f}};
    b.sideGlass = {{1.12f, 0.04f}, {-0.05f, -0.98f}, {-1.06f, -1.4f}};
    // The arches sit at half the wheelbase, 2.46 / 2 = 1.23, with the recipe's wheel radius. The
    // front axle must come first, because the trim and the lamps take it from the front of this
    // list.
    b.wheels = {{1.23f, 0.3f}, {-1.23f, 0.3f}};
    d.paint = Color(0.86f, 0.12f, 0.1f, 1);
    d.wheelWidth = 0.19f;
    d.mods = {"Bumper", "Spoiler", "SideSkirt"};
    d.spoilerZ = -1.46f;
    d.driverEye = {0.36f, 1.26f, -0.15f};
    d.viewDistance = 8.5f;
    d.viewHeight = 3.2f;
    return d;
}

VehicleDesign Sedan() {
    VehicleDesign d;
    d.id = "Sedan";
    d.displayName = "Sentosa Saloon";
    // Drive, torque and gearing are not assigned for this one, so the recipe's defaults apply.
    d.recipe = Recipe("Sedan", {1.82f, 1.16f, 4.7f}, 1400, 2.8f, 1.56f, 0.33f);
    d.recipe.groundClearance = 0.28f;
    BodyShape& b = d.body;
    b.length = 4.7f;
    b.width = 1.82f;
    b.sill = 0.3f;
    // Behind the rear window the line runs on at 1.06 to 1.04, just above the waist, and forms the
    // boot lid.
    b.roofLine = {{2.35f, 0.66f}, {2.2f, 0.84f}, {1.15f, 0.98f}, {0.18f, 1.42f}, {-0.88f, 1.44f},
                  {-1.62f, 1.06f}, {-2.22f, 1.04f}, {-2.35f, 0.9f}};
    b.waistLine = {{2.35f, 0.66f}, {2.2f, 0.84f}, {1.15f, 0.98f}, {-1.62f, 1.04f}, {-2.22f, 1.03f},
                   {-2.35f, 0.9f}};
    b.topGlass = {{1.1f, 0.24f}, {-0.94f, -1.56f}};
    b.sideGlass = {{1.06f, 0.0f}, {-0.1f, -0.94f}, {-1.02f, -1.3f}};
    b.wheels = {{1.4f, 0.33f}, {-1.4f, 0.33f}};
    d.paint = Color(0.1f, 0.2f, 0.52f, 1);
    d.mods = {"Bumper", "Spoiler", "SideSkirt"};
    // Close to the end of the boot lid at -2.22; the hatchback's value lies near the end of its
    // roof instead.
    d.spoilerZ = -2.24f;
    d.driverEye = {0.38f, 1.24f, -0.2f};
    return d;
}

VehicleDesign Suv() {
    VehicleDesign d;
    d.id = "Suv";
    d.displayName = "Rimba Explorer";
    d.recipe = Recipe("Suv", {1.9f, 1.35f, 4.6f}, 1900, 2.75f, 1.62f, 0.38f);
    d.recipe.groundClearance = 0.42f;
    d.recipe.centerOfMassHeight = 0.72f;
    d.recipe.wheelMass = 25;
    d.recipe.suspensionDistance = 0.26f;
    d.recipe.drive = VehicleRecipe::Drive::All;
    d.recipe.peakTorque = 300;
    d.recipe.peakTorqueRpm = 3200;
    d.recipe.redLineRpm = 5800;
    d.recipe.gearRatios = {3.8f, 2.2f, 1.45f, 1.0f, 0.78f};
    d.recipe.finalDrive = 3.9f;
    d.recipe.maxSteerAngle = 36;
    BodyShape& b = d.body;
    b.length = 4.6f;
    b.width = 1.9f;
    b.sill = 0.46f;
    b.roofLine = {{2.3f, 0.92f}, {2.16f, 1.06f}, {1.3f, 1.18f}, {0.46f, 1.74f}, {-1.98f, 1.77f},
                  {-2.2f, 1.62f}, {-2.28f, 1.22f}, {-2.3f, 1.15f}};
    b.waistLine = {{2.3f, 0.92f}, {2.16f, 1.06f}, {1.3f, 1.18f}, {-2.2f, 1.24f}, {-2.3f, 1.15f}};
    b.topGlass = {{1.25f, 0.52f}, {-2.02f, -2.26f}};
    b.sideGlass = {{1.2f, 0.18f}, {0.08f, -0.9f}, {-1.0f, -1.95f}};
    b.roofShare = 0.86f;
    b.wheels = {{1.375f, 0.38f}, {-1.375f, 0.38f}};
    b.archClearance = 0.08f;
    d.paint = Color(0.16f, 0.34f, 0.22f, 1);
    d.wheelWidth = 0.25f;
    // There is no spoiler among these groups, so spoilerZ keeps its default.
    d.mods = {"Bumper", "RoofRack", "SideSkirt"};
    d.driverEye = {0.4f, 1.52f, -0.05f};
    d.viewDistance = 10;
    d.viewHeight = 3.8f;
    return d;
}

VehicleDesign Pickup() {
    VehicleDesign d;
    d.id = "Pickup";
    d.displayName = "Tani Double Cab";
    d.recipe = Recipe("Pickup", {1.9f, 1.35f, 5.3f}, 2000, 3.2f, 1.62f, 0.38f);
    d.recipe.groundClearance = 0.48f;
    d.recipe.centerOfMassHeight = 0.75f;
    d.recipe.wheelMass = 25;
    d.recipe.suspensionDistance = 0.26f;
    d.recipe.peakTorque = 350;
    d.recipe.brakeStrength = 0.9f;
    d.recipe.peakTorqueRpm = 2600;
    d.recipe.redLineRpm = 4800;
    d.recipe.idleRpm = 750;
    d.recipe.gearRatios = {4.0f, 2.3f, 1.5f, 1.0f, 0.75f};
    d.recipe.finalDrive = 3.7f;
    d.recipe.maxSteerAngle = 38;
    BodyShape& b = d.body;
    b.length = 5.3f;
    b.width = 1.9f;
    b.sill = 0.5f;
    // The cab's back falls from 1.84 to 0.96 within 0.07 of length, and the level stretch from
    // -0.77 to the tail is the bed's floor.
    b.roofLine = {{2.65f, 1.0f}, {2.5f, 1.1f}, {1.35f, 1.2f}, {0.62f, 1.82f}, {-0.7f, 1.84f},
                  {-0.74f, 1.3f}, {-0.77f, 0.96f}, {-2.65f, 0.96f}};
    b.waistLine = {{2.65f, 1.0f}, {2.5f, 1.1f}, {1.35f, 1.2f}, {-0.74f, 1.26f}, {-0.77f, 0.96f},
                   {-2.65f, 0.96f}};
    // The rear window is almost upright, so a tiny range in z covers a tall pane: on a straight
    // line from 1.84 at -0.7 to 1.3 at -0.74, these 0.03 span about 0.4 in height.
    b.topGlass = {{1.3f, 0.66f}, {-0.705f, -0.735f}};
    b.sideGlass = {{1.25f, 0.02f}, {-0.06f, -0.66f}};
    b.roofShare = 0.88f;
    // Has to reach exactly to where the level floor begins: -2.65 + 1.88 = -0.77.
    b.bed = 1.88f;
    b.bedRail = 1.27f;
    b.wheels = {{1.6f, 0.38f}, {-1.6f, 0.38f}};
    b.archClearance = 0.09f;
    d.paint = Color(0.92f, 0.92f, 0.9f, 1);
    d.wheelWidth = 0.25f;
    d.mods = {"Bumper", "RoofRack", "RollBar"};
    d.driverEye = {0.42f, 1.58f, 0.15f};
    d.viewDistance = 11;
    d.viewHeight = 3.9f;
    return d;
}

VehicleDesign Van() {
    VehicleDesign d;
    d.id = "Van";
    d.displayName = "Niaga Panel Van";
    d.recipe = Recipe("Van", {2.0f, 1.95f, 5.2f}, 2400, 3.3f, 1.72f, 0.36f);
    d.recipe.groundClearance = 0.36f;
    d.recipe.centerOfMassHeight = 0.85f;
    d.recipe.wheelMass = 25;
    d.recipe.suspensionDistance = 0.24f;
    d.recipe.peakTorque = 320;
    d.recipe.brakeStrength = 0.85f;
    d.recipe.peakTorqueRpm = 2400;
    d.recipe.redLineRpm = 4600;
    d.recipe.idleRpm = 750;
    d.recipe.gearRatios = {4.2f, 2.4f, 1.5f, 1.0f, 0.78f};
    d.recipe.finalDrive = 3.9f;
    d.recipe.maxSteerAngle = 40;
    BodyShape& b = d.body;
    b.length = 5.2f;
    b.width = 2.0f;
    b.sill = 0.4f;
    b.roofLine = {{2.6f, 0.95f}, {2.46f, 1.08f}, {2.05f, 1.2f}, {1.2f, 2.22f}, {0.9f, 2.32f},
                  {-2.54f, 2.34f}, {-2.6f, 2.24f}};
    b.waistLine = {{2.6f, 0.95f}, {2.46f, 1.08f}, {2.05f, 1.2f}, {1.0f, 1.25f}, {-2.6f, 1.25f}};
    b.topGlass = {{2.0f, 1.28f}};
    // One window for the cab only; behind it the sides stay closed panels.
    b.sideGlass = {{1.95f, 0.52f}};
    b.rearFaceGlass = true;
    b.roofShare = 0.95f;
    b.endRounding = 0.25f;
    b.wheels = {{1.65f, 0.36f}, {-1.65f, 0.36f}};
    d.paint = Color(0.9f, 0.91f, 0.93f, 1);
    d.wheelWidth = 0.23f;
    d.mods = {"Bumper", "RoofRack"};
    d.driverEye = {0.45f, 1.72f, 0.75f};
    d.viewDistance = 11;
    d.viewHeight = 4.2f;
    return d;
}

VehicleDesign Bus() {
    VehicleDesign d;
    d.id = "Bus";
    d.displayName = "Metro City Bus";
    d.recipe = Recipe("Bus", {2.55f, 2.75f, 12.0f}, 11500, 6.0f, 2.1f, 0.5f);
    d.recipe.groundClearance = 0.32f;
    d.recipe.centerOfMassHeight = 1.1f;
    d.recipe.wheelMass = 60;
    d.recipe.suspensionDistance = 0.25f;
    d.recipe.suspensionFrequency = 1.3f;
    d.recipe.peakTorque = 900;
    d.recipe.brakeStrength = 0.55f;
    d.recipe.peakTorqueRpm = 1400;
    d.recipe.redLineRpm = 2500;
    d.recipe.idleRpm = 600;
    d.recipe.clutchRpm = 1300;
    d.recipe.gearRatios = {3.4f, 2.0f, 1.4f, 1.0f, 0.8f};
    d.recipe.reverseRatio = 3.4f;
    d.recipe.finalDrive = 5.2f;
    d.recipe.shiftTime = 0.4f;
    d.recipe.maxSteerAngle = 35;
    BodyShape& b = d.body;
    b.length = 12.0f;
    // The body reaches from 0.3 + 6 = 6.3 to 0.3 - 6 = -5.7, the ends of the lines below, while
    // the axles stay at 3 and -3. The front overhang is therefore 3.3 against 2.7 at the rear.
    b.middle = 0.3f;
    b.width = 2.55f;
    b.sill = 0.36f;
    b.roofLine = {{6.3f, 2.62f}, {6.2f, 2.98f}, {5.9f, 3.08f}, {-5.6f, 3.08f}, {-5.7f, 2.9f}};
    b.waistLine = {{6.3f, 0.95f}, {5.6f, 1.1f}, {-5.7f, 1.1f}};
    b.topGlass = {{6.3f, 6.1f}};
    b.sideGlass = WindowRow(5.9f, -5.3f, 8, 0.14f);
    // Beyond the glass, this flag makes the trim builder treat the vehicle as a bus, with mirrors
    // on long arms, doors, a destination sign and a skirt.
    b.frontFaceGlass = true;
    b.rearFaceGlass = true;
    b.roofShare = 0.96f;
    b.glassTop = 0.8f;
    b.endRounding = 0.3f;
    b.wheels = {{3.0f, 0.5f}, {-3.0f, 0.5f}};
    b.archClearance = 0.07f;
    d.paint = Color(0.95f, 0.72f, 0.1f, 1);
    d.wheelWidth = 0.3f;
    d.mods = {"Bumper", "RoofUnit"};
    d.driverEye = {0.65f, 2.05f, 5.3f};
    d.viewDistance = 17;
    d.viewHeight = 5.5f;
    return d;
}

}  // namespace

const std::vector<VehicleDesign>& VehicleDesigns() {
    // Built once, on the first call, and shared by all callers afterwards. The order carries
    // meaning as the vehicles' numbering, so putting a new one in the middle would renumber those
    // after it.
    static const std::vector<VehicleDesign> designs{Hatchback(), Sedan(), Suv(), Pickup(), Van(), Bus()};
    return designs;
}

}  // namespace ic::author
