#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiAction.h"

namespace ic {

class Camera;
class Slider;
class Text;

// The view distance setting: the saved far clipping distance ("farClip")
// applied to the main camera, a slider that changes it at once, and a save
// button that keeps it for next time.
class CameraSetting : public Component, public IUiActionTarget {
    IC_COMPONENT(CameraSetting)
public:
    Ref<Camera> m_MainCamera;  // the scene's main camera when unset
    Ref<Text> farClipText;
    Ref<Slider> farClipSlider;
    float currentFarClip = 1000.0f;

    void Fields(FieldVisitor& f) override;
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;
    void Start() override;

    void UI_SetFarClip(Slider* slider);
    void UI_SaveSettings();

private:
    void Apply();
    // The current distance on the camera and the label.
    void Show();

    bool initiated = false;
    bool isApplying = false;
};

}  // namespace ic
