#pragma once

#include <span>
#include <string_view>

namespace ic {

// The GLSL of the built-in programs: the files of shaders/, compiled into the
// program. They use nothing GLSL ES 3.00 lacks.
namespace shader_sources {

struct ShaderFile {
    std::string_view name;  // "lit.frag.glsl"
    std::string_view text;
};

// Every file, in name order.
std::span<const ShaderFile> Files();
// Throws std::out_of_range for a name that is not there.
const ShaderFile& File(std::string_view name);

}  // namespace shader_sources
}  // namespace ic
