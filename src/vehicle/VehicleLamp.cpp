/*
 * Turns a set of state flags into glowing lamp meshes, real lights and sounds. Start sorts the
 * child meshes into lists by name. Update then eases the head, rear, brake and reverse emission
 * towards what the flags ask for, sets the lights and reads the keys last, so a flag changed by a
 * key reaches them on the next frame. Turn signals take another path: routines write their
 * emission at once, and StopAllBlinking runs before a new blink starts.
 */
#include "vehicle/VehicleLamp.h"

#include <algorithm>
#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace ic {

IC_REGISTER_COMPONENT(VehicleLamp);

namespace {

constexpr std::string_view kEmissionKeyword = "_EMISSION";
constexpr std::string_view kEmissionColor = "_EmissionColor";
// Named by type, not included: the driving folder builds on this one.
constexpr std::string_view kDrivingInputType = "VehicleInput";

bool Contains(const std::string& name, std::string_view word) { return name.find(word) != std::string::npos; }

// Alpha is scaled too and nothing is clamped, so a factor above 1 can push channels past 1 for a
// stronger glow.
Color Scaled(const Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a * factor}; }

Color Toward(const Color& from, const Color& to, float k) {
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
            from.a + (to.a - from.a) * k};
}

// Every own material of a renderer, with emission switched on.
template <class Write>
void ForEachEmissive(MeshRenderer& renderer, Write write) {
    for (const auto& material : renderer.materials()) {
        if (!material) continue;
        // Switched on with each write, so a material need not be authored with emission enabled.
        material->EnableKeyword(kEmissionKeyword);
        write(*material);
    }
}

// Jumps to the target without easing, which gives the blinkers a hard on and off. Factor 0 writes
// zero in all channels but leaves the keyword on.
void SetEmissionNow(const VehicleLamp::RendererList& lamps, float factor) {
    for (const auto& lamp : lamps) {
        if (!lamp) continue;
        const Color target = Scaled(VehicleLamp::BaseColorFor(lamp->sceneObject().name()), factor);
        ForEachEmissive(*lamp, [&](Material& m) { m.SetColor(kEmissionColor, target); });
    }
}

// One entry per mesh: a tail lamp sits in two lists, and easing it twice a
// frame towards different targets left it dark once a frame eased all the way.
struct LampTarget {
    // A raw pointer is enough because the list of targets lives only for one UpdateVisuals call.
    MeshRenderer* renderer;
    float factor;
};

// Merges by renderer and keeps the larger factor, so the order of the calls does not affect the
// brightness. With lamps on and no braking, a rear mesh gets 1.4 from the rear list and 0 from the
// brake list, and stays at 1.4.
void AddTargets(std::vector<LampTarget>& targets, const VehicleLamp::RendererList& lamps, float factor) {
    for (const auto& lamp : lamps) {
        MeshRenderer* renderer = lamp.get();
        if (!renderer) continue;
        auto known = std::find_if(targets.begin(), targets.end(),
                                  [&](const LampTarget& t) { return t.renderer == renderer; });
        if (known == targets.end()) {
            targets.push_back({renderer, factor});
        } else {
            known->factor = std::max(known->factor, factor);
        }
    }
}

}  // namespace

void VehicleLamp::Fields(FieldVisitor& f) {
    f("audioSource", audioSource);
    f("hornClip", hornClip);
    f("brakeClip", brakeClip);
    f("signalClip", signalClip);
    f("reverseClip", reverseClip);
    f("HeadLamp", HeadLamp);
    f("RearLamp", RearLamp);
    f("BrakeLamp", BrakeLamp);
    f("ReverseLamp", ReverseLamp);
    f("TurnSignalLeft", TurnSignalLeft);
    f("TurnSignalRight", TurnSignalRight);
    f("headLight", headLight);
    f("rearLight", rearLight);
    f("reverseLight", reverseLight);
    f("isLampOn", isLampOn);
    f("isBraking", isBraking);
    f("isKiri", isKiri);
    f("isKanan", isKanan);
    f("isHazard", isHazard);
    f("isReversing", isReversing);
    f("isHighBeam", isHighBeam);
}

// The first match decides, so a name holding both "RearLamp" and "BrakeLamp" gets the rear colour.
// Generate tests these two in the same order. An unknown name gives black, which stays dark at any
// factor.
Color VehicleLamp::BaseColorFor(const std::string& meshName) {
    if (Contains(meshName, "HeadLamp")) return {1.0f, 0.95f, 0.85f, 1.0f};
    if (Contains(meshName, "RearLamp")) return {0.6f, 0.05f, 0.05f, 1.0f};
    if (Contains(meshName, "BrakeLamp")) return {0.8f, 0.05f, 0.05f, 1.0f};
    if (Contains(meshName, "TurnSignal")) return {1.0f, 0.6f, 0.0f, 1.0f};
    if (Contains(meshName, "ReverseLamp")) return {0.7f, 0.7f, 0.7f, 1.0f};
    return {0.0f, 0.0f, 0.0f, 1.0f};
}

void VehicleLamp::Start() { Generate(); }

void VehicleLamp::Generate() {
    for (RendererList* list : {&HeadLamp, &RearLamp, &BrakeLamp, &ReverseLamp, &TurnSignalLeft, &TurnSignalRight}) {
        // Emptied first so that a repeated call does not list a mesh twice.
        list->clear();
    }
    for (MeshRenderer* renderer : sceneObject().GetComponentsInChildren<MeshRenderer>(true)) {
        const std::string& name = renderer->sceneObject().name();
        if (Contains(name, "HeadLamp")) {
            HeadLamp.emplace_back(renderer);
        } else if (Contains(name, "RearLamp")) {
            RearLamp.emplace_back(renderer);
            // A rear mesh joins both lists; AddTargets later folds the two entries into one.
            BrakeLamp.emplace_back(renderer);
        } else if (Contains(name, "BrakeLamp")) {
            BrakeLamp.emplace_back(renderer);
        } else if (Contains(name, "ReverseLamp")) {
            ReverseLamp.emplace_back(renderer);
        } else if (Contains(name, "TurnSignalLeft")) {
            TurnSignalLeft.emplace_back(renderer);
        } else if (Contains(name, "TurnSignalRight")) {
            TurnSignalRight.emplace_back(renderer);
        } else {
            // Other meshes skip the layer change below and keep their own layer.
            continue;
        }
        renderer->sceneObject().SetLayer(lampLayer);
    }
}

void VehicleLamp::Update() {
    UpdateVisuals();
    UpdateLights();
    ReadKeys();
}

void VehicleLamp::UpdateVisuals() {
    // High beam outranks the normal lamps and works without them: 5.0 with isHighBeam set, else
    // 1.3 with isLampOn, else 0.
    const float head = isHighBeam ? highBeamMeshInt : (isLampOn ? headLampMeshInt : 0.0f);
    const float rear = isBraking ? brakeLampMeshInt : (isLampOn ? rearLampMeshInt : 0.0f);
    const float reverse = isReversing ? reverseMeshInt : 0.0f;
    const float brake = isBraking ? brakeLampMeshInt : 0.0f;

    std::vector<LampTarget> targets;
    AddTargets(targets, HeadLamp, head);
    AddTargets(targets, RearLamp, rear);
    AddTargets(targets, ReverseLamp, reverse);
    AddTargets(targets, BrakeLamp, brake);

    // The share of the remaining distance covered this frame: 0.02 s gives 0.2. From 0.1 s upwards
    // the clamp holds it at 1, so a slow frame lands on the goal instead of overshooting.
    const float k = std::clamp(Time::deltaTime() * emissionSmoothSpeed, 0.0f, 1.0f);
    for (const LampTarget& t : targets) {
        const Color goal = Scaled(BaseColorFor(t.renderer->sceneObject().name()), t.factor);
        ForEachEmissive(*t.renderer,
                        [&](Material& m) { m.SetColor(kEmissionColor, Toward(m.GetColor(kEmissionColor), goal, k)); });
    }
}

void VehicleLamp::UpdateLights() {
    if (Light* light = headLight.get()) {
        light->SetEnabled(isLampOn || isHighBeam);
        light->intensity = isHighBeam ? lightHighBeamIntensity : lightHeadIntensity;
    }
    if (Light* light = rearLight.get()) {
        light->SetEnabled(isLampOn || isBraking);
        // The boost needs both flags: lamps alone or brake alone give 30, both together give 60.
        light->intensity = lightRearIntensity + (isLampOn && isBraking ? lightBrakeBoost : 0.0f);
    }
    if (Light* light = reverseLight.get()) {
        light->SetEnabled(isReversing);
        light->intensity = lightReverseIntensity;
    }
}

// Keys count only while an enabled component of the driving input type sits on this same object,
// so vehicles that are not being driven ignore the keyboard.
void VehicleLamp::ReadKeys() {
    const auto& all = sceneObject().components();
    const bool driven = std::any_of(all.begin(), all.end(), [](const auto& c) {
        return c->enabled() && std::string_view(c->TypeName()) == kDrivingInputType;
    });
    if (!driven) return;

    if (Input::GetKeyDown(KeyCode::H)) TombolBel();
    if (Input::GetKeyDown(KeyCode::L)) TombolLampu();
    if (Input::GetKeyDown(KeyCode::F)) SetHighBeam(true);
    if (Input::GetKeyUp(KeyCode::F)) SetHighBeam(false);
    if (Input::GetKeyDown(KeyCode::Q)) TombolSignalLeft();
    if (Input::GetKeyDown(KeyCode::E)) TombolSignalRight();
    if (Input::GetKeyDown(KeyCode::Z)) TombolHazard();
    // Called on each frame the key is held; TombolRem returns early once isBraking is set, so the
    // brake clip plays once per press.
    if (Input::GetKey(KeyCode::B)) TombolRem();
    if (Input::GetKeyUp(KeyCode::B)) TombolRemOff();
}

void VehicleLamp::TombolLampu() { isLampOn = !isLampOn; }

void VehicleLamp::TombolBel() { PlayClip(hornClip, 1.0f); }

void VehicleLamp::SetHighBeam(bool state) { isHighBeam = state; }

void VehicleLamp::TombolSignalLeft() { HandleSignal(isKiri, isKanan, TurnSignalLeft); }

void VehicleLamp::TombolSignalRight() { HandleSignal(isKanan, isKiri, TurnSignalRight); }

// Clears both side flags whichever way the hazard switches, so turning it off does not bring back
// an earlier turn signal.
void VehicleLamp::TombolHazard() {
    isKiri = false;
    isKanan = false;
    isHazard = !isHazard;
    StopAllBlinking();
    if (isHazard) StartRoutine(BlinkHazard());
}

void VehicleLamp::TombolRem() {
    if (isBraking) return;
    isBraking = true;
    PlayClip(brakeClip, 0.6f);
}

void VehicleLamp::TombolRemOff() { isBraking = false; }

void VehicleLamp::TombolMundur() {
    if (isReversing) return;
    isReversing = true;
    PlayClip(reverseClip, 0.6f);
}

void VehicleLamp::TombolMundurOff() { isReversing = false; }

// Can be called every frame with the current state: the clip plays only on the change from off to
// on. SetReverse follows the same pattern.
void VehicleLamp::SetBrake(bool value) {
    if (isBraking == value) return;
    isBraking = value;
    if (value) PlayClip(brakeClip, 0.6f);
}

void VehicleLamp::SetReverse(bool state) {
    if (isReversing == state) return;
    isReversing = state;
    if (state) PlayClip(reverseClip, 0.6f);
}

// The flags come in by reference so one body serves both sides. Pressing left while right blinks
// sets isKiri, clears isKanan, darkens both sides and starts the left blink; pressing left again
// just stops it.
void VehicleLamp::HandleSignal(bool& target, bool& other, const RendererList& lamps) {
    target = !target;
    other = false;
    isHazard = false;
    StopAllBlinking();
    if (target) StartRoutine(Blink(&lamps));
}

// Stops every routine of this component, so a routine added for another purpose would end here
// too. The zero writes are needed because a blink may stop while lit, and UpdateVisuals does not
// touch the turn signal lists.
void VehicleLamp::StopAllBlinking() {
    StopAllRoutines();
    SetEmissionNow(TurnSignalLeft, 0.0f);
    SetEmissionNow(TurnSignalRight, 0.0f);
}

void VehicleLamp::PlayClip(const AudioClipAsset& clip, float volume) {
    if (!audioSource || !clip) return;
    audioSource->PlayOneShot(clip.get(), volume);
}

// Runs until it is stopped, with 0.35 s lit and 0.35 s dark. The pointer refers to a member list,
// so it must not be given a temporary: the routine goes on using it after the caller returns.
Routine VehicleLamp::Blink(const RendererList* lamps) {
    bool lit = false;
    for (;;) {
        lit = !lit;
        SetEmissionNow(*lamps, lit ? signalMeshInt : 0.0f);
        if (lit) PlayClip(signalClip, 1.0f);
        co_await WaitSeconds(blinkInterval);
    }
}

// One routine drives both sides from a single `lit`, which keeps them in step and plays the signal
// clip once per flash.
Routine VehicleLamp::BlinkHazard() {
    bool lit = false;
    for (;;) {
        lit = !lit;
        SetEmissionNow(TurnSignalLeft, lit ? signalMeshInt : 0.0f);
        SetEmissionNow(TurnSignalRight, lit ? signalMeshInt : 0.0f);
        if (lit) PlayClip(signalClip, 1.0f);
        co_await WaitSeconds(blinkInterval);
    }
}

}  // namespace ic
