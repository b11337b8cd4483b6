#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClipAsset.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Layers.h"

namespace ic {

class AudioSource;
class Light;
class MeshRenderer;

// The player vehicle's lamps, signals and horn. Lamp meshes are found by
// name and lit through their materials' emission; up to three real lights
// back them. The flags are public: the control panel reads them every frame.
class VehicleLamp : public Component {
    IC_COMPONENT(VehicleLamp)
public:
    using RendererList = std::vector<Ref<MeshRenderer>>;

    static constexpr float blinkInterval = 0.35f;
    static constexpr float headLampMeshInt = 1.3f;
    static constexpr float highBeamMeshInt = 5.0f;
    static constexpr float rearLampMeshInt = 1.4f;
    static constexpr float brakeLampMeshInt = 2.0f;
    static constexpr float signalMeshInt = 3.0f;
    static constexpr float reverseMeshInt = 2.0f;
    static constexpr float lightHeadIntensity = 300.0f;
    static constexpr float lightHighBeamIntensity = 600.0f;
    static constexpr float lightRearIntensity = 30.0f;
    static constexpr float lightBrakeBoost = 30.0f;
    static constexpr float lightReverseIntensity = 10.0f;
    static constexpr float emissionSmoothSpeed = 10.0f;
    // Lamp meshes move to their own layer when found, so a camera can leave
    // them out (the minimap) without losing the ground.
    static constexpr int lampLayer = Layers::VehicleLamp;

    Ref<AudioSource> audioSource;
    AudioClipAsset hornClip;
    AudioClipAsset brakeClip;
    AudioClipAsset signalClip;
    AudioClipAsset reverseClip;

    RendererList HeadLamp;
    RendererList RearLamp;
    RendererList BrakeLamp;
    RendererList ReverseLamp;
    RendererList TurnSignalLeft;
    RendererList TurnSignalRight;

    Ref<Light> headLight;
    Ref<Light> rearLight;
    Ref<Light> reverseLight;

    bool isLampOn = false;
    bool isBraking = false;
    bool isKiri = false;
    bool isKanan = false;
    bool isHazard = false;
    bool isReversing = false;
    bool isHighBeam = false;

    void Fields(FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    void TombolLampu();
    void TombolBel();
    void SetHighBeam(bool state);
    void TombolSignalLeft();
    void TombolSignalRight();
    void TombolHazard();
    void TombolRem();
    void TombolRemOff();
    void TombolMundur();
    void TombolMundurOff();
    void SetBrake(bool value);
    void SetReverse(bool state);

    // Rebuilds the six lamp lists from the mesh names under this object.
    void Generate();

    // The emission colour a lamp mesh shows at factor 1, chosen by its object's name.
    static Color BaseColorFor(const std::string& meshName);

private:
    void UpdateVisuals();
    void UpdateLights();
    void ReadKeys();

    void HandleSignal(bool& target, bool& other, const RendererList& lamps);
    void StopAllBlinking();
    void PlayClip(const AudioClipAsset& clip, float volume);

    Routine Blink(const RendererList* lamps);
    Routine BlinkHazard();
};

}  // namespace ic
