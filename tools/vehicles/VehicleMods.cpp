/*
 * Builds the add-on parts of a vehicle out of plain boxes sized from the design's body, so one
 * routine can fit bodies of different width, height and length. BuildModVariant is the way in: it
 * turns away bad indexes, picks the part by its group name, and the chosen routine adds its boxes
 * to the caller's mesh. Throughout, x runs sideways, y up and z towards the front. The rack and
 * the roof unit first measure the high part of the roof through RoofSpan.
 */
#include "tools/vehicles/VehicleMods.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "tools/vehicles/MeshBuilder.h"
#include "tools/vehicles/VehicleDesigns.h"

namespace ic::author {
namespace {

constexpr Color kPlastic{0.12f, 0.12f, 0.13f, 1};
constexpr Color kMetal{0.62f, 0.63f, 0.65f, 1};
constexpr Color kBlackMetal{0.08f, 0.08f, 0.09f, 1};

// Both ends share one height range, its top taken from the waist at the front. The bottom hangs 4
// cm below the ground clearance but never under 12 cm: a clearance of 0.14 gives 0.10, which is
// lifted to 0.12.
void Bumper(const VehicleDesign& d, int index, MeshBuilder& m) {
    const BodyShape& b = d.body;
    const float w = b.width * 0.95f;
    const float low = std::max(d.recipe.groundClearance - 0.04f, 0.12f);
    const float high = b.sill + (b.WaistAt(b.front()) - b.sill) * 0.35f;
    for (float end : {1.0f, -1.0f}) {
        const float z = end > 0 ? b.front() : b.rear();
        const Color skin = index == 1 ? d.paint : kPlastic;
        // The bar is 20 cm deep and centred 4 cm outside the end, so 6 cm stay buried in the body
        // and no gap opens behind it.
        m.Box({0, (low + high) / 2, z + end * 0.04f}, {w, high - low, 0.2f}, skin);
        if (index == 1) {
            // A splitter ahead and a diffuser behind, low and wide.
            m.Box({0, low - 0.02f, z + end * 0.12f}, {w * 1.02f, 0.04f, 0.22f}, kPlastic);
            for (float x : {-0.5f, -0.2f, 0.2f, 0.5f}) {
                m.Box({x * w, low + 0.05f, z + end * 0.12f}, {0.03f, 0.12f, 0.2f}, kPlastic);
            }
        }
        if (index == 2) {
            // A tubular guard standing off the end.
            const float top = b.WaistAt(z) + (end > 0 ? 0.05f : -0.15f);
            const float off = z + end * 0.22f;
            for (float x : {-0.36f, 0.36f}) m.Box({x * w, (low + top) / 2, off}, {0.07f, top - low, 0.07f}, kMetal);
            // The uprights stand 0.36 of the width to each side, so a tube 0.76 wide overlaps
            // both.
            m.Box({0, top, off}, {w * 0.76f, 0.07f, 0.07f}, kMetal);
            m.Box({0, (low + high) / 2, off}, {w * 0.95f, 0.08f, 0.09f}, kMetal);
        }
    }
}

void Spoiler(const VehicleDesign& d, int index, MeshBuilder& m) {
    const BodyShape& b = d.body;
    // Here x is the position along the car and y the roof's height at that point.
    const glm::vec2 tail{d.spoilerZ, b.RoofAt(d.spoilerZ)};
    const float w = b.width * (index == 1 ? 0.8f : 0.92f);
    if (index == 1) {
        // A positive turn about x dips the front edge and lifts the trailing one.
        m.Box({0, tail.y + 0.04f, tail.x + 0.05f}, {w, 0.05f, 0.22f}, d.paint,
              glm::angleAxis(glm::radians(12.0f), glm::vec3(1, 0, 0)));
        return;
    }
    const float lift = 0.32f;
    for (float x : {-0.32f, 0.32f}) m.Box({x * w, tail.y + lift / 2, tail.x + 0.22f}, {0.04f, lift, 0.12f}, kPlastic);
    m.Box({0, tail.y + lift, tail.x + 0.18f}, {w, 0.04f, 0.3f}, d.paint,
          glm::angleAxis(glm::radians(8.0f), glm::vec3(1, 0, 0)));
    for (float x : {-0.5f, 0.5f}) m.Box({x * w, tail.y + lift + 0.03f, tail.x + 0.18f}, {0.02f, 0.1f, 0.28f}, kPlastic);
}

void SideSkirt(const VehicleDesign& d, int index, MeshBuilder& m) {
    const BodyShape& b = d.body;
    // Each wheel holds its axle's z in x and its radius in y. The list must run from front to
    // rear, or the skirt's length turns negative. A front axle at 1.3 with radius 0.33 and arch
    // clearance 0.05 starts the skirt at 0.92, just behind the arch.
    const float front = b.wheels.front().x - b.wheels.front().y - b.archClearance;
    const float back = b.wheels.back().x + b.wheels.back().y + b.archClearance;
    const float low = std::max(d.recipe.groundClearance - 0.05f, 0.1f);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (b.width / 2 + 0.02f);
        m.Box({x, low + 0.08f, (front + back) / 2}, {0.06f, 0.16f, front - back}, index == 2 ? d.paint : kPlastic);
        if (index != 2) continue;
        // Flared arches over both axles, standing out from the body.
        for (const glm::vec2& wheel : b.wheels) {
            const float r = wheel.y + b.archClearance;
            // Five straight pieces follow the arch at -70, -35, 0, 35 and 70 degrees from the top.
            // With r at 0.4 their centres lie about 0.259 apart and each is 0.26 long, so they
            // just meet; fewer pieces would need to be longer.
            for (int i = 0; i < 5; ++i) {
                const float a = glm::radians(-70.0f + 35.0f * static_cast<float>(i));
                const glm::vec3 at{x + side * 0.02f, wheel.y + std::cos(a) * (r + 0.03f), wheel.x + std::sin(a) * (r + 0.03f)};
                m.Box(at, {0.08f, 0.07f, r * 0.65f}, kPlastic, glm::angleAxis(a, glm::vec3(1, 0, 0)));
            }
        }
    }
}

// The stretch of roof at its full height.
glm::vec2 RoofSpan(const BodyShape& b, float& height) {
    height = 0;
    for (float z = b.rear(); z <= b.front(); z += 0.02f) height = std::max(height, b.RoofAt(z));
    // The limits start crossed, so the first sample within 4 cm of the peak sets both. With a peak
    // of 1.45 the samples from 1.41 up count, and a dip between two high parts stays inside the
    // span.
    float front = b.rear(), rear = b.front();
    for (float z = b.rear(); z <= b.front(); z += 0.02f) {
        if (b.RoofAt(z) < height - 0.04f) continue;
        front = std::max(front, z);
        rear = std::min(rear, z);
    }
    // The front limit comes first, so x minus y is the length.
    return {front, rear};
}

void RoofRack(const VehicleDesign& d, int index, MeshBuilder& m) {
    const BodyShape& b = d.body;
    float top = 0;
    const glm::vec2 span = RoofSpan(b, top);
    const float half = b.width * b.roofShare * 0.4f;
    const float length = span.x - span.y - 0.1f;
    const float mid = (span.x + span.y) / 2;
    for (float side : {-1.0f, 1.0f}) {
        m.Box({side * half, top + 0.07f, mid}, {0.05f, 0.05f, length}, kBlackMetal);
        for (float z : {span.x - 0.1f, span.y + 0.1f}) m.Box({side * half, top + 0.03f, z}, {0.06f, 0.06f, 0.06f}, kBlackMetal);
    }
    const int bars = index == 1 ? 2 : 4;
    for (int i = 0; i < bars; ++i) {
        // Bars run from 25 cm behind the span's front to 15 cm ahead of its rear. A length of 1.5
        // puts four bars 0.4 apart. The divisor needs at least two bars.
        const float z = span.x - 0.25f - (length - 0.3f) * static_cast<float>(i) / static_cast<float>(bars - 1);
        m.Box({0, top + 0.11f, z}, {half * 2 + 0.06f, 0.04f, 0.05f}, index == 1 ? kBlackMetal : kMetal);
    }
    if (index == 2) {
        // A basket with a load strapped in it.
        for (float side : {-1.0f, 1.0f}) m.Box({side * half, top + 0.2f, mid}, {0.03f, 0.18f, length - 0.3f}, kMetal);
        // The load's underside is 13 cm above the roof, level with the top of the bars it rests
        // on.
        m.Box({0, top + 0.26f, mid + 0.1f}, {half * 1.5f, 0.26f, std::min(length * 0.45f, 1.6f)},
              Color(0.3f, 0.34f, 0.4f, 1));
    }
}

// Sizes are fixed in metres and suit a long roof. The unit covers 0.8 to 3.2 m ahead of the roof's
// rear and the main fairing 0.3 to 4.5 m behind its front, so they stay apart on roofs longer than
// 7.7 m.
void RoofUnit(const VehicleDesign& d, int index, MeshBuilder& m) {
    const BodyShape& b = d.body;
    float top = 0;
    const glm::vec2 span = RoofSpan(b, top);
    const Color white{0.88f, 0.89f, 0.9f, 1};
    m.Box({0, top + 0.14f, span.y + 2.0f}, {b.width * 0.62f, 0.28f, 2.4f}, white);
    m.Box({0, top + 0.3f, span.y + 2.0f}, {b.width * 0.5f, 0.06f, 2.1f}, kPlastic);
    if (index == 2) {
        // A long fairing over the front half, as on the newer fleet.
        m.Box({0, top + 0.16f, span.x - 2.4f}, {b.width * 0.8f, 0.32f, 4.2f}, d.paint);
        m.Box({0, top + 0.08f, span.x - 0.2f}, {b.width * 0.8f, 0.16f, 0.4f}, d.paint,
              glm::angleAxis(glm::radians(-20.0f), glm::vec3(1, 0, 0)));
    }
}

void RollBar(const VehicleDesign& d, int index, MeshBuilder& m) {
    const BodyShape& b = d.body;
    const float cab = b.rear() + b.bed;
    const float rail = b.bedRail;
    // Sampled 10 cm ahead of the bed's front edge, to read the cab's roof instead of the bed.
    const float roof = b.RoofAt(cab + 0.1f);
    if (index == 1) {
        const float z = cab - 0.3f;
        for (float side : {-1.0f, 1.0f}) m.Box({side * b.width * 0.42f, (rail + roof) / 2, z}, {0.08f, roof - rail, 0.08f}, kBlackMetal);
        m.Box({0, roof, z}, {b.width * 0.9f, 0.08f, 0.08f}, kBlackMetal);
        for (float x : {-0.45f, -0.15f, 0.15f, 0.45f}) m.Box({x * b.width * 0.8f, roof + 0.08f, z}, {0.16f, 0.09f, 0.1f}, kPlastic);
        return;
    }
    // A hard top over the bed, as tall as the cab, its windows dark.
    const float length = cab - b.rear() - 0.12f;
    // The top runs from 4 cm behind the cab to 8 cm short of the tail.
    m.Box({0, (rail + roof - 0.04f) / 2, cab - 0.04f - length / 2}, {b.width * 0.92f, roof - 0.04f - rail, length}, d.paint);
    for (float side : {-1.0f, 1.0f}) {
        // The walls end at 0.46 of the width, so 0.462 keeps the panes just proud of them and
        // visible.
        m.Box({side * b.width * 0.462f, rail + (roof - rail) * 0.6f, cab - 0.06f - length / 2},
              {0.01f, (roof - rail) * 0.5f, length * 0.8f}, Color(0.05f, 0.07f, 0.09f, 1));
    }
}

}  // namespace

bool BuildModVariant(const VehicleDesign& design, const std::string& group, int index, MeshBuilder& mesh) {
    if (index < 0 || index > 2 || (index == 0 && group != "Bumper")) return false;
    if (group == "Bumper") Bumper(design, index, mesh);
    else if (group == "Spoiler") Spoiler(design, index, mesh);
    else if (group == "SideSkirt") SideSkirt(design, index, mesh);
    else if (group == "RoofRack") RoofRack(design, index, mesh);
    else if (group == "RoofUnit") RoofUnit(design, index, mesh);
    else if (group == "RollBar") RollBar(design, index, mesh);
    // An unknown name adds nothing and so gives false, provided the mesh was empty on entry.
    return !mesh.empty();
}

}  // namespace ic::author
