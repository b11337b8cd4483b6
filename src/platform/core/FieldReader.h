#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/FieldVisitor.h"

namespace ic {

// Fills fields from a JSON object. Missing fields keep their values; a value of
// the wrong shape throws SceneFormatError naming `where` and the field's path;
// fields the component does not have are reported as warnings.
class FieldReader final : public FieldVisitor {
public:
    // Turns a reference's JSON into its target, or sets error.
    using Resolver = std::function<Object*(const nlohmann::json& ref, const RefTarget& target, std::string& error)>;

    FieldReader(const nlohmann::json& fields, std::string where, Resolver resolver);
    // Call after the component's Fields(): warns about unknown fields.
    void Finish();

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
    void EnumValue(const char* name, int& v, int first, int last) override;
    void Reference(const char* name, RefBase& ref, const RefTarget& target) override;
    bool BeginArray(const char* name, size_t& size) override;
    void EndArray() override;
    bool BeginRecord(const char* name) override;
    void EndRecord() override;

private:
    struct Level {
        const nlohmann::json* node;
        std::string path;
        size_t nextElement = 0;
        std::vector<std::string> seen;
    };
    // The JSON for the named field (or the next element); none when absent.
    const nlohmann::json* Next(const char* name, std::string& path);
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const;
    void WarnUnknown(const Level& level) const;
    template <size_t N>
    bool Floats(const char* name, std::array<float, N>& out, const char* shape, std::string& path);
    float ToFloat(const nlohmann::json& j, const std::string& path) const;

    std::string where_;
    Resolver resolver_;
    std::vector<Level> levels_;
};

}  // namespace ic
