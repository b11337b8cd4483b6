/*
 * Checks the triangles that the fill functions write into a UiMeshPart, and the rectangle
 * PreserveAspect returns. A mesh test starts from an empty part, calls one fill function, then
 * looks at positions, texture coordinates or index counts. Radial fills are judged through Area
 * and HasPoint, so the way a pie is split into triangles is left free. The sliced and linear tests
 * also read fixed vertex indices, which ties them to a quad order where vertex 0 is the low corner
 * and vertex 2 the opposite one. Y grows upwards throughout.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include "platform/ui/ImageGeometry.h"
#include "platform/ui/UiMesh.h"

namespace ic {
namespace {

using namespace image_geometry;

constexpr UiRect kSquare{0, 0, 100, 100};
constexpr glm::vec4 kWholeUv{0, 0, 1, 1};

// Sums half the absolute cross product per triangle, so winding doesn't matter. Overlapping
// triangles count twice, which lets a comparison with the expected area catch overlaps as well as
// gaps.
float Area(const UiMeshPart& part) {
    float area = 0.0f;
    // Adding 2 to i, rather than subtracting it from the unsigned size, keeps an empty index list
    // from wrapping around; the area is then 0.
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const glm::vec2 a = part.vertices[part.indices[i]].position;
        const glm::vec2 b = part.vertices[part.indices[i + 1]].position;
        const glm::vec2 c = part.vertices[part.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Looks at vertices only: a point inside the shape that isn't a vertex counts as absent.
bool HasPoint(const UiMeshPart& part, glm::vec2 p) {
    for (const UiMeshVertex& v : part.vertices) {
        if (std::abs(v.position.x - p.x) < 0.01f && std::abs(v.position.y - p.y) < 0.01f) return true;
    }
    return false;
}

struct RadialCase {
    const char* name;
    int origin;  // 0 bottom, 1 right, 2 top, 3 left
    bool clockwise;
    // Fraction of a full turn. Where the sweep ends on a multiple of an eighth, the expected area
    // is simply this times 10000.
    float amount;
    float area;
    std::vector<glm::vec2> mustHave;
    std::vector<glm::vec2> mustNotHave;
};

TEST(ImageGeometry, RadialFillsCoverThePieOfTheirAmount) {
    // At 1/16 the ray meets the top edge 50 * 0.414 = 20.7 right of its middle, so the triangle's
    // area is 0.5 * 50 * 20.7 = 518 and not a sixteenth of the square, 625.
    const float tan22 = std::tan(glm::radians(22.5f));
    // Origins: 0 bottom, 1 right, 2 top, 3 left.
    const RadialCase cases[] = {
        {"top cw 1/4", 2, true, 0.25f, 2500, {{50, 50}, {50, 100}, {100, 100}, {100, 50}}, {{0, 100}}},
        {"top ccw 1/4", 2, false, 0.25f, 2500, {{0, 100}, {0, 50}}, {{100, 100}}},
        {"bottom cw 1/2", 0, true, 0.5f, 5000, {{50, 0}, {0, 0}, {0, 100}, {50, 100}}, {{100, 0}}},
        {"right ccw 1/8", 1, false, 0.125f, 1250, {{100, 50}, {100, 100}}, {{50, 100}}},
        {"left cw 3/4", 3, true, 0.75f, 7500, {{0, 50}, {0, 100}, {100, 100}, {100, 0}, {50, 0}}, {{0, 0}}},
        // Short of the corner: the edge is met where the ray at 22.5 degrees meets it.
        {"top cw 1/16", 2, true, 0.0625f, 0.5f * 50 * 50 * tan22, {{50 + 50 * tan22, 100}}, {{100, 100}}},
        {"full", 0, true, 1.0f, 10000, {{0, 0}, {100, 100}}, {}},
        {"empty", 0, true, 0.0f, 0, {}, {{50, 50}}},
    };
    for (const RadialCase& c : cases) {
        UiMeshPart part;
        FilledRadial360(part, kSquare, kWholeUv, c.origin, c.clockwise, c.amount, Color::White());
        EXPECT_NEAR(Area(part), c.area, 0.05f) << c.name;
        for (glm::vec2 p : c.mustHave) EXPECT_TRUE(HasPoint(part, p)) << c.name << " has " << p.x << "," << p.y;
        for (glm::vec2 p : c.mustNotHave) EXPECT_FALSE(HasPoint(part, p)) << c.name << " lacks " << p.x << "," << p.y;
        for (const UiMeshVertex& v : part.vertices) {
            // The whole texture lies on a square of side 100 at the origin, so uv must be position
            // / 100 even at cut edges: the fill uncovers the image and doesn't stretch it.
            EXPECT_NEAR(v.uv.x, v.position.x / 100.0f, 1e-5f) << c.name;
            EXPECT_NEAR(v.uv.y, v.position.y / 100.0f, 1e-5f) << c.name;
        }
    }
}

TEST(ImageGeometry, RadialFillOfAWideRectangleReachesItsCornersAtEighths) {
    UiMeshPart part;
    // An eighth must end at the corner whatever the proportions. A true 45 degree ray from the
    // centre (200, 50) would leave the top edge at (250, 100) and cover only 1250; reaching (400,
    // 100) gives 0.5 * 200 * 50 = 5000, an eighth of the area.
    FilledRadial360(part, {0, 0, 400, 100}, kWholeUv, 2, true, 0.125f, Color::White());
    EXPECT_TRUE(HasPoint(part, {400, 100}));
    EXPECT_NEAR(Area(part), 400 * 100 / 8.0f, 0.05f);
}

TEST(ImageGeometry, SlicedCornersKeepTheirSizeAndShrinkWhenTheyMust) {
    const glm::vec2 texture{64, 64};
    UiMeshPart part;
    Sliced(part, {0, 0, 100, 60}, kWholeUv, {20, 20, 20, 20}, texture, 1.0f, true, Color::White());
    EXPECT_EQ(part.indices.size(), 9u * 6u);
    EXPECT_TRUE(HasPoint(part, {20, 20}));
    EXPECT_TRUE(HasPoint(part, {80, 40}));
    // The bottom-left corner piece shows the texture's 20 x 20 corner.
    EXPECT_EQ(part.vertices[2].position, glm::vec2(20, 20));
    EXPECT_NEAR(part.vertices[2].uv.x, 20.0f / 64.0f, 1e-6f);

    UiMeshPart hollow;
    Sliced(hollow, {0, 0, 100, 60}, kWholeUv, {20, 20, 20, 20}, texture, 1.0f, false, Color::White());
    // Without the centre, 8 of the 9 quads remain.
    EXPECT_EQ(hollow.indices.size(), 8u * 6u);

    UiMeshPart small;
    // Two borders of 20 need 40 but only 30 is there, so each shrinks to 15 and they meet in the
    // middle. The area check shows that they don't overlap.
    Sliced(small, {0, 0, 30, 30}, kWholeUv, {20, 20, 20, 20}, texture, 1.0f, true, Color::White());
    EXPECT_TRUE(HasPoint(small, {15, 15}));
    EXPECT_NEAR(Area(small), 900.0f, 0.01f);

    UiMeshPart finer;
    // The factor 0.5 halves the drawn border, 20 to 10, and so moves the inner corner to (10, 10).
    Sliced(finer, {0, 0, 100, 60}, kWholeUv, {20, 20, 20, 20}, texture, 0.5f, true, Color::White());
    EXPECT_TRUE(HasPoint(finer, {10, 10}));
}

TEST(ImageGeometry, LinearFillsCutFromTheirOrigin) {
    struct Case {
        bool horizontal;
        bool fromFarEdge;
        UiRect expected;
        glm::vec4 uv;
    };
    const Case cases[] = {
        {true, false, {0, 0, 30, 100}, {0, 0, 0.3f, 1}},
        {true, true, {70, 0, 30, 100}, {0.7f, 0, 1, 1}},
        {false, false, {0, 0, 100, 30}, {0, 0, 1, 0.3f}},
        {false, true, {0, 70, 100, 30}, {0, 0.7f, 1, 1}},
    };
    for (const Case& c : cases) {
        UiMeshPart part;
        FilledLinear(part, kSquare, kWholeUv, c.horizontal, c.fromFarEdge, 0.3f, Color::White());
        // Stops the test here on a mismatch, since vertices 0 and 2 are indexed below.
        ASSERT_EQ(part.vertices.size(), 4u);
        EXPECT_NEAR(part.vertices[0].position.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(part.vertices[0].position.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(part.vertices[2].position.x, c.expected.xMax(), 1e-4f);
        EXPECT_NEAR(part.vertices[2].position.y, c.expected.yMax(), 1e-4f);
        EXPECT_NEAR(part.vertices[0].uv.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(part.vertices[0].uv.y, c.uv.y, 1e-5f);
        EXPECT_NEAR(part.vertices[2].uv.x, c.uv.z, 1e-5f);
        EXPECT_NEAR(part.vertices[2].uv.y, c.uv.w, 1e-5f);
    }
}

TEST(ImageGeometry, PreserveAspectFitsTheSpriteByThePivot) {
    // The sprite is twice as wide as high, so width limits it to 100 x 50; the pivot's 0.5 puts
    // half of the 50 left over below it. In the next two cases the spare 50 is horizontal, and
    // pivot 0 or 1 sends it wholly to one side.
    EXPECT_EQ(PreserveAspect({0, 0, 100, 100}, {200, 100}, {0.5f, 0.5f}), (UiRect{0, 25, 100, 50}));
    EXPECT_EQ(PreserveAspect({0, 0, 100, 100}, {50, 100}, {0, 0}), (UiRect{0, 0, 50, 100}));
    EXPECT_EQ(PreserveAspect({0, 0, 100, 100}, {50, 100}, {1, 1}), (UiRect{50, 0, 50, 100}));
}

}  // namespace
}  // namespace ic
