#pragma once

#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/FieldVisitor.h"

namespace ic {

// Writes fields into a JSON object, the form FieldReader reads back.
class FieldWriter final : public FieldVisitor {
public:
    // The JSON for a reference to this object (null when it cannot be written).
    using RefWriter = std::function<nlohmann::json(Object* target, const RefTarget& type)>;

    explicit FieldWriter(RefWriter refWriter);
    nlohmann::json Take() { return std::move(root_); }

    void Value(const char* name, bool& v) override;
    void Value(const char* name, int& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, double& v) override;
    void Value(const char* name, std::string& v) override;
    void Value(const char* name, glm::vec2& v) override;
    void Value(const char* name, glm::vec3& v) override;
    void Value(const char* name, glm::vec4& v) override;
    void Value(const char* name, glm::quat& v) override;
    void Value(const char* name, Color& v) override;
    void Reference(const char* name, RefBase& ref, const RefTarget& target) override;
    bool BeginArray(const char* name, size_t& size) override;
    void EndArray() override;
    bool BeginRecord(const char* name) override;
    void EndRecord() override;

    // The shortest decimal that reads back as the same float.
    static double Tidy(float v);

private:
    nlohmann::json& Put(const char* name, nlohmann::json value);

    RefWriter refWriter_;
    nlohmann::json root_ = nlohmann::json::object();
    std::vector<nlohmann::json*> levels_;
};

}  // namespace ic
