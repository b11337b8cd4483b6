/*
 * Declares a component that gives the loading, saving and cloning tests one field for each kind of
 * value and reference they check.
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
    struct Wheel {
        float radius = 0.3f;
        bool front = false;
        // Visited per list element; a key missing from the document leaves the default above in
        // place.
        void Fields(FieldVisitor& f) {
            f("radius", radius);
            f("front", front);
        }
    };
    enum class Mode { Calm, Wild };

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
    // Counts Awake calls, so a test can tell whether a component was woken, and how often.
    int awakeCount = 0;

    void Fields(FieldVisitor& f) override;
    void Awake() override { ++awakeCount; }
};

}  // namespace ic::test
