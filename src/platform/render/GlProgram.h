#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace ic {

// A linked GL program and its uniform locations, looked up once by name.
class GlProgram {
public:
    // Compiles the two stages after the shared header and the `defines`
    // ("#define ..." lines); logs the GL's messages on failure.
    GlProgram(std::string_view label, std::string_view vertexSource, std::string_view fragmentSource,
              std::string_view defines = {});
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

    // The first line of every shader; "#version 300 es" makes them GLES 3.0.
    static constexpr std::string_view kHeader =
        "#version 330 core\n"
        "precision highp float;\n"
        "precision highp int;\n"
        "precision highp sampler2DShadow;\n";

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace ic
