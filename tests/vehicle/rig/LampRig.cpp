/*
 * Builds a small car out of boxes, lamp lenses, optional spot lights and optional sounds, and
 * offers helpers that read back what the lamp component did to them. Make assembles the objects
 * and hands lights and clips to the component, but runs no frame, so a test can still change the
 * rig before its first step. Afterwards the helpers turn a lens's emission into a factor and
 * search the source's voices by clip name.
 */
#include "vehicle/rig/LampRig.h"

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "vehicle/VehicleLamp.h"

namespace ic::test {
namespace {

std::shared_ptr<AudioClip> LongClip(const char* name) {
    constexpr int kRate = 8000;
    // 8000 * 60 samples at 8000 a second make a clip of one minute, far longer than the few
    // seconds a test steps through.
    return AudioClip::FromFloat(name, kRate, 1, std::vector<float>(kRate * 60, 0.25f));
}

std::shared_ptr<Material> Painted(const char* name, const Color& colour) {
    auto material = Material::Create("Lit", name);
    material->SetColor(colour);
    return material;
}

MeshRenderer* AddBox(SceneObject& parent, const std::string& name, const glm::vec3& at, const glm::vec3& size,
                     std::shared_ptr<Material> material) {
    SceneObject* mesh = SceneObject::Create(name, &parent.transform());
    mesh->transform().SetLocalPosition(at);
    mesh->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Box(size));
    auto* renderer = mesh->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// Lenses sit on the faces of a 1.8 x 0.7 x 4.4 m body whose bottom is 0.3 m up.
MeshRenderer* AddLens(SceneObject& parent, const std::string& name, const glm::vec3& at, const glm::vec2& size) {
    return AddBox(parent, name, at, {size.x, size.y, 0.05f}, Painted("Lens", Color(0.2f, 0.2f, 0.2f, 1.0f)));
}

// Spots aimed away from the body, so only the road takes their light.
Light* AddLight(SceneObject& parent, const std::string& name, const Color& colour, const glm::vec3& at, float yaw) {
    SceneObject* object = SceneObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalEulerAngles({20.0f, yaw, 0.0f});
    auto* light = object->AddComponent<Light>();
    light->type = LightType::Spot;
    light->color = colour;
    light->range = 20.0f;
    light->spotAngle = 90.0f;
    return light;
}

}  // namespace

LampRig LampRig::Make(LampRigOptions options) {
    LampRig rig;
    rig.root = SceneObject::Create("Car");
    AddBox(*rig.root, "Shell", {0.0f, 0.65f, 0.0f}, {1.8f, 0.7f, 4.4f}, Painted("Paint", Color(0.1f, 0.2f, 0.6f, 1.0f)));
    SceneObject& body = *SceneObject::Create("Body", &rig.root->transform());
    // The shell is 4.4 long, so its faces lie at z = 2.2 and -2.2. A lens 0.05 deep centred at
    // 2.22 spans 2.195 to 2.245: its back sinks into the shell, leaving no gap, and its front
    // stands clear of the paint.
    constexpr float front = 2.22f, rear = -2.22f;
    rig.head = AddLens(body, "HeadLampL", {-0.6f, 0.8f, front}, {0.4f, 0.15f});
    // The discovery tests compare lists in order, with the tail ahead of the brake lens and front
    // signals ahead of rear ones. That is the order of creation here, so keep it when adding a
    // lens.
    rig.tail = AddLens(body, "RearLampL", {-0.6f, 0.85f, rear}, {0.3f, 0.14f});
    rig.brake = AddLens(body, "BrakeLampHigh", {0.0f, 0.95f, rear}, {0.6f, 0.06f});
    rig.reverse = AddLens(body, "ReverseLampR", {0.3f, 0.85f, rear}, {0.16f, 0.1f});
    rig.leftFront = AddLens(body, "TurnSignalLeftFront", {-0.84f, 0.8f, front}, {0.1f, 0.15f});
    rig.leftRear = AddLens(body, "TurnSignalLeftRear", {-0.84f, 0.85f, rear}, {0.1f, 0.14f});
    rig.rightFront = AddLens(body, "TurnSignalRightFront", {0.84f, 0.8f, front}, {0.1f, 0.15f});
    rig.rightRear = AddLens(body, "TurnSignalRightRear", {0.84f, 0.85f, rear}, {0.1f, 0.14f});
    rig.trim = AddLens(body, "ChromeTrim", {0.6f, 0.85f, rear}, {0.3f, 0.14f});

    rig.source = rig.root->AddComponent<AudioSource>();
    rig.source->playOnAwake = false;
    rig.lamp = rig.root->AddComponent<VehicleLamp>();
    // Without sounds the lamp is given neither source nor clips, yet rig.source is still set and
    // can be inspected.
    if (options.sounds) {
        rig.lamp->audioSource = rig.source;
        rig.lamp->hornClip = LongClip("horn");
        rig.lamp->brakeClip = LongClip("brake");
        rig.lamp->signalClip = LongClip("signal");
        rig.lamp->reverseClip = LongClip("reverse");
    }
    // Without lights the three light pointers in the rig stay null, so a test that asks for this
    // must not dereference them.
    if (options.lights) {
        rig.headLight = AddLight(*rig.root, "HeadLight", Color(1.0f, 0.95f, 0.85f), {0.0f, 0.8f, 2.3f}, 0.0f);
        rig.rearLight = AddLight(*rig.root, "RearLight", Color(1.0f, 0.08f, 0.05f), {0.0f, 0.85f, -2.3f}, 180.0f);
        rig.reverseLight = AddLight(*rig.root, "ReverseLight", Color(0.9f, 0.9f, 0.9f), {0.0f, 0.85f, -2.3f}, 180.0f);
        rig.lamp->headLight = rig.headLight;
        rig.lamp->rearLight = rig.rearLight;
        rig.lamp->reverseLight = rig.reverseLight;
    }
    return rig;
}

Color EmissionOf(MeshRenderer& lamp) { return lamp.material()->GetColor("_EmissionColor"); }

float FactorOf(MeshRenderer& lamp) {
    // Red alone gives the factor, as when a tail lens with emission red 1.2 over base red 0.6
    // yields 2. The lens name must match a lamp word: an unmatched name has a black base colour,
    // and the division would be by zero.
    return EmissionOf(lamp).r / VehicleLamp::BaseColorFor(lamp.sceneObject().name()).r;
}

int SoundsOf(const AudioSource& source, const std::string& clip) {
    int count = 0;
    for (const AudioVoice& voice : source.voices()) {
        // Voices of the Clip kind and voices without a clip are passed over, so the name is read
        // only from a clip that exists.
        if (voice.kind == AudioVoice::Kind::OneShot && voice.clip && voice.clip->name() == clip) ++count;
    }
    return count;
}

float LastVolumeOf(const AudioSource& source, const std::string& clip) {
    float volume = -1.0f;
    for (const AudioVoice& voice : source.voices()) {
        // There is no early exit, so a later match overwrites an earlier one and the last in voice
        // order wins.
        if (voice.kind == AudioVoice::Kind::OneShot && voice.clip && voice.clip->name() == clip) volume = voice.volume;
    }
    return volume;
}

}  // namespace ic::test
