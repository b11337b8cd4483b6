/*
 * Builds a JSON tree while a component's fields are visited. The levels_ stack points at the
 * containers still open, with root_ at the bottom. Put adds to the top one, each Begin call pushes
 * the container it has just added and the matching End call pops it, so the two must stay paired.
 */
#include "platform/core/FieldWriter.h"

#include <charconv>
#include <cstdlib>

namespace ic {

FieldWriter::FieldWriter(RefWriter refWriter) : refWriter_(std::move(refWriter)) { levels_.push_back(&root_); }

double FieldWriter::Tidy(float v) {
    char text[32];
    // One byte is held back because to_chars writes no terminator and strtod needs one. Widening
    // 0.1f directly would store 0.10000000149011612; going through the text "0.1" stores 0.1.
    auto result = std::to_chars(text, text + sizeof(text) - 1, v);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

// The returned reference stays good while a child is open, since nothing is added to its parent
// until the child is popped.
nlohmann::json& FieldWriter::Put(const char* name, nlohmann::json value) {
    nlohmann::json& level = *levels_.back();
    if (!name) {
        level.push_back(std::move(value));
        return level.back();
    }
    level[name] = std::move(value);
    return level[name];
}

void FieldWriter::Value(const char* name, bool& v) { Put(name, v); }
void FieldWriter::Value(const char* name, int& v) { Put(name, v); }
void FieldWriter::Value(const char* name, float& v) { Put(name, Tidy(v)); }
void FieldWriter::Value(const char* name, double& v) { Put(name, v); }
void FieldWriter::Value(const char* name, std::string& v) { Put(name, v); }
void FieldWriter::Value(const char* name, glm::vec2& v) { Put(name, {Tidy(v.x), Tidy(v.y)}); }
void FieldWriter::Value(const char* name, glm::vec3& v) { Put(name, {Tidy(v.x), Tidy(v.y), Tidy(v.z)}); }
void FieldWriter::Value(const char* name, glm::vec4& v) {
    Put(name, {Tidy(v.x), Tidy(v.y), Tidy(v.z), Tidy(v.w)});
}
void FieldWriter::Value(const char* name, glm::quat& v) {
    Put(name, {Tidy(v.x), Tidy(v.y), Tidy(v.z), Tidy(v.w)});
}
void FieldWriter::Value(const char* name, Color& v) { Put(name, {Tidy(v.r), Tidy(v.g), Tidy(v.b), Tidy(v.a)}); }

void FieldWriter::Reference(const char* name, RefBase& ref, const RefTarget& target) {
    Object* object = ref.GetObject();
    Put(name, object ? refWriter_(object, target) : nlohmann::json());
}

bool FieldWriter::BeginArray(const char* name, size_t&) {
    levels_.push_back(&Put(name, nlohmann::json::array()));
    return true;
}

void FieldWriter::EndArray() { levels_.pop_back(); }

bool FieldWriter::BeginRecord(const char* name) {
    levels_.push_back(&Put(name, nlohmann::json::object()));
    return true;
}

void FieldWriter::EndRecord() { levels_.pop_back(); }

}  // namespace ic
