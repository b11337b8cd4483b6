# cmake -DSHADER_FILES=a.glsl|b.glsl -DOUTPUT=EmbeddedShaders.cpp -P EmbedShaders.cmake
# Writes the shader files into a C++ table, each as a raw string literal.
string(REPLACE "|" ";" files "${SHADER_FILES}")
list(SORT files)
set(delimiter "glsl")
set(table "")
foreach(path ${files})
  get_filename_component(name "${path}" NAME)
  file(READ "${path}" text)
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${path} holds )${delimiter}\", which would end its string early")
  endif()
  string(APPEND table "    {\"${name}\", R\"${delimiter}(${text})${delimiter}\"},\n")
endforeach()
file(WRITE "${OUTPUT}" "// Written at build time from the shaders/ folder by EmbedShaders.cmake.
#include \"platform/render/gl/ShaderSources.h\"

namespace ic::shader_sources {
namespace {

constexpr ShaderFile kFiles[] = {
${table}};

}  // namespace

std::span<const ShaderFile> Files() { return kFiles; }

}  // namespace ic::shader_sources
")
