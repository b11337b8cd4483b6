#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/core/FieldEnum.h"
#include "platform/core/Ref.h"

namespace ic {

class Object;
class SceneObject;
class Transform;

// What a Ref field may point at, so loaders can pick the target on an object.
struct RefTarget {
    const char* typeName;  // the component type, "Transform" or "SceneObject"
    bool (*accepts)(Object*);
    Object* (*pick)(SceneObject& object, std::string_view typeName);
};

template <class T>
const RefTarget& RefTargetOf();

// Walks a component's serialised fields. Each component lists them once:
//
//   void GameManager::Fields(FieldVisitor& f) {
//       f("currencyText", currencyText);
//       f("citySpawnPoints", citySpawnPoints);
//   }
//
// One visitor loads scenes and templates, one saves them, one clones objects.
// Array elements and record members are visited through the same calls; an
// element has no name (nullptr).
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Value(const char* name, bool& v) = 0;
    virtual void Value(const char* name, int& v) = 0;
    virtual void Value(const char* name, float& v) = 0;
    virtual void Value(const char* name, double& v) = 0;
    virtual void Value(const char* name, std::string& v) = 0;
    virtual void Value(const char* name, glm::vec2& v) = 0;
    virtual void Value(const char* name, glm::vec3& v) = 0;
    virtual void Value(const char* name, glm::vec4& v) = 0;
    virtual void Value(const char* name, glm::quat& v) = 0;
    virtual void Value(const char* name, Color& v) = 0;
    // An enum field as its number, which lies from first to last. Only a loader
    // needs the range; the others treat it as any number.
    virtual void EnumValue(const char* name, int& v, int first, int last) {
        static_cast<void>(first);
        static_cast<void>(last);
        Value(name, v);
    }
    virtual void Reference(const char* name, RefBase& ref, const RefTarget& target) = 0;
    // Returns false to leave the array as it is; otherwise may change size, and
    // the elements follow, then EndArray.
    virtual bool BeginArray(const char* name, size_t& size) = 0;
    virtual void EndArray() = 0;
    // A plain record (a struct with its own Fields); false skips it.
    virtual bool BeginRecord(const char* name) = 0;
    virtual void EndRecord() = 0;

    template <class T>
    void operator()(const char* name, T& value);
};

namespace field_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
concept Record = requires(T& t, FieldVisitor& f) { t.Fields(f); };

template <class T>
concept Plain = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, glm::vec2> ||
                std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat> ||
                std::is_same_v<T, Color>;

}  // namespace field_detail

template <class T>
void FieldVisitor::operator()(const char* name, T& value) {
    using namespace field_detail;
    if constexpr (Plain<T>) {
        Value(name, value);
    } else if constexpr (std::is_enum_v<T>) {
        using Range = FieldEnum<T>;
        static_assert(Range::declared, "declare the enum's values with a FieldEnum<> beside it");
        static_assert(std::is_same_v<typename Range::type, T>, "the FieldEnum<> names another enum's values");
        int raw = static_cast<int>(value);
        EnumValue(name, raw, Range::first, Range::last);
        value = static_cast<T>(raw);
    } else if constexpr (IsRef<T>::value) {
        Reference(name, value, RefTargetOf<typename T::element_type>());
    } else if constexpr (IsVector<T>::value) {
        size_t size = value.size();
        if (!BeginArray(name, size)) return;
        value.resize(size);
        for (auto& element : value) (*this)(nullptr, element);
        EndArray();
    } else if constexpr (IsStdArray<T>::value) {
        size_t size = value.size();
        if (!BeginArray(name, size)) return;
        for (size_t i = 0; i < value.size() && i < size; ++i) (*this)(nullptr, value[i]);
        EndArray();
    } else if constexpr (Record<T>) {
        if (!BeginRecord(name)) return;
        value.Fields(*this);
        EndRecord();
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be serialised");
    }
}

}  // namespace ic

#include "platform/core/RefTarget.h"
