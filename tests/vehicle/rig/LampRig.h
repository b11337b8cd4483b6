#pragma once

#include <string>

#include "platform/core/Color.h"

namespace ic {
class AudioSource;
class Light;
class MeshRenderer;
class SceneObject;
class VehicleLamp;
}  // namespace ic

namespace ic::test {

struct LampRigOptions {
    bool lights = true;
    bool sounds = true;
};

// A car facing +Z with one lens of every lamp kind (two per signal side), a
// trim lens no lamp name matches (where the right tail lamp would be), three
// lights and a silent audio source. Clips are long enough that every sound
// played is still on the source when counted.
struct LampRig {
    SceneObject* root = nullptr;
    VehicleLamp* lamp = nullptr;
    AudioSource* source = nullptr;
    MeshRenderer* head = nullptr;
    MeshRenderer* tail = nullptr;
    MeshRenderer* brake = nullptr;
    MeshRenderer* reverse = nullptr;
    MeshRenderer* leftFront = nullptr;
    MeshRenderer* leftRear = nullptr;
    MeshRenderer* rightFront = nullptr;
    MeshRenderer* rightRear = nullptr;
    MeshRenderer* trim = nullptr;
    Light* headLight = nullptr;
    Light* rearLight = nullptr;
    Light* reverseLight = nullptr;

    static LampRig Make(LampRigOptions options = {});
};

Color EmissionOf(MeshRenderer& lamp);
// The emission as a multiple of the lamp's base colour.
float FactorOf(MeshRenderer& lamp);
// One-shots of the clip ("horn", "brake", "signal", "reverse") on the source.
int SoundsOf(const AudioSource& source, const std::string& clip);
// The volume the latest one-shot of that clip was played at; -1 when none.
float LastVolumeOf(const AudioSource& source, const std::string& clip);

}  // namespace ic::test
