#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/core/FieldVisitor.h"

namespace ic {

// Copies the serialised fields of one component to another of the same type:
// Record() walks the source, Apply() walks the copy in the same order.
// References to objects in `remap` point at their copies.
class FieldCopier {
public:
    using Remap = std::unordered_map<const Object*, Object*>;

    void Record(Component& source);
    void Apply(Component& copy, const Remap& remap);

private:
    enum class Kind : uint8_t { Bool, Int, Float, Double, Text, Vec2, Vec3, Vec4, Quat, Colour, Ref, Array, EndArray, Record, EndRecord };
    struct Entry {
        Kind kind;
        void* source;
        size_t size;
        // Ints are kept by value: an enum field is visited through a local int
        // that is gone by the time the copy is applied.
        int number = 0;
    };
    class Recorder;
    class Applier;

    std::vector<Entry> entries_;
};

}  // namespace ic
