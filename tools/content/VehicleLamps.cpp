/*
 * Works in three stages that share names and paths. Build saves the lens materials, AddLampLenses
 * puts the lens meshes on a model, and AddVehicleLamps later gives the root its spot lights,
 * sounds and lamp component. Lenses and spots are both placed from BoxOf, so they follow the
 * body's size. The lenses must be below the root before AddVehicleLamps runs, since it ends with
 * the lamp component's Generate.
 */
#include "tools/content/VehicleLamps.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleRecipe.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"
#include "tools/scenes/SceneBasics.h"
#include "vehicle/LampIndicator.h"
#include "vehicle/VehicleLamp.h"

namespace ic::author {
namespace {

// Build saves under these paths and AddLenses refers to them, so the constants keep both sides in
// step.
constexpr const char* kClearLens = "Materials/LampLensClear";
constexpr const char* kRedLens = "Materials/LampLensRed";
constexpr const char* kAmberLens = "Materials/LampLensAmber";

std::shared_ptr<Material> Lens(const Color& colour) {
    auto material = Material::Create("Lit");
    material->SetColor(colour);
    material->SetFloat("_Smoothness", 0.85f);
    return material;
}

// Lenses stand a little proud of the body box so they never fight its faces.
constexpr float kProud = 0.02f;
// A lens is centred 0.02 outside the body's face, so with this depth it reaches 0.005 into the
// body and stands out by 0.045.
constexpr float kLensDepth = 0.05f;

// Measures in the vehicle's space. Front and rear hold the depth of the lens centres rather than
// of the body's faces, and rear is negative.
struct BodyBox {
    float halfWidth, bottom, height, front, rear;
    // A share of 0 is the body's underside and 1 its top: with a clearance of 0.2 and a height of
    // 0.77, Y(0.7) is 0.739.
    float Y(float share) const { return bottom + height * share; }
};

// The factor 0.55 is also in BuildSedanModel; changing only one of them would shift the lenses
// against the body.
BodyBox BoxOf(const VehicleRecipe& recipe) {
    // The same box the body mesh is drawn as.
    const float height = recipe.bodySize.y * 0.55f;
    return {recipe.bodySize.x / 2, recipe.groundClearance, height, recipe.bodySize.z / 2 + kProud,
            -recipe.bodySize.z / 2 - kProud};
}

MeshRenderer& AddLens(Transform& car, const std::string& name, const char* material, LampType type,
                      const glm::vec3& at, const glm::vec2& size) {
    SceneObject* lens = AddVisual(car, name, "Meshes/Cube", material, at, {size.x, size.y, kLensDepth});
    auto* renderer = lens->GetComponent<MeshRenderer>();
    renderer->shadowCastingMode = ShadowCastingMode::Off;
    auto* indicator = lens->AddComponent<LampIndicator>();
    indicator->lampType = type;
    indicator->lampRenderer = renderer;
    // The colour is looked up by lens name, so renaming a lens can change how it glows.
    indicator->emissionColor = VehicleLamp::BaseColorFor(name);
    return *renderer;
}

void AddLenses(Transform& frontLamps, Transform& rearLamps, const BodyBox& box) {
    // Insets run inward from the body's side. With a half width of 0.9 the head lamp spans 0.37 to
    // 0.79 and the turn signal 0.79 to 0.89, so they meet without overlapping.
    for (float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "Left" : "Right";
        const LampType signal = side < 0 ? LampType::TurnLeft : LampType::TurnRight;
        AddLens(frontLamps, "HeadLamp" + which, kClearLens, LampType::Head,
                {side * (box.halfWidth - 0.32f), box.Y(0.7f), box.front}, {0.42f, 0.16f});
        AddLens(frontLamps, "TurnSignal" + which + "Front", kAmberLens, signal,
                {side * (box.halfWidth - 0.06f), box.Y(0.7f), box.front}, {0.1f, 0.16f});
        AddLens(rearLamps, "RearLamp" + which, kRedLens, LampType::Tail,
                {side * (box.halfWidth - 0.26f), box.Y(0.72f), box.rear}, {0.32f, 0.14f});
        AddLens(rearLamps, "TurnSignal" + which + "Rear", kAmberLens, signal,
                {side * (box.halfWidth - 0.05f), box.Y(0.72f), box.rear}, {0.08f, 0.14f});
        AddLens(rearLamps, "ReverseLamp" + which, kClearLens, LampType::Reverse,
                {side * (box.halfWidth - 0.52f), box.Y(0.72f), box.rear}, {0.16f, 0.1f});
    }
    AddLens(rearLamps, "BrakeLampCentre", kRedLens, LampType::Tail, {0.0f, box.Y(0.93f), box.rear}, {0.6f, 0.06f});
}

// Spots aimed away from the body: a light on the body's face would flood it,
// the lights falling off with the square of the distance.
Light& AddSpot(Transform& car, const char* name, const Color& colour, const glm::vec3& at, const glm::vec3& euler,
               float range, float angle) {
    SceneObject* object = SceneObject::Create(name, &car);
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalEulerAngles(euler);
    auto* light = object->AddComponent<Light>();
    light->type = LightType::Spot;
    light->color = colour;
    light->range = range;
    light->spotAngle = angle;
    // Dark until the lamps switch it on in the first frame.
    light->SetEnabled(false);
    return *light;
}

}  // namespace

bool VehicleLampLooks::Build(AuthoringContext& context) {
    return context.assets.SaveMaterial(Lens(Color(0.82f, 0.84f, 0.86f, 1.0f)), kClearLens) &&
           context.assets.SaveMaterial(Lens(Color(0.42f, 0.03f, 0.03f, 1.0f)), kRedLens) &&
           context.assets.SaveMaterial(Lens(Color(0.80f, 0.45f, 0.06f, 1.0f)), kAmberLens);
}

void AddLampLenses(Transform& model, const VehicleRecipe& recipe) {
    // Grouped by end: the suspension lowers each group with its axle's travel.
    Transform& front = SceneObject::Create("LampFront", &model)->transform();
    Transform& rear = SceneObject::Create("LampRear", &model)->transform();
    // The groups are left at the model's origin, so positions worked out in vehicle space hold for
    // the lenses inside them.
    AddLenses(front, rear, BoxOf(recipe));
}

void AddVehicleLamps(SceneObject& root, const VehicleRecipe& recipe) {
    Transform& car = root.transform();
    const BodyBox box = BoxOf(recipe);

    auto* lamp = root.AddComponent<VehicleLamp>();
    // Tipped down a little so the beams reach the road a few car lengths ahead.
    lamp->headLight = &AddSpot(car, "HeadLight", Color(1.0f, 0.95f, 0.85f, 1.0f), {0.0f, box.Y(0.7f), box.front + 0.1f},
                               {6.0f, 0.0f, 0.0f}, 60.0f, 70.0f);
    // Turned by 180 degrees to face backwards, and starting 0.1 behind the lens centres, which is
    // 0.075 clear of the lens surface.
    lamp->rearLight = &AddSpot(car, "RearLight", Color(1.0f, 0.08f, 0.05f, 1.0f), {0.0f, box.Y(0.72f), box.rear - 0.1f},
                               {25.0f, 180.0f, 0.0f}, 10.0f, 100.0f);
    lamp->reverseLight = &AddSpot(car, "ReverseLight", Color(0.9f, 0.9f, 0.9f, 1.0f),
                                  {0.0f, box.Y(0.72f), box.rear - 0.1f}, {15.0f, 180.0f, 0.0f}, 12.0f, 80.0f);

    SceneObject* sounds = SceneObject::Create("LampSounds", &car);
    auto* source = sounds->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->outputGroup = "FX";
    lamp->audioSource = source;
    // Resource names carry no extension here; SoundAssets adds .wav when it saves the files.
    lamp->hornClip = AudioClipAsset("Sounds/Horn");
    lamp->brakeClip = AudioClipAsset("Sounds/Brake");
    lamp->signalClip = AudioClipAsset("Sounds/IndicatorTick");
    lamp->reverseClip = AudioClipAsset("Sounds/ReverseBeep");
    // Comes last, when the lights, the audio source and the clips are all set.
    lamp->Generate();
}

}  // namespace ic::author
