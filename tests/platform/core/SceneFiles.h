/*
 * Gives the scene tests a component whose members span numbers, text, vectors, enums, references
 * and lists of nested structs. The specialisations at the end give the loader the valid range of
 * each enum.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace ic::test {

// A component with a field of every kind scene documents carry.
class Holder : public Component {
    IC_COMPONENT(Holder)
public:
    enum class Mode { Calm, Wild };
    enum class Side { Left, Middle, Right };
    // A key missing from the document leaves the initial value, so an empty {} yields a radius of
    // 0.3.
    struct Wheel {
        float radius = 0.3f;
        bool front = false;
        Side side = Side::Left;
        void Fields(FieldVisitor& f) {
            f("radius", radius);
            f("front", front);
            f("side", side);
        }
    };

    int count = 0;
    float speed = 1;
    std::string label;
    glm::vec3 offset{0, 0, 0};
    Color tint = Color::White();
    Mode mode = Mode::Calm;
    Ref<SceneObject> target;
    Ref<Transform> point;
    Ref<Holder> partner;
    std::vector<Ref<Transform>> points;
    std::vector<Wheel> wheels;
    int awakeCount = 0;

    void Fields(FieldVisitor& f) override;
    void Awake() override { ++awakeCount; }
};

}  // namespace ic::test

// Both ends are inclusive, so Mode accepts 0 and 1. An enumerator added after Wild needs this end
// moved.
template <>
struct ic::FieldEnum<ic::test::Holder::Mode>
    : ic::FieldEnumRange<ic::test::Holder::Mode::Calm, ic::test::Holder::Mode::Wild> {};
template <>
struct ic::FieldEnum<ic::test::Holder::Side>
    : ic::FieldEnumRange<ic::test::Holder::Side::Left, ic::test::Holder::Side::Right> {};
