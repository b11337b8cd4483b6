#include <gtest/gtest.h>

#include <vector>

#include "platform/render/gl/ShaderLog.h"

namespace ic {
namespace {

TEST(ShaderLog, TracesEachPlaceToItsPiece) {
    const std::vector<ShaderPiece> pieces{{"shaders/header.glsl", 5}, {"defines", 2}, {"shaders/sky.frag.glsl", 30}};
    struct Case {
        const char* driver;
        const char* located;
    };
    const Case cases[] = {
        // Mesa: every string is 0 and the lines run on across them.
        {"0:21(7): error: `dir' undeclared", "shaders/sky.frag.glsl:14: error: `dir' undeclared"},
        {"0:1(10): error: bad version\n0:7(1): warning: unused",
         "shaders/header.glsl:1: error: bad version\ndefines:2: warning: unused"},
        // A driver that numbers the strings counts lines from 1 in each.
        {"2:14(7): error: x", "shaders/sky.frag.glsl:14: error: x"},
        // Places the stage does not have, and lines in other forms, stay as they were.
        {"0:38(1): error: x", "0:38(1): error: x"},
        {"3:2(1): error: x", "3:2(1): error: x"},
        {"error: linking failed\n", "error: linking failed\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocateShaderLog(c.driver, pieces), c.located) << c.driver;
}

}  // namespace
}  // namespace ic
