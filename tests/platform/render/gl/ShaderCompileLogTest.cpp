/*
 * Checks that a shader compile error names the source file and the line within that file, though a
 * stage is put together from several files and a block of defines. Each case builds a GlProgram
 * with one broken stage while a LogCapture listens, then searches the logged message for the
 * expected place. A second test asks the shader library for its programs and expects no errors.
 * Both need a live GL context before anything is compiled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/HeadlessGlContext.h"
#include "platform/render/gl/ShaderLibrary.h"
#include "platform/render/gl/ShaderSources.h"

namespace ic {
namespace {

using shader_sources::File;
using shader_sources::ShaderFile;

constexpr int kSize = 16;

// A stage that fails to compile: its files, and where the message must point.
struct BrokenStage {
    const char* name;
    std::vector<ShaderFile> vertex;
    std::vector<ShaderFile> fragment;
    const char* defines;
    std::string expected;
};

// The 1-based line where `call` first appears in `text`.
int LineOfCall(std::string_view text, std::string_view call) {
    // The call must occur in the text, since npos is no usable offset. With two newlines ahead of
    // the match the result is 3.
    const size_t at = text.find(call);
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

std::vector<BrokenStage> Cases() {
    // The undeclared name sits on this piece's own third line. The case below puts two shared
    // files and two defines ahead of it, so a line counted over the joined source would not be 3.
    const ShaderFile brokenFragment{"broken.frag.glsl",
                                    "out vec4 o_color;\n"
                                    "void main() {\n"
                                    "    o_color = vec4(missing);\n"
                                    "}\n"};
    const ShaderFile brokenVertex{"broken.vert.glsl",
                                  "void main() {\n"
                                  "    gl_Position = vec4(ScreenTriangleCorner(), nothing, 1.0);\n"
                                  "}\n"};
    // The expected line is counted in the real file's text, so edits above the call move the
    // expectation along with it.
    const std::string_view lit = File("lit.frag.glsl").text;
    return {
        {"AFragmentAfterSharedPiecesAndDefines",
         {File("ui.vert.glsl")},
         {File("fog_modes.glsl"), File("fog_compiled.glsl"), brokenFragment},
         "#define IC_FOG 1\n#define IC_FOG_LINEAR 1\n",
         "shaders/broken.frag.glsl:3: "},
        {"AVertexAfterTheScreenTriangle",
         {File("screen_triangle.glsl"), brokenVertex},
         {File("stretch.frag.glsl")},
         "",
         "shaders/broken.vert.glsl:2: "},
        // The lit program without its fog pieces: the call to the missing function is the fault.
        {"ARealFileMissingItsSharedPiece",
         {File("mesh.vert.glsl")},
         {File("lit.frag.glsl")},
         "#define IC_FOG 1\n",
         "shaders/lit.frag.glsl:" + std::to_string(LineOfCall(lit, "FogVisibility(cameraDistance2")) + ": "},
    };
}

class ShaderCompileLog : public testing::TestWithParam<BrokenStage> {};

TEST_P(ShaderCompileLog, NamesTheFileAndLineOfTheFault) {
    std::string error;
    // Declared before the program so that it is destroyed after it.
    const std::unique_ptr<HeadlessGlContext> context = HeadlessGlContext::Create(kSize, kSize, &error);
    ASSERT_TRUE(context) << error;
    const BrokenStage& stage = GetParam();
    LogCapture log;
    const GlProgram program(stage.name, stage.vertex, stage.fragment, stage.defines);
    // Stops the test here if nothing was logged, as back() below needs at least one entry.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const std::string& message = log.Entries().back().text;
    // The leading newline requires the place to open a line of the message, not merely to turn up
    // somewhere in it.
    EXPECT_NE(message.find("\n" + stage.expected), std::string::npos) << message;
    EXPECT_EQ(message.find("\n0:"), std::string::npos) << message;
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Stages, ShaderCompileLog, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<BrokenStage>& param) { return param.param.name; });

// Every program of the library compiles from the files as they are.
TEST(ShaderFiles, EveryBuiltInProgramCompiles) {
    std::string error;
    const std::unique_ptr<HeadlessGlContext> context = HeadlessGlContext::Create(kSize, kSize, &error);
    ASSERT_TRUE(context) << error;
    LogCapture log;
    ShaderLibrary library;
    // Feature bits pick the variant, so this covers one rich Lit combination, with the light count
    // at its maximum, and not each possible one.
    library.Lit(kFeatureBaseMap | kFeatureShadows | kFeatureFogExp | kFeatureSpecular | LightCountFeature(kMaxObjectLights));
    library.Unlit(kFeatureBaseMap | kFeatureFogOnly);
    library.Shadow();
    library.Sky();
    library.Stretch();
    library.Particle();
    library.LightPool();
    library.Ui();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace ic
