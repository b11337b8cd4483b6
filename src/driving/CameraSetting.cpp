/*
 * Keeps one number, the current far clipping distance, and pushes it out to the camera, the label
 * and the slider. Start loads it from the saved settings, the slider's callback replaces it, and
 * only the save action writes it back. A change that is not saved therefore lasts no longer than
 * this component.
 */
#include "driving/CameraSetting.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ic {

IC_REGISTER_COMPONENT(CameraSetting);

namespace {
constexpr float kDefaultFarClip = 1000.0f;
}

void CameraSetting::Fields(FieldVisitor& f) {
    f("m_MainCamera", m_MainCamera);
    f("farClipText", farClipText);
    f("farClipSlider", farClipSlider);
    f("currentFarClip", currentFarClip);
}

bool CameraSetting::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    static const UiActionTable<CameraSetting> actions{{"UI_SetFarClip", &CameraSetting::UI_SetFarClip},
                                                      {"UI_SaveSettings", &CameraSetting::UI_SaveSettings}};
    return actions.Invoke(*this, method, argument);
}

// The saved distance, or 1000 without one, replaces whatever the scene put in currentFarClip.
void CameraSetting::Start() {
    if (!m_MainCamera) m_MainCamera = Camera::main();
    currentFarClip = Prefs::GetFloat("farClip", kDefaultFarClip);
    Apply();
    initiated = true;
}

void CameraSetting::Apply() {
    // Setting the slider calls UI_SetFarClip back; that echo must not replace
    // the value with the slider's clamped one.
    isApplying = true;
    // With 5000 saved and a slider that ends at 2000, the slider stands at 2000 while the camera
    // and the label keep 5000.
    if (farClipSlider) farClipSlider->SetValue(currentFarClip);
    Show();
    isApplying = false;
}

void CameraSetting::Show() {
    if (m_MainCamera) m_MainCamera->farClipPlane = currentFarClip;
    if (farClipText) farClipText->text = NumberFormat::Format(currentFarClip, "0");
}

void CameraSetting::UI_SetFarClip(Slider* slider) {
    if (isApplying || !slider) return;
    currentFarClip = slider->value();
    Show();
}

void CameraSetting::UI_SaveSettings() {
    // Before Start the field still holds the scene's value, and saving it would overwrite the
    // player's choice.
    if (!initiated) return;
    Prefs::SetFloat("farClip", currentFarClip);
    Prefs::Save();
}

}  // namespace ic
