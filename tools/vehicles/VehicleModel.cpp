/*
 * Assembles a vehicle's scene objects from its design. Shapes are first gathered in mesh builders,
 * then each builder becomes a child object with a mesh and a material, placed relative to a root
 * that stands on the ground under the middle of the wheelbase. Positions derive from the body's
 * outline, the driver's eye or the recipe's wheel figures, so parts follow when a design changes.
 * Left is -X throughout, and lamps, wheels and doors all rely on it. Dark fittings share one white
 * material and carry their colours in their vertices.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tools/vehicles/MeshBuilder.h"
#include "tools/vehicles/VehicleDesigns.h"
#include "tools/vehicles/VehicleMods.h"
#include "tools/vehicles/WheelMeshes.h"
#include "vehicle/LampIndicator.h"
#include "vehicle/VehicleLamp.h"

namespace ic::author {
namespace {

constexpr Color kPlastic{0.1f, 0.1f, 0.11f, 1};
constexpr Color kChrome{0.7f, 0.72f, 0.74f, 1};
constexpr Color kInterior{0.16f, 0.15f, 0.15f, 1};
constexpr Color kSeat{0.24f, 0.22f, 0.21f, 1};

std::shared_ptr<Material> MakeMaterial(const std::string& name, const Color& colour, float smoothness,
                                       float metallic = 0) {
    auto material = Material::Create("Lit", name);
    material->SetColor(colour);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_Metallic", metallic);
    return material;
}

SceneObject* AddMesh(Transform& parent, const std::string& name, const MeshBuilder& mesh,
                     std::shared_ptr<Material> material, const glm::vec3& at = glm::vec3(0)) {
    SceneObject* object = SceneObject::Create(name, &parent);
    // The layer is taken from the parent as it is now, so a parent's layer has to be set before
    // its meshes are added.
    object->SetLayer(parent.sceneObject().layer());
    object->transform().SetLocalPosition(at);
    // Build makes a fresh mesh at each call, so one builder can serve several objects without them
    // sharing a mesh.
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh.Build(name));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

SceneObject* AddAnchor(Transform& parent, const std::string& name, const glm::vec3& at) {
    SceneObject* object = SceneObject::Create(name, &parent);
    object->transform().SetLocalPosition(at);
    return object;
}

// Where the ends of the body carry their lamps: a little inside each corner,
// on the face itself.
struct EndFace {
    float z, halfWidth, lampY;
};

EndFace FaceAt(const BodyShape& b, bool front) {
    const float z = front ? b.front() : b.rear();
    const float waist = b.WaistAt(z);
    // The lamps' height is a share of the way from the sill to the waist at that end. For the
    // hatchback's nose, with a sill of 0.28 and a waist of 0.6, it is 0.28 + 0.32 * 0.72, about
    // 0.51.
    return {z, b.HalfWidthAt(z) * 0.93f, b.sill + (waist - b.sill) * (front ? 0.72f : 0.78f)};
}

void AddLamp(Transform& model, const VehicleDesign& d, const std::string& name, LampType type, const Color& lens,
             const MeshBuilder& mesh) {
    // Each lamp gets a material of its own, named after lamp and vehicle, so changing one lamp's
    // material leaves the others alone.
    SceneObject* lamp = AddMesh(model, name, mesh, MakeMaterial(name + "_" + d.id, lens, 0.85f));
    auto* renderer = lamp->GetComponent<MeshRenderer>();
    renderer->shadowCastingMode = ShadowCastingMode::Off;
    auto* indicator = lamp->AddComponent<LampIndicator>();
    indicator->lampType = type;
    indicator->lampRenderer = renderer;
    // The glow colour is looked up by the object's name, so renaming a lamp affects more than the
    // hierarchy.
    indicator->emissionColor = VehicleLamp::BaseColorFor(name);
}

void AddLamps(Transform& model, const VehicleDesign& d) {
    const EndFace f = FaceAt(d.body, true), r = FaceAt(d.body, false);
    // Lamps scale with the body's width within limits: the hatchback's 1.74 gives about 0.23, and
    // a body wider than about 2.6 stays at 0.34.
    const float big = std::clamp(d.body.width * 0.13f, 0.2f, 0.34f);
    // One mesh per lamp function holds both sides, except the signals, which are split into left
    // and right so that each can blink alone.
    MeshBuilder head, tail, reverse, left, right;
    constexpr Color kWhite{1, 1, 1, 1};
    for (float side : {-1.0f, 1.0f}) {
        head.Box({side * (f.halfWidth - big * 0.75f), f.lampY, f.z + 0.01f}, {big, big * 0.42f, 0.06f}, kWhite);
        tail.Box({side * (r.halfWidth - big * 0.45f), r.lampY, r.z - 0.01f}, {big * 0.8f, big * 0.6f, 0.06f}, kWhite);
        // Sits just inboard of the tail lamp: that one ends 0.85 of `big` in from the edge, and
        // this one starts at 0.875.
        reverse.Box({side * (r.halfWidth - big * 1.1f), r.lampY - big * 0.12f, r.z - 0.01f}, {big * 0.45f, big * 0.3f, 0.05f},
                    kWhite);
        MeshBuilder& signal = side < 0 ? left : right;
        // Set back and pushed outwards, so that it wraps the corner and shows from the side as
        // well.
        signal.Box({side * (f.halfWidth - 0.04f), f.lampY - big * 0.05f, f.z - 0.02f}, {0.12f, big * 0.3f, 0.1f}, kWhite);
        // Rests right above the tail lamp, whose top is 0.3 of `big` over the lamp height, while
        // this box starts at 0.31.
        signal.Box({side * (r.halfWidth - big * 0.45f), r.lampY + big * 0.42f, r.z - 0.01f}, {big * 0.8f, big * 0.22f, 0.05f},
                   kWhite);
        // The repeater on the wing, seen from the side.
        const float wing = d.body.wheels.front().x + d.body.wheels.front().y + 0.2f;
        // The repeater needs a point clear of the arch: axle position plus wheel radius plus 0.2,
        // or 1.23 + 0.3 + 0.2 = 1.73 on the hatchback.
        signal.Box({side * d.body.HalfWidthAt(wing), d.body.WaistAt(wing) - 0.12f, wing}, {0.03f, 0.04f, 0.1f}, kWhite);
    }
    AddLamp(model, d, "HeadLamp", LampType::Head, Color(0.86f, 0.88f, 0.9f, 1), head);
    AddLamp(model, d, "RearLamp", LampType::Tail, Color(0.45f, 0.03f, 0.03f, 1), tail);
    AddLamp(model, d, "ReverseLamp", LampType::Reverse, Color(0.8f, 0.8f, 0.82f, 1), reverse);
    AddLamp(model, d, "TurnSignalLeft", LampType::TurnLeft, Color(0.85f, 0.45f, 0.05f, 1), left);
    AddLamp(model, d, "TurnSignalRight", LampType::TurnRight, Color(0.85f, 0.45f, 0.05f, 1), right);
}

// A city bus's doors on the kerb side, its destination sign and a dark skirt.
void BuildBusDetails(const VehicleDesign& d, MeshBuilder& m) {
    const BodyShape& b = d.body;
    const Color door{0.06f, 0.08f, 0.1f, 1}, frame{0.2f, 0.2f, 0.21f, 1}, sign{0.95f, 0.62f, 0.1f, 1};
    // They drive on the left here: the doors open onto the left-hand kerb.
    const float x = -(b.width / 2 + 0.012f);
    const float front = b.wheels.front().x;
    // The first door lies between the front axle and the nose, the second between the axles; at
    // 1.2 wide, both keep clear of the wheel arches.
    for (float z : {front + 1.55f, -0.4f}) {
        m.Box({x, (b.sill + 2.55f) / 2, z}, {0.02f, 2.55f - b.sill, 1.2f}, frame);
        // The door is smaller than its frame and 0.01 further out, so the frame shows as a border
        // and the two faces never coincide.
        m.Box({x - 0.01f, (b.sill + 2.5f) / 2, z}, {0.02f, 2.45f - b.sill, 1.1f}, door);
    }
    const float top = b.RoofAt(b.front());
    m.Box({0, top - 0.2f, b.front() + 0.01f}, {b.width * 0.7f, 0.22f, 0.04f}, Color(0.05f, 0.05f, 0.05f, 1));
    // The lit panel's face stands 0.01 in front of the dark board, otherwise the two would flicker
    // against each other.
    m.Box({0, top - 0.2f, b.front() + 0.03f}, {b.width * 0.45f, 0.1f, 0.02f}, sign);
    for (float side : {-1.0f, 1.0f}) {
        m.Box({side * (b.width / 2 + 0.007f), b.sill + 0.12f, b.middle}, {0.02f, 0.24f, b.length - 0.3f}, frame);
    }
}

// Grille, plates, wing mirrors and the small black parts.
void BuildTrim(const VehicleDesign& d, MeshBuilder& m) {
    const BodyShape& b = d.body;
    const EndFace f = FaceAt(b, true), r = FaceAt(b, false);
    const bool bus = b.frontFaceGlass;
    // The grille fills a band below the waist at the nose. On the hatchback it runs from 0.28 +
    // 0.32 * 0.36, about 0.395, up to 0.6 - 0.04 = 0.56.
    const float grilleTop = bus ? b.sill + 0.55f : b.WaistAt(f.z) - 0.04f;
    const float grilleLow = b.sill + (b.WaistAt(f.z) - b.sill) * 0.36f;
    m.Box({0, (grilleTop + grilleLow) / 2, f.z + 0.005f}, {f.halfWidth * (bus ? 1.2f : 0.9f), grilleTop - grilleLow, 0.04f},
          kPlastic);
    m.Box({0, (grilleTop + grilleLow) / 2, f.z + 0.02f}, {f.halfWidth * 0.5f, 0.03f, 0.04f}, kChrome);
    const Color plate{0.95f, 0.95f, 0.92f, 1};
    // On the bumper's face (the bumper stands 0.14 proud).
    const float bumperMiddle = (std::max(d.recipe.groundClearance - 0.04f, 0.12f) + grilleLow) / 2;
    m.Box({0, bumperMiddle, f.z + 0.155f}, {0.52f, 0.12f, 0.02f}, plate);
    m.Box({0, r.lampY - 0.05f, r.z - 0.025f}, {0.52f, 0.12f, 0.02f}, plate);
    // Wing mirrors at the front of the side glass, on short arms from the door.
    const float mirrorZ = b.sideGlass.empty() ? f.z - 0.8f : b.sideGlass.front().x - 0.1f;
    const float mirrorY = b.WaistAt(mirrorZ) + (bus ? 0.9f : 0.1f);
    const float door = b.HalfWidthAt(mirrorZ);
    for (float side : {-1.0f, 1.0f}) {
        if (bus) {
            // On arms reaching out and forward, where the driver sees them through the screen.
            m.Box({side * (door + 0.3f), mirrorY, mirrorZ}, {0.1f, 0.34f, 0.09f}, kPlastic);
            m.Box({side * (door + 0.15f), mirrorY + 0.15f, mirrorZ}, {0.3f, 0.04f, 0.05f}, kPlastic);
        } else {
            m.Box({side * (door + 0.08f), mirrorY, mirrorZ}, {0.16f, 0.11f, 0.09f}, kPlastic);
        }
        // A dark sill strip below the doors.
        m.Box({side * b.width / 2, b.sill + 0.04f, (b.wheels.front().x + b.wheels.back().x) / 2},
              {0.02f, 0.08f, b.wheels.front().x - b.wheels.back().x - 2 * (b.wheels.front().y + b.archClearance)},
              kPlastic);
    }
    // The exhaust under the rear.
    m.Box({b.width * 0.3f, d.recipe.groundClearance + 0.04f, r.z - 0.05f}, {0.08f, 0.08f, 0.3f}, kChrome);
    // An open bed: a dark floor inside the rails.
    if (b.bed > 0) {
        // The floor is read from the roof line halfway along the bed, which for the pickup is z =
        // -1.71 and a height of 0.96. The panel lies 0.02 above it and stops 0.1 short of each
        // end.
        const float floor = b.RoofAt(b.rear() + b.bed / 2);
        m.Box({0, floor + 0.02f, b.rear() + b.bed / 2}, {b.width * 0.84f, 0.02f, b.bed - 0.2f},
              Color(0.07f, 0.07f, 0.07f, 1));
    }
    if (bus) BuildBusDetails(d, m);
}

void BuildCabin(const VehicleDesign& d, MeshBuilder& dash) {
    const glm::vec3 eye = d.driverEye;
    const BodyShape& b = d.body;
    const float floor = b.sill + 0.1f;
    // The dashboard fills the cabin up to the screen's foot, so nothing under the bonnet shows from the seat.
    const float screen = b.topGlass.empty() ? b.front() : std::min(b.topGlass.front().x, b.front() - 0.05f);
    const float back = eye.z + 0.5f;
    const float cowl = b.WaistAt(screen) + 0.01f;
    // The higher of two limits wins. In the hatchback it is the waist at the screen, about 0.93
    // against 0.90 from the eye; in the bus the eye decides, with 2.05 - 0.36 = 1.69.
    const float top = std::max(cowl, eye.y - 0.36f);
    dash.Box({0, (floor + top) / 2, (back + screen) / 2}, {b.HalfWidthAt(screen) * 1.9f, top - floor, screen - back},
             kInterior);
    for (float side : {-1.0f, 1.0f}) {
        // Only the distance from the middle counts here, so the passenger's seat mirrors the
        // driver's whichever side the driver is on.
        const float x = side * std::abs(eye.x);
        dash.Box({x, floor + 0.22f, eye.z - 0.1f}, {0.5f, 0.14f, 0.5f}, kSeat);
        dash.Box({x, eye.y - 0.3f, eye.z - 0.36f}, {0.5f, 0.62f, 0.12f}, kSeat);
    }
}

void BuildSteer(MeshBuilder& m) {
    constexpr int kParts = 10;
    constexpr float kRadius = 0.19f;
    // Ten short bars form the rim. Their centres are about 0.12 apart and each is 0.13 long, so
    // they overlap and leave no gaps. The same turn moves a bar round the circle and lays it along
    // it.
    for (int i = 0; i < kParts; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kParts;
        const glm::quat turn = glm::angleAxis(a, glm::vec3(0, 0, 1));
        m.Box(turn * glm::vec3(0, kRadius, 0), {0.13f, 0.035f, 0.035f}, kPlastic, turn);
    }
    m.Box({0, 0, 0}, {0.1f, 0.08f, 0.05f}, kPlastic);
    m.Box({0, -0.09f, 0}, {0.04f, 0.18f, 0.03f}, kPlastic);
}

void BuildDriver(const VehicleDesign& d, MeshBuilder& m) {
    const glm::vec3 eye = d.driverEye;
    const Color skin{0.72f, 0.52f, 0.38f, 1}, shirt{0.2f, 0.32f, 0.55f, 1}, hair{0.07f, 0.05f, 0.04f, 1};
    m.Box({eye.x, eye.y + 0.02f, eye.z - 0.06f}, {0.17f, 0.22f, 0.2f}, skin);
    m.Box({eye.x, eye.y + 0.12f, eye.z - 0.08f}, {0.18f, 0.06f, 0.21f}, hair);
    m.Box({eye.x, eye.y - 0.36f, eye.z - 0.14f}, {0.42f, 0.5f, 0.24f}, shirt);
    for (float side : {-1.0f, 1.0f}) {
        // The negative turn about X lifts the front ends of the arms towards the steering wheel.
        m.Box({eye.x + side * 0.18f, eye.y - 0.33f, eye.z + 0.12f}, {0.08f, 0.08f, 0.42f}, shirt,
              glm::angleAxis(glm::radians(-25.0f), glm::vec3(1, 0, 0)));
    }
}

void AddWheels(Transform& model, const VehicleDesign& d, const std::shared_ptr<Material>& rims,
               const std::shared_ptr<Material>& trim) {
    const VehicleRecipe& r = d.recipe;
    MeshBuilder wheel, calliper;
    BuildWheel(wheel, r.wheelRadius, d.wheelWidth);
    BuildCalliper(calliper, r.wheelRadius, d.wheelWidth);
    for (const char* corner : {"FL", "FR", "RL", "RR"}) {
        const float x = (corner[1] == 'L' ? -1.0f : 1.0f) * r.track / 2;
        const float z = (corner[0] == 'F' ? 1.0f : -1.0f) * r.wheelbase / 2;
        // The holder sits one wheel radius up, which puts the tyre's lowest point on the ground.
        // Rim and calliper are separate children of it, so spinning the rim leaves the calliper
        // still, while turning the holder moves both.
        SceneObject* holder = AddAnchor(model, std::string("Wheel") + corner, {x, r.wheelRadius, z});
        AddMesh(holder->transform(), std::string("Rim") + corner, wheel, rims);
        SceneObject* grip = AddMesh(holder->transform(), std::string("Calliper") + corner, calliper, trim);
        grip->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    }
}

void AddMods(Transform& model, const VehicleDesign& d, const std::shared_ptr<Material>& trim) {
    SceneObject* mods = AddAnchor(model, "Mods", glm::vec3(0));
    for (const std::string& group : d.mods) {
        for (int index = 0; index <= 2; ++index) {
            // A fresh builder for each index keeps one variant's triangles out of the next.
            // Variants that BuildModVariant turns down get no object.
            MeshBuilder mesh;
            if (BuildModVariant(d, group, index, mesh)) {
                AddMesh(mods->transform(), group + "_" + std::to_string(index), mesh, trim);
            }
        }
    }
}

}  // namespace

SceneObject* BuildVehicleModel(const VehicleDesign& d, Transform& parent) {
    SceneObject* root = SceneObject::Create("Model_" + d.id, &parent);
    root->SetLayer(parent.sceneObject().layer());
    Transform& model = root->transform();

    MeshBuilder body, glass, trim, dash, steer, driver, mirror, shadow;
    BuildBody(d.body, body, glass);
    // Body and glass use the same rear, length and height, so a side-view picture runs on unbroken
    // from paint to windows. This comes after BuildBody because the coordinates cover only
    // vertices that already exist.
    const float top = d.recipe.groundClearance + d.recipe.bodySize.y;
    body.SideUv(d.body.rear(), d.body.length, top);
    glass.SideUv(d.body.rear(), d.body.length, top);
    BuildTrim(d, trim);
    BuildCabin(d, dash);
    BuildSteer(steer);
    BuildDriver(d, driver);
    mirror.Box(glm::vec3(0), {0.24f, 0.07f, 0.03f}, kPlastic);
    // A low, plain box that is itself never seen and only casts a shadow, slightly smaller than
    // the body so that it stays within the outline.
    shadow.Box({0, 0.03f, d.body.middle}, {d.body.width * 0.9f, 0.02f, d.body.length * 0.94f}, kPlastic);

    const auto trimMaterial = MakeMaterial("Trim_" + d.id, Color(1, 1, 1, 1), 0.4f);
    auto paint = MakeMaterial("Body_" + d.id, d.paint, 0.78f, 0.25f);
    // Both faces drawn: from the driver's seat the pillars and the roof show from inside.
    paint->SetFloat("_Cull", 0);
    AddMesh(model, "Body", body, paint);
    AddMesh(model, "Glass", glass, MakeMaterial("Glass_" + d.id, Color(0.1f, 0.13f, 0.17f, 1), 0.95f));
    AddMesh(model, "Trim", trim, trimMaterial);
    AddMesh(model, "Dashboard", dash, trimMaterial);
    AddMesh(model, "Shadow", shadow, trimMaterial)->GetComponent<MeshRenderer>()->shadowCastingMode =
        ShadowCastingMode::ShadowsOnly;
    AddMesh(model, "Driver", driver, trimMaterial);

    const glm::vec3 eye = d.driverEye;
    // The wheel was modelled round its own origin, so it can be placed ahead of and below the eye
    // here and tilted about its hub.
    SceneObject* wheel = AddMesh(model, "Steer", steer, trimMaterial, {eye.x, eye.y - 0.3f, eye.z + 0.45f});
    wheel->transform().SetLocalEulerAngles({-20.0f, 0.0f, 0.0f});
    // The mirror hangs 0.1 under the roof line just ahead of the driver, so it follows the height
    // of each cabin.
    const float screenTop = d.body.RoofAt(eye.z + 0.3f) - 0.1f;
    AddMesh(model, "Spion", mirror, trimMaterial, {0.0f, screenTop, eye.z + 0.35f});
    AddAnchor(model, "DriverCam", eye);
    AddAnchor(model, "DriverPosition", {eye.x, eye.y - 0.6f, eye.z});
    // Half the body's height above its clearance and at the body's own middle, which on the bus
    // lies 0.3 ahead of the origin.
    AddAnchor(model, "CenterView", {0.0f, d.recipe.groundClearance + d.recipe.bodySize.y * 0.5f, d.body.middle});

    AddLamps(model, d);
    AddWheels(model, d, MakeMaterial("Rims_" + d.id, Color(0.78f, 0.79f, 0.8f, 1), 0.7f, 0.6f), trimMaterial);
    AddMods(model, d, trimMaterial);
    return root;
}

}  // namespace ic::author
