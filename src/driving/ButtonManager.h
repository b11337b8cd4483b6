#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/UiAction.h"

namespace ic {

class SceneObject;
class UiImage;
class VehicleLamp;

// The driving screen's lamp and horn buttons: forwards them to the driven
// vehicle's lamps and tints the lamp buttons by what is lit.
class ButtonManager : public Component, public IUiActionTarget {
    IC_COMPONENT(ButtonManager)
public:
    Ref<SceneObject> Player;
    Ref<UiImage> imgLampu;
    Ref<UiImage> imgSignalLeft;
    Ref<UiImage> imgSignalRight;
    Ref<UiImage> imgHazard;
    Ref<UiImage> imgHighBeam;
    Color colorOn{1.0f, 0.5f, 0.0f, 1.0f};
    Color colorOff = Color::White();

    void Fields(FieldVisitor& f) override;
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;
    void Start() override;
    void Update() override;

    // Takes the vehicle the buttons act on; none leaves everything as it was.
    void InitPlayer(SceneObject* newPlayer);

    void TombolLampu();
    void TombolHighBeamDown();
    void TombolHighBeamUp();
    void TombolSignalLeft();
    void TombolSignalRight();
    void TombolHazard();
    void TombolBel();
    void TombolMundur();
    void TombolMundurOff();
    void TombolRem();
    void TombolRemOff();

private:
    void Tint(const Ref<UiImage>& image, bool on) const;

    Ref<VehicleLamp> vehicleLamp;
};

}  // namespace ic
