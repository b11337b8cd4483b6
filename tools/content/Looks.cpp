/*
 * Creates the shared materials and meshes and saves them to the asset tree under resource names,
 * which the getters later pass to the AssetLibrary to load them back. Build chains its saves with
 * &&, so they run in the written order and the first failure skips the rest. The billboard look
 * comes last and is the one that reads back something saved here.
 */
#include "tools/content/Looks.h"

#include "platform/core/Color.h"
#include "platform/core/Engine.h"
#include "platform/core/Image.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"

namespace ic::author {
namespace {

// Makes a new material on each call, so the colours and smoothness of one look do not touch
// another.
std::shared_ptr<Material> Lit(const Color& colour, float smoothness) {
    auto material = Material::Create("Lit");
    material->SetColor("_BaseColor", colour);
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

// The billboards' built-in picture: the game's colours in diagonal bands.
Image PromotionPicture() {
    constexpr int kWidth = 512;
    constexpr int kHeight = 256;
    Image image = Image::Filled(kWidth, kHeight, Rgba8{20, 32, 60, 255});
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Points with equal x + y lie on one diagonal. Sums 0 to 31 are band, 32 to 95 keep
            // the background, and 96 starts the next band.
            const bool band = ((x + y) / 32) % 3 == 0;
            const bool frame = x < 12 || y < 12 || x >= kWidth - 12 || y >= kHeight - 12;
            // Tested before the band, so the 12 pixel frame stays unbroken where a band meets it.
            if (frame) {
                image.SetPixel(x, y, Rgba8{255, 210, 64, 255});
            } else if (band) {
                image.SetPixel(x, y, Rgba8{42, 112, 214, 255});
            }
        }
    }
    return image;
}

bool BuildBillboardLook(AssetTree& assets) {
    // The picture has to be saved before the material is made, because LoadTexture below asks for
    // it by the name "ads".
    if (!assets.SaveBytes("ads.png", PromotionPicture().EncodePng())) return false;
    auto ads = Material::Create("Lit", "ads");
    ads->SetColor("_BaseColor", Color::White());
    ads->SetTexture("_BaseMap", FindSystem<AssetLibrary>()->LoadTexture("ads"));
    return assets.SaveMaterial(ads, "ads");
}

}  // namespace

std::shared_ptr<Material> Looks::GetMaterial(const std::string& name) { return FindSystem<AssetLibrary>()->LoadMaterial(name); }

std::shared_ptr<Mesh> Looks::GetMesh(const std::string& name) { return FindSystem<AssetLibrary>()->LoadMesh(name); }

bool Looks::Build(AuthoringContext& context) {
    AssetTree& assets = context.assets;
    auto sky = Material::Create("Sky");
    sky->SetColor("_Tint", Color(0.55f, 0.72f, 0.95f, 1.0f));
    sky->SetFloat("_Exposure", 1.1f);
    return assets.SaveMaterial(sky, "Materials/Sky") &&
           assets.SaveMaterial(Lit(Color(0.33f, 0.42f, 0.28f, 1.0f), 0.05f), "Materials/Ground") &&
           assets.SaveMaterial(Lit(Color(0.75f, 0.12f, 0.10f, 1.0f), 0.7f), "Materials/CarPaint") &&
           assets.SaveMaterial(Lit(Color(0.20f, 0.20f, 0.22f, 1.0f), 0.2f), "Materials/Road") &&
           assets.SaveMaterial(Lit(Color(0.78f, 0.74f, 0.66f, 1.0f), 0.1f), "Materials/Building") &&
           assets.SaveMaterial(Lit(Color(0.12f, 0.14f, 0.18f, 1.0f), 0.9f), "Materials/Glass") &&
           assets.SaveMaterial(Lit(Color(0.06f, 0.06f, 0.06f, 1.0f), 0.1f), "Materials/Tyre") &&
           assets.SaveMesh(Primitives::Plane(2000.0f, 2000.0f, 40), "Meshes/Ground") &&
           assets.SaveMesh(Primitives::Box({1.0f, 1.0f, 1.0f}), "Meshes/Cube") &&
           assets.SaveMesh(Primitives::Sphere(0.5f, 20, 12), "Meshes/Sphere") && BuildBillboardLook(assets);
}

}  // namespace ic::author
