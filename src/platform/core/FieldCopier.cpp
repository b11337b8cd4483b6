/*
 * Copies fields by running the same Fields() method twice with different visitors: one run lists
 * the source's fields in visiting order, the next takes them off that list one by one and writes
 * them to the copy. Apart from ints and array sizes, recording stores only pointers into the
 * source, so the source must stay alive and its arrays must not be reallocated until the last
 * Apply(). One Record() can serve several copies.
 */
#include "platform/core/FieldCopier.h"

#include <stdexcept>

#include "platform/core/Component.h"

namespace ic {

class FieldCopier::Recorder final : public FieldVisitor {
public:
    explicit Recorder(std::vector<Entry>& entries) : entries_(entries) {}

    void Value(const char*, bool& v) override { Add(Kind::Bool, &v); }
    void Value(const char*, int& v) override { entries_.push_back({Kind::Int, nullptr, 0, v}); }
    void Value(const char*, float& v) override { Add(Kind::Float, &v); }
    void Value(const char*, double& v) override { Add(Kind::Double, &v); }
    void Value(const char*, std::string& v) override { Add(Kind::Text, &v); }
    void Value(const char*, glm::vec2& v) override { Add(Kind::Vec2, &v); }
    void Value(const char*, glm::vec3& v) override { Add(Kind::Vec3, &v); }
    void Value(const char*, glm::vec4& v) override { Add(Kind::Vec4, &v); }
    void Value(const char*, glm::quat& v) override { Add(Kind::Quat, &v); }
    void Value(const char*, Color& v) override { Add(Kind::Colour, &v); }
    void Reference(const char*, RefBase& ref, const RefTarget&) override { Add(Kind::Ref, &ref); }
    // Only the size is noted here; the elements follow as entries of their own up to EndArray.
    bool BeginArray(const char*, size_t& size) override {
        entries_.push_back({Kind::Array, nullptr, size, 0});
        return true;
    }
    void EndArray() override { Add(Kind::EndArray, nullptr); }
    bool BeginRecord(const char*) override {
        Add(Kind::Record, nullptr);
        return true;
    }
    void EndRecord() override { Add(Kind::EndRecord, nullptr); }

private:
    void Add(Kind kind, void* source) { entries_.push_back({kind, source, 0, 0}); }
    std::vector<Entry>& entries_;
};

class FieldCopier::Applier final : public FieldVisitor {
public:
    Applier(const std::vector<Entry>& entries, const Remap& remap) : entries_(entries), remap_(remap) {}

    void Value(const char*, bool& v) override { v = *From<bool>(Kind::Bool); }
    void Value(const char*, int& v) override { v = Take(Kind::Int).number; }
    void Value(const char*, float& v) override { v = *From<float>(Kind::Float); }
    void Value(const char*, double& v) override { v = *From<double>(Kind::Double); }
    void Value(const char*, std::string& v) override { v = *From<std::string>(Kind::Text); }
    void Value(const char*, glm::vec2& v) override { v = *From<glm::vec2>(Kind::Vec2); }
    void Value(const char*, glm::vec3& v) override { v = *From<glm::vec3>(Kind::Vec3); }
    void Value(const char*, glm::vec4& v) override { v = *From<glm::vec4>(Kind::Vec4); }
    void Value(const char*, glm::quat& v) override { v = *From<glm::quat>(Kind::Quat); }
    void Value(const char*, Color& v) override { v = *From<Color>(Kind::Colour); }
    void Reference(const char*, RefBase& ref, const RefTarget& target) override {
        // The source's Ref is read now, not when it was recorded. A target found in the remap is
        // swapped for its copy, so links inside a cloned group stay inside it; others keep
        // pointing at the original object.
        Object* object = From<RefBase>(Kind::Ref)->GetObject();
        if (object) {
            auto it = remap_.find(object);
            if (it != remap_.end()) object = it->second;
        }
        // A target that the field's type does not accept becomes null.
        ref.SetObject(target.accepts(object) ? object : nullptr);
    }
    bool BeginArray(const char*, size_t& size) override {
        // The size goes out to the visiting code, which must then visit exactly that many elements
        // for the entries to line up.
        size = Take(Kind::Array).size;
        return true;
    }
    void EndArray() override { Take(Kind::EndArray); }
    bool BeginRecord(const char*) override {
        Take(Kind::Record);
        return true;
    }
    void EndRecord() override { Take(Kind::EndRecord); }

private:
    // Guards the cast in From(): the kind must match before source is read as that type. If the
    // source recorded Float then Bool and the copy asks for Bool first, entry 0 mismatches and
    // this throws.
    const Entry& Take(Kind kind) {
        if (next_ >= entries_.size() || entries_[next_].kind != kind) {
            throw std::logic_error("a component's Fields() visited different fields on two objects of its type");
        }
        return entries_[next_++];
    }
    template <class T>
    const T* From(Kind kind) {
        return static_cast<const T*>(Take(kind).source);
    }

    const std::vector<Entry>& entries_;
    const Remap& remap_;
    size_t next_ = 0;
};

void FieldCopier::Record(Component& source) {
    entries_.clear();
    Recorder recorder(entries_);
    source.Fields(recorder);
}

void FieldCopier::Apply(Component& copy, const Remap& remap) {
    // A new Applier starts at entry 0, so the same recording can be applied again.
    Applier applier(entries_, remap);
    copy.Fields(applier);
}

}  // namespace ic
