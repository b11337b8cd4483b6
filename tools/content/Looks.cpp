#include "content/Looks.h"

#include "author/AssetTree.h"
#include "author/AuthoringStep.h"
#include "platform/core/Color.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"

namespace ic::author {
namespace {

std::shared_ptr<Material> Lit(const Color& colour, float smoothness) {
    auto material = Material::Create("Lit");
    material->SetColor("_BaseColor", colour);
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

}  // namespace

std::shared_ptr<Material> Looks::GetMaterial(const std::string& name) { return AssetLibrary::Current()->LoadMaterial(name); }

std::shared_ptr<Mesh> Looks::GetMesh(const std::string& name) { return AssetLibrary::Current()->LoadMesh(name); }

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
           assets.SaveMesh(Primitives::Sphere(0.5f, 20, 12), "Meshes/Sphere");
}

}  // namespace ic::author
