/*
 * Checks Mesh editing and the MeshFile byte format. The mesh tests cover the data derived from
 * vertices and triangles, such as bounds, normals, tangents and index width, and the refusal of
 * bad indices. The file tests encode a mesh, decode the bytes and compare the channels, then feed
 * in damaged bytes that must be refused with an error text.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFile.h"
#include "platform/render/Primitives.h"

namespace ic {
namespace {

// Goes up and then right, which is clockwise seen from negative z, so its front faces negative z.
// Vertices are set before triangles because SetTriangles checks indices against them.
std::shared_ptr<Mesh> Triangle() {
    std::shared_ptr<Mesh> mesh = Mesh::Create("Triangle");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

TEST(Mesh, BoundsHoldEveryVertexAndNothingMore) {
    std::shared_ptr<Mesh> mesh = Mesh::Create();
    mesh->SetVertices({{-1, 2, 3}, {4, -5, 6}, {0, 0, -7}});
    mesh->RecalculateBounds();
    // Each axis takes its minimum from a different vertex: -1 from the first, -5 from the second
    // and -7 from the third.
    EXPECT_EQ(mesh->bounds().min(), glm::vec3(-1, -5, -7));
    EXPECT_EQ(mesh->bounds().max(), glm::vec3(4, 2, 6));

    mesh->Clear();
    // With no vertices left the bounds must fall back to the default, not keep the old box.
    mesh->RecalculateBounds();
    EXPECT_EQ(mesh->bounds(), Bounds{});
}

// Clockwise seen from the front is the front: the computed normals of every
// primitive must match the outward normals it was built with.
TEST(Mesh, RecalculatedNormalsFaceTheClockwiseSide) {
    const std::vector<std::pair<const char*, std::shared_ptr<Mesh>>> shapes{
        {"box", Primitives::Box({2, 3, 4})},
        {"plane", Primitives::Plane(10, 6, 3)},
        {"sphere", Primitives::Sphere(2, 12, 8)},
    };
    for (const auto& [name, shape] : shapes) {
        // A copy, because RecalculateNormals overwrites the normals in the mesh.
        const std::vector<glm::vec3> authored = shape->normals();
        shape->RecalculateNormals();
        ASSERT_EQ(shape->normals().size(), authored.size()) << name;
        // A vertex no triangle uses (a seam copy at a sphere's pole) has no normal.
        std::vector<bool> used(authored.size(), false);
        for (uint32_t index : shape->triangles()) used[index] = true;
        for (size_t i = 0; i < authored.size(); ++i) {
            if (!used[i]) continue;
            // Sphere poles average their fan, so allow a little.
            EXPECT_GT(glm::dot(shape->normals()[i], authored[i]), 0.95f) << name << " vertex " << i;
        }
    }
}

TEST(Mesh, AFaceNormalIsAreaWeightedAndUnitLength) {
    std::shared_ptr<Mesh> mesh = Triangle();
    mesh->RecalculateNormals();
    for (const glm::vec3& n : mesh->normals()) {
        // The edges (0, 1, 0) and (1, 0, 0) have the cross product (0, 0, -1).
        EXPECT_NEAR(n.z, -1.0f, 1e-6f);
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-6f);
    }
}

TEST(Mesh, IndexWidthIsSixteenBitsUntilTheVerticesNeedMore) {
    struct Case {
        size_t vertices;
        IndexFormat requested;
        IndexFormat expected;
    };
    // The width changes between 65535 and 65536 vertices. A request for 32 bits is kept even for
    // three vertices, so the count can widen the format but not narrow it.
    const Case cases[] = {
        {3, IndexFormat::UInt16, IndexFormat::UInt16},
        {65535, IndexFormat::UInt16, IndexFormat::UInt16},
        {65536, IndexFormat::UInt16, IndexFormat::UInt32},
        {3, IndexFormat::UInt32, IndexFormat::UInt32},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Mesh> mesh = Mesh::Create();
        // The format is set before the vertices, so widening has to happen when the vertices
        // arrive.
        mesh->SetIndexFormat(c.requested);
        mesh->SetVertices(std::vector<glm::vec3>(c.vertices));
        EXPECT_EQ(mesh->indexFormat(), c.expected) << c.vertices << " vertices";
    }
}

TEST(Mesh, TrianglesPastTheVerticesAreRefusedAndTheSubMeshKept) {
    LogCapture log;
    std::shared_ptr<Mesh> mesh = Triangle();
    // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 3}));
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(Mesh, SubMeshesAreKeptApartAndCounted) {
    std::shared_ptr<Mesh> mesh = Primitives::Box({1, 1, 1});
    std::vector<uint32_t> all = mesh->GetTriangles(0);
    // The second part has to be copied out before all is cut to its first six indices.
    const std::vector<uint32_t> second(all.begin() + 6, all.end());
    all.resize(6);
    ASSERT_TRUE(mesh->SetTriangles(all, 0));
    ASSERT_TRUE(mesh->SetTriangles(second, 1));
    EXPECT_EQ(mesh->subMeshCount(), 2);
    // The split is 6 + 30 = 36 indices, which makes 2 + 10 = 12 triangles.
    EXPECT_EQ(mesh->triangleCount(), 12);
    EXPECT_EQ(mesh->triangles().size(), 36u);
    // Asking for a submesh that doesn't exist gives an empty list instead of failing.
    EXPECT_TRUE(mesh->GetTriangles(5).empty());
}

TEST(Mesh, TangentsLieInTheSurfaceAlongU) {
    std::shared_ptr<Mesh> plane = Primitives::Plane(4, 4, 2);
    plane->RecalculateTangents();
    ASSERT_EQ(plane->tangents().size(), plane->vertices().size());
    for (size_t i = 0; i < plane->tangents().size(); ++i) {
        const glm::vec4& t = plane->tangents()[i];
        EXPECT_NEAR(glm::dot(glm::vec3(t), plane->normals()[i]), 0.0f, 1e-5f);
        EXPECT_NEAR(t.x, 1.0f, 1e-5f);  // u grows with x
        // The fourth component holds only a sign, which tells on which side the bitangent lies.
        EXPECT_EQ(std::abs(t.w), 1.0f);
    }
}

TEST(Mesh, EditingMovesTheVersionOnAndACloneIsIndependent) {
    std::shared_ptr<Mesh> mesh = Triangle();
    const uint64_t before = mesh->version();
    std::shared_ptr<Mesh> copy = mesh->Clone();
    copy->SetVertices({{5, 5, 5}, {6, 6, 6}, {7, 7, 7}});
    // The copy was given new vertices, so the original would show (5, 5, 5) here if the two shared
    // storage.
    EXPECT_EQ(mesh->vertices()[0], glm::vec3(0, 0, 0));
    mesh->SetUV({{0, 0}, {0, 1}, {1, 0}});
    EXPECT_GT(mesh->version(), before);
}

TEST(MeshFile, RoundTripKeepsEveryChannelAndSubMesh) {
    std::shared_ptr<Mesh> mesh = Primitives::Box({1, 2, 3});
    mesh->SetName("Kerb");
    mesh->SetColors(std::vector<Color>(mesh->vertices().size(), Color{0.1f, 0.2f, 0.3f, 0.4f}));
    mesh->RecalculateTangents();
    // The second submesh reuses vertices of the first, so the file has to keep the lists of
    // indices apart.
    mesh->SetTriangles({0, 1, 2}, 1);
    // A box with 24 vertices would fit 16 bits, so the format comes back as UInt32 only if the
    // file stores it.
    mesh->SetIndexFormat(IndexFormat::UInt32);

    std::string error;
    const std::shared_ptr<Mesh> back = MeshFile::Decode(MeshFile::Encode(*mesh), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->name(), "Kerb");
    EXPECT_EQ(back->vertices(), mesh->vertices());
    EXPECT_EQ(back->normals(), mesh->normals());
    EXPECT_EQ(back->uv(), mesh->uv());
    EXPECT_EQ(back->colors(), mesh->colors());
    EXPECT_EQ(back->tangents(), mesh->tangents());
    EXPECT_EQ(back->subMeshCount(), 2);
    EXPECT_EQ(back->GetTriangles(0), mesh->GetTriangles(0));
    EXPECT_EQ(back->GetTriangles(1), mesh->GetTriangles(1));
    EXPECT_EQ(back->indexFormat(), IndexFormat::UInt32);
    EXPECT_EQ(back->bounds(), mesh->bounds());
}

// Empty channels read into empty vectors, whose storage may be null (UBSan
// catches a copy of nothing into no storage).
TEST(MeshFile, EmptyMeshAndEmptySubMeshRoundTrip) {
    std::shared_ptr<Mesh> empty = Mesh::Create("Nothing");
    empty->SetSubMeshCount(2);
    std::shared_ptr<Mesh> partly = Triangle();
    partly->SetSubMeshCount(2);
    // One mesh has no data at all; the other has vertices and one filled submesh followed by an
    // empty one.
    for (const std::shared_ptr<Mesh>& mesh : {empty, partly}) {
        std::string error;
        const std::shared_ptr<Mesh> back = MeshFile::Decode(MeshFile::Encode(*mesh), &error);
        ASSERT_TRUE(back) << mesh->name() << ": " << error;
        EXPECT_EQ(back->vertices(), mesh->vertices()) << mesh->name();
        EXPECT_EQ(back->subMeshCount(), 2) << mesh->name();
        EXPECT_TRUE(back->GetTriangles(1).empty()) << mesh->name();
    }
}

TEST(MeshFile, ShortOrForeignBytesAreRefused) {
    const std::vector<uint8_t> good = MeshFile::Encode(*Primitives::Box({1, 1, 1}));
    std::vector<uint8_t> foreign = good;
    foreign[0] = 'X';
    // Bytes 12 to 15 hold the vertex count. Read with the low byte first they become 0x7FFFFFFF,
    // or 2147483647, far more vertices than the remaining bytes could supply.
    std::vector<uint8_t> hugeCount = good;
    hugeCount[12] = 0xFF;
    hugeCount[13] = 0xFF;
    hugeCount[14] = 0xFF;
    hugeCount[15] = 0x7F;
    std::vector<uint8_t> trailing = good;
    // One byte too many is refused as well: decoding must use up the input exactly.
    trailing.push_back(0);
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases{
        {"empty", {}},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
        {"cut in the triangles", std::vector<uint8_t>(good.begin(), good.end() - 30)},
        {"foreign magic", foreign},
        {"vertex count too large", hugeCount},
        {"trailing bytes", trailing},
    };
    for (const auto& [name, bytes] : cases) {
        std::string error;
        // A refusal has two parts, a null result and a message in error; callers can rely on both.
        EXPECT_EQ(MeshFile::Decode(bytes, &error), nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

}  // namespace
}  // namespace ic
