#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "vehicle/LampType.h"

namespace ic {

class MeshRenderer;

// Authoring data carried by a lamp mesh; nothing reads it while driving.
class LampIndicator : public Component {
    IC_COMPONENT(LampIndicator)
public:
    LampType lampType = LampType::Head;
    // The lamp mesh itself, set where the vehicle's lamps are authored.
    Ref<MeshRenderer> lampRenderer;
    Color emissionColor = Color::White();
    float emissionIntensity = 2.0f;

    void Fields(FieldVisitor& f) override;
};

}  // namespace ic
