#include "tools/content/RouteLooks.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Color.h"
#include "platform/core/Engine.h"
#include "platform/core/Image.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"

namespace ic::author {
namespace {

constexpr int kSize = 128;

uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// One stretch of the ribbon: u across it, v along it in the direction of travel.
// Two chevrons a stretch point the way; the edges are drawn a little stronger so
// the ribbon reads against the asphalt, and the middle stays see-through.
Image RibbonPicture() {
    Image image = Image::Filled(kSize, kSize, Rgba8{0, 0, 0, 0});
    for (int y = 0; y < kSize; ++y) {
        // Pictures are stored top row first and v runs upwards.
        const float v = 1.0f - (static_cast<float>(y) + 0.5f) / kSize;
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float across = std::abs(u - 0.5f);
            const float phase = (v + 0.7f * across) * 2.0f;
            const bool chevron = phase - std::floor(phase) < 0.3f && across < 0.4f;
            const bool edge = across > 0.42f;
            Color c(0.10f, 0.62f, 1.0f, 0.45f);
            if (edge) c = Color(0.20f, 0.75f, 1.0f, 0.85f);
            if (chevron) c = Color(0.92f, 0.98f, 1.0f, 0.9f);
            image.SetPixel(x, y, Rgba8{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)});
        }
    }
    return image;
}

bool SaveRibbonLook(AssetTree& assets) {
    if (!assets.SaveBytes(std::string(RouteLooks::kRibbon) + ".png", RibbonPicture().EncodePng())) return false;
    // Unlit: the route must stay bright in shade and at dusk.
    auto material = Material::Create("Unlit", RouteLooks::kRibbon);
    material->SetColor("_BaseColor", Color::White());
    material->SetFloat("_Surface", 1.0f);
    material->SetTexture("_BaseMap", FindSystem<AssetLibrary>()->LoadTexture(RouteLooks::kRibbon));
    return assets.SaveMaterial(material, RouteLooks::kRibbon);
}

// A flat arrow lying in the ground plane, pointing along +Z: a shaft and a head.
std::shared_ptr<Mesh> ArrowMesh() {
    const std::vector<glm::vec3> vertices{
        {-0.3f, 0.0f, -1.1f}, {0.3f, 0.0f, -1.1f}, {-0.3f, 0.0f, 0.15f}, {0.3f, 0.0f, 0.15f},
        {-0.8f, 0.0f, 0.15f}, {0.8f, 0.0f, 0.15f}, {0.0f, 0.0f, 1.1f},
    };
    // Clockwise seen from above, so every face looks up.
    std::vector<uint32_t> triangles{0, 2, 1, 2, 3, 1, 4, 6, 5};
    auto mesh = Mesh::Create("RouteArrow");
    mesh->SetVertices(vertices);
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

bool SaveArrow(AuthoringContext& context) {
    AssetTree& assets = context.assets;
    auto paint = Material::Create("Unlit", RouteLooks::kArrowPaint);
    paint->SetColor("_BaseColor", Color(1.0f, 0.86f, 0.2f, 1.0f));
    const std::shared_ptr<Mesh> mesh = ArrowMesh();
    if (!assets.SaveMaterial(paint, RouteLooks::kArrowPaint) || !assets.SaveMesh(mesh, RouteLooks::kArrowMesh)) {
        return false;
    }
    SceneObject* arrow = SceneObject::Create("RouteArrow");
    arrow->SetLayer(Layers::GPS);
    arrow->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = arrow->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(paint);
    renderer->shadowCastingMode = ShadowCastingMode::Off;
    renderer->receiveShadows = false;
    SceneObject* adopted = context.engine.TemplateStore().Adopt(RouteLooks::kArrow, *arrow);
    return adopted && assets.SaveTemplate(*adopted, RouteLooks::kArrow);
}

}  // namespace

bool RouteLooks::Build(AuthoringContext& context) { return SaveRibbonLook(context.assets) && SaveArrow(context); }

}  // namespace ic::author
