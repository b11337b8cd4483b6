#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace ic::fuzz {

// A field of every kind a document can carry, so that every reading path is
// reachable from the fuzzer's input.
class AllFields final : public Component {
    IC_COMPONENT(AllFields)
public:
    enum class Mode { Calm, Wild, Stalled };
    struct Wheel {
        float radius = 0.3f;
        bool driven = false;
        Ref<Transform> hub;
        void Fields(FieldVisitor& f);
    };
    // A record holding records and a list.
    struct Axle {
        Wheel left;
        Wheel right;
        std::vector<int> ratios;
        void Fields(FieldVisitor& f);
    };

    bool flag = false;
    int count = 0;
    float speed = 1;
    double distance = 0;
    std::string label;
    glm::vec2 uv{0, 0};
    glm::vec3 offset{0, 0, 0};
    glm::vec4 bounds{0, 0, 0, 0};
    glm::quat turn{1, 0, 0, 0};
    Color tint = Color::White();
    Mode mode = Mode::Calm;
    Ref<SceneObject> target;
    Ref<Transform> point;
    Ref<AllFields> partner;
    std::vector<Ref<Transform>> points;
    std::vector<Wheel> wheels;
    std::array<float, 3> gears{};
    Axle axle;
    std::vector<std::vector<std::string>> stops;

    void Fields(FieldVisitor& f) override;
    void Awake() override { Touch(); }
    void Update() override { Touch(); }
    void OnDestroy() override { Touch(); }

private:
    // Reads through every reference, so a dangling one trips the address sanitizer.
    void Touch();
    size_t reached_ = 0;
};

}  // namespace ic::fuzz

template <>
struct ic::FieldEnum<ic::fuzz::AllFields::Mode>
    : ic::FieldEnumRange<ic::fuzz::AllFields::Mode::Calm, ic::fuzz::AllFields::Mode::Stalled> {};
