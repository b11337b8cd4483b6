#pragma once

#include <epoxy/gl.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/ShaderSources.h"

namespace ic {

// A linked GL program and its uniform locations, looked up once by name.
class GlProgram {
public:
    // Compiles each stage from header.glsl, the `defines` ("#define ..."
    // lines) and then its files in order; logs the GL's messages, pointed at
    // the files' lines, on failure.
    GlProgram(std::string_view label, std::span<const shader_sources::ShaderFile> vertexFiles,
              std::span<const shader_sources::ShaderFile> fragmentFiles, std::string_view defines = {});
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }

    GLint Location(const char* name);
    void Set(const char* name, int v) { glUniform1i(Location(name), v); }
    void Set(const char* name, float v) { glUniform1f(Location(name), v); }
    void Set(const char* name, const glm::vec2& v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(const char* name, const glm::vec3& v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(const char* name, const glm::vec4& v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const glm::mat3& m);
    void Set(const char* name, const glm::mat4& m);
    void SetArray(const char* name, const glm::vec4* values, int count);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace ic
