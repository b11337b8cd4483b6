#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ic {

// One of the strings a stage's source was handed to the GL in.
struct ShaderPiece {
    std::string name;  // "shaders/lit.frag.glsl"
    int lines = 0;     // each ends with a newline
};

// A GL compile log with each place the driver names as "S:L(C): " (source
// string, line and column) rewritten as "<piece>:<line in it>: ", so the
// message points at the file to fix. Mesa numbers every string 0 and counts
// lines across them, so a line of string 0 is found by counting; a driver
// that numbers the strings counts each from 1. Other lines are kept as they are.
std::string LocateShaderLog(std::string_view driverLog, std::span<const ShaderPiece> pieces);

}  // namespace ic
