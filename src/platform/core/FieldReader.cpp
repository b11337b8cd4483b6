/*
 * Loads fields from JSON by answering the visitor calls a component makes for its own fields. A
 * stack of levels tracks the position: the bottom one is the fields object, and BeginArray and
 * BeginRecord push the node that later calls read from until the matching End call pops it. Reads
 * go through Next, which finds the JSON and builds its path; the value is checked before the
 * caller's variable is written, so a failed read leaves that variable as it was. Levels point into
 * the JSON given to the constructor, which must therefore outlive the reader.
 */
#include "platform/core/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFormatError.h"

namespace ic {
namespace {

std::string Describe(const nlohmann::json& j) {
    std::string text = j.dump();
    // Keeps the quoted JSON to 40 bytes: a dump of 100 becomes its first 37 plus three dots.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

}  // namespace

FieldReader::FieldReader(const nlohmann::json& fields, std::string where, Resolver resolver)
    : where_(std::move(where)), resolver_(std::move(resolver)) {
    // Checked before the first level is pushed, because named lookups and Finish treat the bottom
    // node as an object.
    if (!fields.is_object()) Fail("", "\"fields\" must be an object, got " + Describe(fields));
    levels_.push_back({&fields, "", 0, {}});
}

void FieldReader::Finish() {
    if (!levels_.empty()) WarnUnknown(levels_.front());
}

void FieldReader::Fail(const std::string& path, const std::string& problem) const {
    std::string text = where_;
    if (!path.empty()) text += ", field \"" + path + "\"";
    throw SceneFormatError(text + ": " + problem);
}

// Compares the node's keys with the names Next was asked for at this level. A stray key "radius"
// in a record at "wheels[2]" is reported as "wheels[2].radius".
void FieldReader::WarnUnknown(const Level& level) const {
    if (!level.node->is_object()) return;
    for (const auto& [key, value] : level.node->items()) {
        if (std::find(level.seen.begin(), level.seen.end(), key) == level.seen.end()) {
            std::string path = level.path.empty() ? key : level.path + "." + key;
            Log::Warning(where_ + ": unknown field \"" + path + "\" ignored");
        }
    }
}

// A null name means the next array element, and the index moves on only when there is one. The
// path is set even when nothing is found, and before the index moves, so it names the element
// returned.
const nlohmann::json* FieldReader::Next(const char* name, std::string& path) {
    Level& level = levels_.back();
    if (!name) {
        path = level.path + "[" + std::to_string(level.nextElement) + "]";
        if (!level.node->is_array() || level.nextElement >= level.node->size()) return nullptr;
        return &(*level.node)[level.nextElement++];
    }
    path = level.path.empty() ? name : level.path + "." + name;
    // Noted whether or not the key is present; WarnUnknown relies on this list to tell which keys
    // the component knows.
    level.seen.emplace_back(name);
    auto it = level.node->find(name);
    return it == level.node->end() ? nullptr : &*it;
}

void FieldReader::Value(const char* name, bool& v) {
    std::string path;
    const nlohmann::json* j = Next(name, path);
    if (!j) return;
    if (!j->is_boolean()) Fail(path, "expected true or false, got " + Describe(*j));
    v = j->get<bool>();
}

void FieldReader::Value(const char* name, int& v) {
    std::string path;
    const nlohmann::json* j = Next(name, path);
    if (!j) return;
    // Goes by how the number is written: 3 passes, but 3.0 is a floating-point number and is
    // refused.
    if (!j->is_number_integer()) Fail(path, "expected a whole number, got " + Describe(*j));
    // Read at 64 bits so that 3000000000 is seen to exceed the int range instead of being narrowed
    // first.
    const auto wide = j->get<int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX) Fail(path, "number out of range: " + Describe(*j));
    v = static_cast<int>(wide);
}

void FieldReader::EnumValue(const char* name, int& v, int first, int last) {
    std::string path;
    const nlohmann::json* j = Next(name, path);
    if (!j) return;
    // The type test comes first, so a text fails with our message and path, not the JSON library's
    // exception. Comparing at 64 bits stops 4294967297 from narrowing to 1 and passing as a valid
    // value.
    const bool ok = j->is_number_integer() && j->get<int64_t>() >= first && j->get<int64_t>() <= last;
    if (!ok) {
        Fail(path, "expected a whole number from " + std::to_string(first) + " to " + std::to_string(last) +
                       ", got " + Describe(*j));
    }
    v = j->get<int>();
}

float FieldReader::ToFloat(const nlohmann::json& j, const std::string& path) const {
    const double wide = j.get<double>();
    // The negated comparison also catches NaN, which compares false with everything. A value such
    // as 1e39 is a valid double but beyond the largest float, about 3.4e38, and converting it
    // would be undefined.
    if (!(std::abs(wide) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        Fail(path, "number out of range: " + Describe(j));
    }
    return static_cast<float>(wide);
}

void FieldReader::Value(const char* name, float& v) {
    std::string path;
    const nlohmann::json* j = Next(name, path);
    if (!j) return;
    if (!j->is_number()) Fail(path, "expected a number, got " + Describe(*j));
    v = ToFloat(*j, path);
}

void FieldReader::Value(const char* name, double& v) {
    std::string path;
    const nlohmann::json* j = Next(name, path);
    if (!j) return;
    if (!j->is_number()) Fail(path, "expected a number, got " + Describe(*j));
    v = j->get<double>();
}

void FieldReader::Value(const char* name, std::string& v) {
    std::string path;
    const nlohmann::json* j = Next(name, path);
    if (!j) return;
    if (!j->is_string()) Fail(path, "expected a text, got " + Describe(*j));
    v = j->get<std::string>();
}

// Returns false only when the field is absent; a wrong length or a non-number throws. The results
// go to the caller's temporary array, so an element out of range cannot leave a vector half
// changed.
template <size_t N>
bool FieldReader::Floats(const char* name, std::array<float, N>& out, const char* shape, std::string& path) {
    const nlohmann::json* j = Next(name, path);
    if (!j) return false;
    bool ok = j->is_array() && j->size() == N;
    // Starting from ok keeps the loop from indexing something that is not an array of N elements.
    for (size_t i = 0; ok && i < N; ++i) ok = (*j)[i].is_number();
    if (!ok) Fail(path, std::string("expected ") + shape + ", got " + Describe(*j));
    for (size_t i = 0; i < N; ++i) out[i] = ToFloat((*j)[i], path);
    return true;
}

void FieldReader::Value(const char* name, glm::vec2& v) {
    std::array<float, 2> f{};
    std::string path;
    if (Floats(name, f, "[x, y]", path)) v = {f[0], f[1]};
}

void FieldReader::Value(const char* name, glm::vec3& v) {
    std::array<float, 3> f{};
    std::string path;
    if (Floats(name, f, "[x, y, z]", path)) v = {f[0], f[1], f[2]};
}

void FieldReader::Value(const char* name, glm::vec4& v) {
    std::array<float, 4> f{};
    std::string path;
    if (Floats(name, f, "[x, y, z, w]", path)) v = {f[0], f[1], f[2], f[3]};
}

void FieldReader::Value(const char* name, glm::quat& v) {
    std::array<float, 4> f{};
    std::string path;
    if (!Floats(name, f, "a rotation [x, y, z, w]", path)) return;
    // The JSON order is x, y, z, w but the constructor takes w first: [0, 0, 0, 1] becomes quat(1,
    // 0, 0, 0), no rotation.
    const glm::quat q(f[3], f[0], f[1], f[2]);
    // A length near zero has no direction to normalise. Other lengths are stored as given, without
    // normalising.
    if (!(glm::length(q) > 1e-6f)) Fail(path, "a rotation must not be [0, 0, 0, 0]");
    v = q;
}

void FieldReader::Value(const char* name, Color& v) {
    std::array<float, 4> f{};
    std::string path;
    if (Floats(name, f, "a colour [r, g, b, a]", path)) v = {f[0], f[1], f[2], f[3]};
}

void FieldReader::Reference(const char* name, RefBase& ref, const RefTarget& target) {
    std::string path;
    const nlohmann::json* j = Next(name, path);
    if (!j) return;
    // An explicit null clears the reference, whereas a missing field returned above and kept it.
    if (j->is_null()) {
        ref.Reset();
        return;
    }
    if (!j->is_object()) Fail(path, "expected a reference {\"id\": N} or null, got " + Describe(*j));
    std::string error;
    Object* object = resolver_(*j, target, error);
    // The error is looked at before the object, so the type check runs only on what the resolver
    // found without complaint.
    if (!error.empty()) Fail(path, error);
    if (!target.accepts(object)) Fail(path, std::string("the target is not a ") + target.typeName);
    ref.SetObject(object);
}

bool FieldReader::BeginArray(const char* name, size_t& size) {
    std::string path;
    const nlohmann::json* j = Next(name, path);
    if (!j) return false;
    if (!j->is_array()) Fail(path, "expected a list, got " + Describe(*j));
    // The visitor resizes a vector to this, so an empty list empties it. A std::array keeps its
    // length: with 4 elements and 2 in the JSON, only the first 2 are read.
    size = j->size();
    levels_.push_back({j, path, 0, {}});
    return true;
}

void FieldReader::EndArray() {
    // The bottom level must stay on the stack, since Finish still reads it.
    IC_ASSERT(levels_.size() > 1, "EndArray without its BeginArray");
    levels_.pop_back();
}

// On false the caller skips the record and makes no EndRecord call. For a record inside an array,
// Next has already advanced the array's index before the record's own level is pushed.
bool FieldReader::BeginRecord(const char* name) {
    std::string path;
    const nlohmann::json* j = Next(name, path);
    if (!j) return false;
    if (!j->is_object()) Fail(path, "expected an object, got " + Describe(*j));
    levels_.push_back({j, path, 0, {}});
    return true;
}

void FieldReader::EndRecord() {
    IC_ASSERT(levels_.size() > 1, "EndRecord without its BeginRecord");
    // Must run before the pop, which discards the names seen in this record.
    WarnUnknown(levels_.back());
    levels_.pop_back();
}

}  // namespace ic
