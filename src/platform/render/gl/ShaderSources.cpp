/*
 * Finds a built-in shader by exact name with a linear scan, and throws when no entry has that
 * name.
 */
#include "platform/render/gl/ShaderSources.h"

#include <stdexcept>
#include <string>

namespace ic::shader_sources {

const ShaderFile& File(std::string_view name) {
    for (const ShaderFile& file : Files()) {
        if (file.name == name) return file;
    }
    throw std::out_of_range("no shader file \"" + std::string(name) + "\"");
}

}  // namespace ic::shader_sources
