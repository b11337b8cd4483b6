#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ic {

class Component;

// What a listener stored in a scene hands its method.
struct UiArgument {
    enum class Kind { None, Int, Float, Bool, String, Component };

    Kind kind = Kind::None;
    int intValue = 0;
    float floatValue = 0.0f;
    bool boolValue = false;
    std::string stringValue;
    Component* component = nullptr;
};

// Implemented by components whose methods scenes bind to widget events (a
// button's click runs "TombolPause"). Usually through a UiActionTable.
class IUiActionTarget {
public:
    virtual ~IUiActionTarget() = default;
    // Runs the named method; false when there is none by that name.
    virtual bool InvokeUiAction(std::string_view method, const UiArgument& argument) = 0;
};

// A component's bindable methods by name, written once:
//
//   bool GameManager::InvokeUiAction(std::string_view method, const UiArgument& argument) {
//       static const UiActionTable<GameManager> actions{
//           {"TombolPause", &GameManager::TombolPause},
//           {"TombolResume", &GameManager::TombolResume}};
//       return actions.Invoke(*this, method, argument);
//   }
//
// Methods take nothing, or one int, float, bool, string or component pointer;
// the stored argument is converted to that (a number to a bool is "not zero").
template <class T>
class UiActionTable {
public:
    struct Entry {
        std::string_view name;
        std::function<void(T&, const UiArgument&)> call;

        Entry(std::string_view n, void (T::*method)())
            : name(n), call([method](T& t, const UiArgument&) { (t.*method)(); }) {}
        Entry(std::string_view n, void (T::*method)(int))
            : name(n), call([method](T& t, const UiArgument& a) { (t.*method)(AsInt(a)); }) {}
        Entry(std::string_view n, void (T::*method)(float))
            : name(n), call([method](T& t, const UiArgument& a) { (t.*method)(AsFloat(a)); }) {}
        Entry(std::string_view n, void (T::*method)(bool))
            : name(n), call([method](T& t, const UiArgument& a) { (t.*method)(AsBool(a)); }) {}
        Entry(std::string_view n, void (T::*method)(const std::string&))
            : name(n), call([method](T& t, const UiArgument& a) { (t.*method)(a.stringValue); }) {}
        template <class C, class = std::enable_if_t<std::is_base_of_v<Component, C>>>
        Entry(std::string_view n, void (T::*method)(C*))
            : name(n), call([method](T& t, const UiArgument& a) { (t.*method)(dynamic_cast<C*>(a.component)); }) {}
    };

    UiActionTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    bool Invoke(T& target, std::string_view method, const UiArgument& argument) const {
        for (const Entry& e : entries_) {
            if (e.name == method) {
                e.call(target, argument);
                return true;
            }
        }
        return false;
    }

private:
    static float AsFloat(const UiArgument& a) {
        switch (a.kind) {
            case UiArgument::Kind::Int:
                return static_cast<float>(a.intValue);
            case UiArgument::Kind::Bool:
                return a.boolValue ? 1.0f : 0.0f;
            default:
                return a.floatValue;
        }
    }
    static int AsInt(const UiArgument& a) {
        switch (a.kind) {
            case UiArgument::Kind::Float:
                return static_cast<int>(a.floatValue);
            case UiArgument::Kind::Bool:
                return a.boolValue ? 1 : 0;
            default:
                return a.intValue;
        }
    }
    static bool AsBool(const UiArgument& a) {
        switch (a.kind) {
            case UiArgument::Kind::Int:
                return a.intValue != 0;
            case UiArgument::Kind::Float:
                return a.floatValue != 0.0f;
            default:
                return a.boolValue;
        }
    }

    std::vector<Entry> entries_;
};

}  // namespace ic
