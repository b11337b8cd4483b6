/*
 * Shows how a button, a slider and a toggle reach code. InvokeUiAction maps a method name and its
 * argument to a handler, which applies the change and rewrites its label; the labels and the light
 * are optional.
 */
#include "ui/WidgetShowcase.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/NumberFormat.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"

namespace ic {

IC_REGISTER_COMPONENT(WidgetShowcase);

void WidgetShowcase::Fields(FieldVisitor& f) {
    f("clicksLabel", clicksLabel);
    f("sunLabel", sunLabel);
    f("fogLabel", fogLabel);
    f("sun", sun);
}

bool WidgetShowcase::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    // Handlers with no parameter, a float and a bool share one table, so the incoming argument has
    // to suit the method named.
    static const UiActionTable<WidgetShowcase> actions{{"TombolClick", &WidgetShowcase::TombolClick},
                                                       {"SetSunIntensity", &WidgetShowcase::SetSunIntensity},
                                                       {"SetFog", &WidgetShowcase::SetFog}};
    return actions.Invoke(*this, method, argument);
}

void WidgetShowcase::TombolClick() {
    ++clicks_;
    SoundManager::playClick();
    // The count goes up even without a label.
    if (clicksLabel) clicksLabel->text = "Clicks: " + std::to_string(clicks_);
}

void WidgetShowcase::SetSunIntensity(float intensity) {
    if (sun) sun->intensity = intensity;
    // One decimal is shown, while the light gets the unrounded value.
    if (sunLabel) sunLabel->text = "Sun: " + NumberFormat::Format(intensity, "0.0");
}

void WidgetShowcase::SetFog(bool on) {
    // This is a global render setting, not state of this component.
    RenderSettings::fog = on;
    if (fogLabel) fogLabel->text = on ? "Fog: on" : "Fog: off";
}

}  // namespace ic
