#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/EngineSystem.h"

namespace ic {

class Material;
class Mesh;
class Texture;

// The engine's render assets by name, so that every reference to one resource
// shares one object: all renderers of "Materials/Lamp" change together. An
// asset stays loaded while something holds it.
// Assets made at run time get a "memory:" name while they live, so a cloned
// object (Instantiate) keeps pointing at the same mesh or material. Such names
// mean nothing in a file: save the asset first (SaveMesh...), then the scene.
// Add one to the engine before loading scenes; without it each reference loads
// its own copy.
class AssetLibrary final : public EngineSystem {
public:

    // A resource name or a live "memory:" name; none (with a warning) when neither.
    std::shared_ptr<Mesh> LoadMesh(std::string_view name);
    std::shared_ptr<Material> LoadMaterial(std::string_view name);
    std::shared_ptr<Texture> LoadTexture(std::string_view name);

    // The asset's resource name, else a "memory:" name given now.
    std::string NameOf(const std::shared_ptr<Mesh>& mesh);
    std::string NameOf(const std::shared_ptr<Material>& material);
    std::string NameOf(const std::shared_ptr<Texture>& texture);

    // Writes the asset as a resource and names it so; later references load this object.
    bool SaveMesh(const std::shared_ptr<Mesh>& mesh, std::string_view name);
    bool SaveMaterial(const std::shared_ptr<Material>& material, std::string_view name);
    bool SaveTexture(const std::shared_ptr<Texture>& texture, std::string_view name);

    static bool IsMemoryName(std::string_view name) { return name.starts_with(kMemoryPrefix); }

    // The same loads without a library (no sharing, no memory names).
    static std::shared_ptr<Mesh> LoadMeshFrom(AssetLibrary* library, std::string_view name);
    static std::shared_ptr<Material> LoadMaterialFrom(AssetLibrary* library, std::string_view name);
    static std::shared_ptr<Texture> LoadTextureFrom(AssetLibrary* library, std::string_view name);

private:
    static constexpr std::string_view kMemoryPrefix = "memory:";

    template <class T>
    struct Cache {
        std::unordered_map<std::string, std::weak_ptr<T>> byName;
        std::unordered_map<const T*, std::string> memoryNames;
    };
    template <class T>
    std::shared_ptr<T> Cached(Cache<T>& cache, std::string_view name);
    template <class T>
    std::string Name(Cache<T>& cache, const std::shared_ptr<T>& asset);

    Cache<Mesh> meshes_;
    Cache<Material> materials_;
    Cache<Texture> textures_;
    uint64_t nextMemoryName_ = 1;
};

}  // namespace ic
