/*
 * Turns a stored listener into a live call: it builds the argument that mode selects, finds the
 * target's action interface and passes it the method name. Nothing is resolved ahead of time, so
 * target and method are looked up on each call.
 */
#include "platform/ui/PersistentCall.h"

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"

namespace ic {

void PersistentCall::Fields(FieldVisitor& f) {
    f("target", target);
    f("method", method);
    f("mode", mode);
    f("intArgument", intArgument);
    f("floatArgument", floatArgument);
    f("boolArgument", boolArgument);
    f("stringArgument", stringArgument);
    f("componentArgument", componentArgument);
}

void PersistentCall::Invoke(const UiArgument& eventValue) const {
    Component* c = target.get();
    if (!c || method.empty()) return;
    // Void leaves this argument as constructed, so the action still receives one.
    UiArgument argument;
    switch (mode) {
        case Mode::Void:
            break;
        case Mode::Int:
            argument.kind = UiArgument::Kind::Int;
            argument.intValue = intArgument;
            break;
        case Mode::Float:
            argument.kind = UiArgument::Kind::Float;
            argument.floatValue = floatArgument;
            break;
        case Mode::Bool:
            argument.kind = UiArgument::Kind::Bool;
            argument.boolValue = boolArgument;
            break;
        case Mode::String:
            argument.kind = UiArgument::Kind::String;
            argument.stringValue = stringArgument;
            break;
        case Mode::Component:
            argument.kind = UiArgument::Kind::Component;
            argument.component = componentArgument.get();
            break;
        case Mode::EventValue:
            argument = eventValue;
            break;
    }
    // Component need not derive from IUiActionTarget; the cast finds the interface on the concrete
    // object and gives null if it isn't there.
    auto* actions = dynamic_cast<IUiActionTarget*>(c);
    bool missing = !actions;
    // If the action throws, the assignment is skipped and missing stays false, so the failure
    // isn't reported as an unknown method.
    if (actions) Guarded(*c, method.c_str(), [&] { missing = !actions->InvokeUiAction(method, argument); });
    if (missing) Log::Warning("[UI] " + c->name() + "/" + c->TypeName() + " has no action \"" + method + "\".");
}

}  // namespace ic
