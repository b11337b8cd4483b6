/*
 * Builds a GL program out of named pieces of shader text and sets its uniforms by name. Each stage
 * is put together from the shared header, the defines and its own files, then compiled; the two
 * stages are linked, and a failure at either step is logged and leaves the program's name at 0.
 * The setters look their locations up through a cache kept per program, but they write to
 * whichever program is in use, so Use() has to come before them.
 */
#include "platform/render/gl/GlProgram.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/render/gl/ShaderLog.h"

namespace ic {
namespace {

using shader_sources::ShaderFile;

// A stage's pieces as separate strings, each ending its last line, so a line
// of the driver's log can be traced back to the piece it is in.
struct StageSource {
    std::vector<std::string> texts;
    std::vector<ShaderPiece> pieces;

    // The added newline keeps the next piece's first line from running on from this one's last,
    // and makes the newline count equal the line count: "a\nb" is stored as "a\nb\n" and counts 2
    // lines.
    void Add(std::string name, std::string_view text) {
        std::string whole(text);
        if (whole.empty() || whole.back() != '\n') whole.push_back('\n');
        pieces.push_back({std::move(name), static_cast<int>(std::count(whole.begin(), whole.end(), '\n'))});
        texts.push_back(std::move(whole));
    }
};

// The defines come before the files so that the files' #if tests see them. Empty defines are left
// out, since Add would turn them into a blank line.
StageSource Assemble(std::string_view defines, std::span<const ShaderFile> files) {
    StageSource source;
    source.Add("shaders/header.glsl", shader_sources::File("header.glsl").text);
    if (!defines.empty()) source.Add("defines", defines);
    for (const ShaderFile& file : files) source.Add("shaders/" + std::string(file.name), file.text);
    return source;
}

// Returns 0 after logging when the stage does not compile; otherwise the caller owns the shader.
GLuint Compile(GLenum stage, std::string_view label, std::string_view defines, std::span<const ShaderFile> files) {
    const StageSource source = Assemble(defines, files);
    std::vector<const GLchar*> texts;
    std::vector<GLint> lengths;
    // The pointers lead into source.texts, which must stay unchanged until glShaderSource has
    // copied the strings.
    for (const std::string& text : source.texts) {
        texts.push_back(text.data());
        lengths.push_back(static_cast<GLint>(text.size()));
    }
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, static_cast<GLsizei>(texts.size()), texts.data(), lengths.data());
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length can be 0, so at least one zeroed char is kept for log.data() to be a
        // valid empty string.
        std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Error("Shader \"" + std::string(label) + "\" (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   ") does not compile:\n" + LocateShaderLog(log.data(), source.pieces));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

std::string FileNames(std::span<const ShaderFile> files) {
    std::string names;
    for (const ShaderFile& file : files) names += (names.empty() ? "shaders/" : ", shaders/") + std::string(file.name);
    return names;
}

}  // namespace

GlProgram::GlProgram(std::string_view label, std::span<const ShaderFile> vertexFiles,
                     std::span<const ShaderFile> fragmentFiles, std::string_view defines) {
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    GLuint vertex = Compile(GL_VERTEX_SHADER, label, defines, vertexFiles);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, label, defines, fragmentFiles);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // The GL only marks an attached shader for deletion; it goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
        glGetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Error("Shader \"" + std::string(label) + "\" (" + FileNames(vertexFiles) + "; " + FileNames(fragmentFiles) +
                   ") does not link: " + std::string(log.data()));
        glDeleteProgram(program_);
        program_ = 0;
    }
}

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

// A name the program does not use is cached too, as -1. The GL ignores writes to location -1, so
// setting such a uniform does nothing.
GLint GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const GLint location = glGetUniformLocation(program_, name);
    locations_.emplace(name, location);
    return location;
}

void GlProgram::Set(const char* name, const glm::mat3& m) {
    // GL_FALSE means no transpose: glm stores matrices by column, as the GL expects.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

void GlProgram::Set(const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

// The count is in vec4s, not floats. The first value is dereferenced whatever the count, so the
// pointer must not be null.
void GlProgram::SetArray(const char* name, const glm::vec4* values, int count) {
    glUniform4fv(Location(name), count, glm::value_ptr(*values));
}

}  // namespace ic
