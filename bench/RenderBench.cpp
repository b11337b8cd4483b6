/*
 * Measures how long the engine takes to draw a generated city off screen, for a given object count
 * and quality level. The benchmark opens a headless GL context, starts an engine whose render
 * system draws into it, builds the scene in code and runs one untimed frame before handing over to
 * the shared frame timer. Building the scene sets global render settings and creates objects
 * without naming an engine, so it has to come after the engine exists.
 */
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <cmath>
#include <memory>
#include <vector>

#include "FrameTiming.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/HeadlessGlContext.h"

namespace ic {
namespace {

constexpr float kPi = 3.14159265f;

// A tower of 500 triangles: 25 sides, 9 storeys, and its two caps.
std::shared_ptr<Mesh> Tower(float radius, float height) {
    // The sides give 25 * 9 * 2 = 450 triangles and the caps 2 * 25 = 50, so changing either
    // constant changes the load being measured.
    constexpr int kSides = 25, kStoreys = 9;
    std::vector<glm::vec3> vertices, normals;
    std::vector<uint32_t> triangles;
    for (int y = 0; y <= kStoreys; ++y) {
        // Runs to kSides inclusive, so each ring has 26 vertices with the last lying on the first;
        // the quads below can then use s + 1 without wrapping.
        for (int s = 0; s <= kSides; ++s) {
            const float a = static_cast<float>(s) / kSides * 2.0f * kPi;
            const glm::vec3 n(std::cos(a), 0, std::sin(a));
            vertices.push_back(n * radius + glm::vec3(0, height * static_cast<float>(y) / kStoreys, 0));
            normals.push_back(n);
        }
    }
    const uint32_t row = kSides + 1;
    for (uint32_t y = 0; y < kStoreys; ++y) {
        for (uint32_t s = 0; s < kSides; ++s) {
            const uint32_t a = y * row + s, b = a + row;
            // Both triangles wind to face outward. For y = 1 and s = 2, a is 28 and b is 54, which
            // gives 28, 54, 29 and 29, 54, 55.
            for (uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) triangles.push_back(i);
        }
    }
    for (int cap = 0; cap < 2; ++cap) {
        // Caps need vertices of their own because their normals point along y, not outward. The
        // sides took 260 vertices, so the bottom centre is 260 and its ring starts at 261.
        const auto centre = static_cast<uint32_t>(vertices.size());
        const float h = cap ? height : 0.0f;
        vertices.push_back({0, h, 0});
        normals.push_back({0, cap ? 1.0f : -1.0f, 0});
        const auto ring = static_cast<uint32_t>(vertices.size());
        for (int s = 0; s < kSides; ++s) {
            const float a = static_cast<float>(s) / kSides * 2.0f * kPi;
            vertices.push_back({std::cos(a) * radius, h, std::sin(a) * radius});
            normals.push_back({0, cap ? 1.0f : -1.0f, 0});
        }
        for (uint32_t s = 0; s < kSides; ++s) {
            // This ring has no duplicate closing vertex, so the last side wraps: s = 24 gives ring
            // + 0.
            const uint32_t next = ring + (s + 1) % kSides;
            // The index order flips between the caps so that the top one faces up and the bottom
            // one down.
            if (cap) {
                for (uint32_t i : {centre, next, ring + s}) triangles.push_back(i);
            } else {
                for (uint32_t i : {centre, ring + s, next}) triangles.push_back(i);
            }
        }
    }
    std::shared_ptr<Mesh> mesh = Mesh::Create("Tower");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

// 300 static towers of 500 triangles on a 15 x 20 grid of city blocks in six
// materials, a sunlit ground with shadows and fog, seen from a street corner.
void BuildCity(int objects, int quality) {
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogStartDistance = 50;
    RenderSettings::fogEndDistance = 400;
    RenderQuality::SetQualityLevel(quality);

    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 6; ++i) {
        std::shared_ptr<Material> m = Material::Create("Lit", "Facade " + std::to_string(i));
        m->SetColor("_BaseColor", {0.4f + 0.1f * static_cast<float>(i), 0.5f, 0.6f - 0.05f * static_cast<float>(i), 1});
        materials.push_back(m);
    }
    std::vector<std::shared_ptr<Mesh>> towers;
    for (int i = 0; i < 4; ++i) towers.push_back(Tower(4.0f + static_cast<float>(i), 12.0f + 8.0f * static_cast<float>(i)));

    SceneObject* ground = SceneObject::Create("Ground");
    ground->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Plane(600, 600, 4));
    ground->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Lit", "Asphalt"));
    for (int i = 0; i < objects; ++i) {
        SceneObject* o = SceneObject::Create("Tower");
        // Tower 37 is in column 7 and row 2, which puts it at x = 0, z = 0. With 300 towers the
        // grid spans x from -140 to 140 and z from -40 to 340.
        o->transform().SetPosition({static_cast<float>(i % 15) * 20.0f - 140.0f, 0, static_cast<float>(i / 15) * 20.0f - 40.0f});
        // Meshes cycle every 4 towers and materials every 6, so the same pairing comes back every
        // 12 towers.
        o->AddComponent<MeshFilter>()->SetSharedMesh(towers[static_cast<size_t>(i * 7 % 4)]);
        MeshRenderer* r = o->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(materials[static_cast<size_t>(i * 5 % 6)]);
        r->isStatic = true;
    }

    SceneObject* sun = SceneObject::Create("Sun");
    sun->transform().SetEulerAngles({50, 30, 0});
    Light* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->shadows = LightShadows::Soft;

    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({-150, 8, -60});
    eye->transform().LookAt({0, 5, 100});
    eye->AddComponent<Camera>()->farClipPlane = 1000;
}

void BM_RenderCityBlock(benchmark::State& state) {
    // As the game does at start-up: software rasterisers churn large buffers.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // Together the three settings serve blocks below 32 MiB from the heap, keep up to 256 MiB of
    // freed memory at its top and grow it with 64 MiB to spare, so repeated large allocations
    // seldom go back to the kernel.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);

    std::string error;
    std::unique_ptr<HeadlessGlContext> context = HeadlessGlContext::Create(1280, 720, &error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        // The engine lives in this inner scope so that it and its render system are destroyed
        // while the GL context still exists.
        EngineOptions options;
        options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
        Engine engine(std::move(options));
        auto system = std::make_unique<RenderSystem>();
        // Taken before ownership moves to the engine; the pointer stays usable only as long as the
        // engine does.
        RenderSystem* render = system.get();
        render->SetFrameTarget(context->target());
        engine.AddSystem(std::move(system));
        BuildCity(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        // The first frame batches the towers and uploads everything.
        engine.Frame();
        // Waits until GL has completed the set-up work, so that none of it spills into the timed
        // frames.
        glFinish();

        TimeRenderedFrames(state, engine, *render);
        state.SetLabel(context->rendererName());
        state.counters["batches"] = render->staticBatchCount();
    }
}
// Objects, quality level (0 low: no shadows; 1 medium; 2 high: 4x MSAA, none on a software GL).
BENCHMARK(BM_RenderCityBlock)->Args({300, 0})->Args({300, 1})->Args({300, 2})->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace ic
