#include "tools/vehicles/WheelMeshes.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "tools/vehicles/MeshBuilder.h"

namespace ic::author {
namespace {

constexpr int kSides = 20;
constexpr int kSpokes = 5;
constexpr Color kRubber{0.07f, 0.07f, 0.075f, 1};
constexpr Color kRim{1, 1, 1, 1};
constexpr Color kHub{0.55f, 0.56f, 0.58f, 1};
constexpr Color kDisc{0.32f, 0.32f, 0.33f, 1};

glm::vec3 Round(float x, float r, int i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / kSides;
    return {x, std::cos(a) * r, std::sin(a) * r};
}

// A surface of revolution about X through the (x, r) profile, smooth round the axle.
void Revolve(MeshBuilder& mesh, const std::vector<glm::vec2>& profile, const Color& colour) {
    for (size_t p = 0; p + 1 < profile.size(); ++p) {
        std::vector<uint32_t> a, b;
        for (int i = 0; i < kSides; ++i) {
            a.push_back(mesh.Vertex(Round(profile[p].x, profile[p].y, i), colour));
            b.push_back(mesh.Vertex(Round(profile[p + 1].x, profile[p + 1].y, i), colour));
        }
        // The inside of a tyre's tread is the axle; of its side walls, the middle of the tyre.
        for (int i = 0; i < kSides; ++i) {
            const int j = (i + 1) % kSides;
            const glm::vec3 mid = (Round(profile[p].x, profile[p].y, i) + Round(profile[p + 1].x, profile[p + 1].y, j)) / 2.0f;
            const glm::vec3 inside(0, mid.y * 0.2f, mid.z * 0.2f);
            mesh.Quad(a[i], b[i], b[j], a[j], inside);
        }
    }
}

}  // namespace

void BuildWheel(MeshBuilder& mesh, float radius, float width) {
    const float w = width / 2;
    const float rim = radius * 0.64f;
    Revolve(mesh, {{-w, rim}, {-w, radius * 0.9f}, {-w * 0.75f, radius}, {w * 0.75f, radius}, {w, radius * 0.9f},
                   {w, rim}},
            kRubber);
    for (float side : {-1.0f, 1.0f}) {
        // The rim's lip, then a dished face, spokes and a hub cap.
        Revolve(mesh, {{side * w * 0.98f, rim}, {side * w * 0.9f, rim * 0.9f}}, kRim);
        const float face = side * w * 0.12f;
        const uint32_t centre = mesh.Vertex({face, 0, 0}, kDisc);
        std::vector<uint32_t> edge;
        for (int i = 0; i < kSides; ++i) edge.push_back(mesh.Vertex(Round(face, rim * 0.9f, i), kDisc));
        for (int i = 0; i < kSides; ++i) mesh.Triangle(centre, edge[i], edge[(i + 1) % kSides], {-side, 0, 0});
        for (int s = 0; s < kSpokes; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / kSpokes;
            const glm::quat turn = glm::angleAxis(a, glm::vec3(1, 0, 0));
            mesh.Box({side * w * 0.72f, std::cos(a) * rim * 0.47f, std::sin(a) * rim * 0.47f},
                     {w * 0.3f, rim * 0.85f, rim * 0.17f}, kRim, turn);
        }
        mesh.CylinderX({side * w * 0.8f, 0, 0}, rim * 0.2f, w * 0.3f, 8, kHub);
    }
}

void BuildCalliper(MeshBuilder& mesh, float radius, float width) {
    const float rim = radius * 0.64f;
    constexpr Color kRed{0.75f, 0.08f, 0.06f, 1};
    // Behind the axle, high up, where it shows between the spokes.
    const glm::quat turn = glm::angleAxis(glm::radians(-40.0f), glm::vec3(1, 0, 0));
    mesh.Box(turn * glm::vec3(0, rim * 0.72f, 0), {width * 0.8f, rim * 0.22f, rim * 0.5f}, kRed, turn);
}

}  // namespace ic::author
