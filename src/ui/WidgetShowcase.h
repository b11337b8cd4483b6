#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiAction.h"

namespace ic {

class Light;
class Text;

// The showcase scene's panel: a button that counts clicks, a slider for the
// sun's strength and a toggle for the fog, each showing its effect at once.
class WidgetShowcase : public Component, public IUiActionTarget {
    IC_COMPONENT(WidgetShowcase)
public:
    Ref<Text> clicksLabel;
    Ref<Text> sunLabel;
    Ref<Text> fogLabel;
    Ref<Light> sun;

    void Fields(FieldVisitor& f) override;
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;

    void TombolClick();
    void SetSunIntensity(float intensity);
    void SetFog(bool on);

private:
    int clicks_ = 0;
};

}  // namespace ic
