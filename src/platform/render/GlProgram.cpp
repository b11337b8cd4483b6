/*
 * Builds a GL program from two shader bodies and feeds it uniforms by name. The constructor
 * compiles both stages, links them and keeps the program only if all of that worked; otherwise
 * program_ stays 0 and the reason is in the log. Set and SetArray find the uniform through
 * Location and write it with glUniform calls, which act on the program in use, so Use has to come
 * first.
 */
#include "platform/render/GlProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"

namespace ic {
namespace {

// The header goes first because #version must precede everything else, and the defines come before
// the body so that it sees them. Returns 0 on failure, with nothing left to free.
GLuint Compile(GLenum stage, std::string_view label, std::string_view defines, std::string_view body) {
    const std::string source = std::string(GlProgram::kHeader) + std::string(defines) + std::string(body);
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte, so data() is a terminated string even when the GL has no
        // message.
        std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Error("Shader \"" + std::string(label) + "\" (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   ") does not compile: " + std::string(log.data()));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view label, std::string_view vertexSource, std::string_view fragmentSource,
                     std::string_view defines) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, label, defines, vertexSource);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, label, defines, fragmentSource);
    // Tested after both stages are compiled, so one run logs the errors of both.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; they go with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
        glGetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Error("Shader \"" + std::string(label) + "\" does not link: " + std::string(log.data()));
        glDeleteProgram(program_);
        program_ = 0;
    }
}

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

GLint GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const GLint location = glGetUniformLocation(program_, name);
    // A name the program lacks gives -1, which is cached too; glUniform calls ignore that
    // location.
    locations_.emplace(name, location);
    return location;
}

void GlProgram::Set(const char* name, const glm::mat3& m) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

void GlProgram::Set(const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

void GlProgram::SetArray(const char* name, const glm::vec4* values, int count) {
    glUniform4fv(Location(name), count, glm::value_ptr(*values));
}

}  // namespace ic
