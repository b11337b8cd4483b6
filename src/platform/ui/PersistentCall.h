#pragma once

#include <string>

#include "platform/core/FieldEnum.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiAction.h"

namespace ic {

class FieldVisitor;

// A listener stored with a scene: a component's method called by name, with a
// fixed argument or with the event's own value (a slider's, a toggle's).
struct PersistentCall {
    enum class Mode { Void, Int, Float, Bool, String, Component, EventValue };

    Ref<Component> target;
    std::string method;
    Mode mode = Mode::Void;
    int intArgument = 0;
    float floatArgument = 0.0f;
    bool boolArgument = false;
    std::string stringArgument;
    Ref<Component> componentArgument;

    void Fields(FieldVisitor& f);
    // A target that is gone is skipped; one without the method is logged.
    void Invoke(const UiArgument& eventValue) const;
};

template <>
struct FieldEnum<PersistentCall::Mode>
    : FieldEnumRange<PersistentCall::Mode::Void, PersistentCall::Mode::EventValue> {};

}  // namespace ic
