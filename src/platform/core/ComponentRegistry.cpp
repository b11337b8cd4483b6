/*
 * Keeps one sorted map from type name to factory and callback flags, which registration fills and
 * AddTo() reads to build a component by name.
 */
#include "platform/core/ComponentRegistry.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/core/SceneObject.h"

namespace ic {
namespace {

// A function-local static is built on first use, so registrations from other files' static
// initialisers find the map ready whatever order they run in.
std::map<std::string, ComponentRegistry::Entry, std::less<>>& Entries() {
    static std::map<std::string, ComponentRegistry::Entry, std::less<>> entries;
    return entries;
}

}  // namespace

void ComponentRegistry::Add(Entry entry) {
    auto& entries = Entries();
    if (entries.count(entry.typeName)) throw std::logic_error("component type registered twice: " + entry.typeName);
    // Copied first, because the entry that holds the name is moved in the same call.
    std::string name = entry.typeName;
    entries.emplace(std::move(name), std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view typeName) {
    auto& entries = Entries();
    auto it = entries.find(typeName);
    return it == entries.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::TypeNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) names.push_back(name);
    return names;
}

Component* ComponentRegistry::AddTo(SceneObject& object, std::string_view typeName) {
    const Entry* entry = Find(typeName);
    if (!entry) return nullptr;
    return object.AddComponent(entry->create(), entry->callbacks);
}

}  // namespace ic
