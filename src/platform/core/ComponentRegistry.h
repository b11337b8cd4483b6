#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace ic {

// Every component type that scenes and templates can name, filled by static
// registration before main and only read afterwards.
class ComponentRegistry {
public:
    struct Entry {
        std::string typeName;
        std::function<std::unique_ptr<Component>()> create;
        uint8_t callbacks = 0;
    };

    template <class T>
    static bool Register() {
        Add({T::kTypeName, [] { return std::make_unique<T>(); }, CallbackFlagsOf<T>()});
        return true;
    }

    static const Entry* Find(std::string_view typeName);
    static std::vector<std::string> TypeNames();
    // Adds a new component of the named type to the object; none if unknown.
    static Component* AddTo(SceneObject& object, std::string_view typeName);

private:
    static void Add(Entry entry);
};

}  // namespace ic

#define IC_CONCAT_INNER(a, b) a##b
#define IC_CONCAT(a, b) IC_CONCAT_INNER(a, b)
// In the component's .cpp file, at namespace scope.
#define IC_REGISTER_COMPONENT(Type) \
    static const bool IC_CONCAT(registered_, __LINE__) = ::ic::ComponentRegistry::Register<Type>()
