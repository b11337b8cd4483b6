/*
 * Hands out shared assets by name, reading a file only when no live object is known under that
 * name. The caches hold weak pointers, so listing an asset does not keep it loaded. Asking for the
 * name of an asset without a resource name makes one up and lists it, which lets a later load by
 * that name find the same object. Saving writes the file first and only then renames and lists the
 * asset.
 */
#include "platform/render/AssetLibrary.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/AssetFiles.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace ic {

template <class T>
std::shared_ptr<T> AssetLibrary::Cached(Cache<T>& cache, std::string_view name) {
    auto it = cache.byName.find(std::string(name));
    if (it == cache.byName.end()) return nullptr;
    // Locking both tests and holds the asset, so it cannot be destroyed between the check and the
    // return. An expired entry is erased here, when its name is next asked for.
    if (std::shared_ptr<T> alive = it->second.lock()) return alive;
    cache.byName.erase(it);
    return nullptr;
}

template <class T>
std::string AssetLibrary::Name(Cache<T>& cache, const std::shared_ptr<T>& asset) {
    if (!asset) return {};
    if (!asset->assetName().empty()) {
        // Lists an asset that got its name elsewhere, so a load by that name can find this object;
        // an entry already there is not replaced.
        cache.byName.try_emplace(asset->assetName(), asset);
        return asset->assetName();
    }
    if (auto it = cache.memoryNames.find(asset.get()); it != cache.memoryNames.end()) {
        // The address may belong to a new asset once the old one is gone.
        if (Cached(cache, it->second) == asset) return it->second;
        cache.memoryNames.erase(it);
    }
    // The counter serves all three caches: if a mesh takes "memory:1", the next unnamed texture
    // takes "memory:2". Numbers are not reused, so an old name cannot come to mean a newer asset.
    std::string name = std::string(kMemoryPrefix) + std::to_string(nextMemoryName_++);
    cache.memoryNames[asset.get()] = name;
    cache.byName[name] = asset;
    return name;
}

std::shared_ptr<Mesh> AssetLibrary::LoadMesh(std::string_view name) {
    if (std::shared_ptr<Mesh> cached = Cached(meshes_, name)) return cached;
    // A memory name has no file behind it, so a cache miss ends here instead of going on to the
    // disk.
    if (IsMemoryName(name)) {
        Log::Warning("Mesh not found: " + std::string(name));
        return nullptr;
    }
    std::shared_ptr<Mesh> mesh = AssetFiles::LoadMesh(name);
    // Only a successful load is listed; after a failure the next call tries the file again.
    if (mesh) meshes_.byName[std::string(name)] = mesh;
    return mesh;
}

std::shared_ptr<Material> AssetLibrary::LoadMaterial(std::string_view name) {
    if (std::shared_ptr<Material> cached = Cached(materials_, name)) return cached;
    if (IsMemoryName(name)) {
        Log::Warning("Material not found: " + std::string(name));
        return nullptr;
    }
    std::shared_ptr<Material> material =
        AssetFiles::LoadMaterial(name, [this](const std::string& texture) { return LoadTexture(texture); });
    if (material) materials_.byName[std::string(name)] = material;
    return material;
}

std::shared_ptr<Texture> AssetLibrary::LoadTexture(std::string_view name) {
    if (std::shared_ptr<Texture> cached = Cached(textures_, name)) return cached;
    if (IsMemoryName(name)) {
        Log::Warning("Texture not found: " + std::string(name));
        return nullptr;
    }
    std::shared_ptr<Texture> texture = AssetFiles::LoadTexture(name);
    if (texture) textures_.byName[std::string(name)] = texture;
    return texture;
}

std::string AssetLibrary::NameOf(const std::shared_ptr<Mesh>& mesh) { return Name(meshes_, mesh); }
std::string AssetLibrary::NameOf(const std::shared_ptr<Material>& material) { return Name(materials_, material); }
std::string AssetLibrary::NameOf(const std::shared_ptr<Texture>& texture) { return Name(textures_, texture); }

bool AssetLibrary::SaveMesh(const std::shared_ptr<Mesh>& mesh, std::string_view name) {
    if (!mesh || !AssetFiles::SaveMesh(*mesh, name)) return false;
    // Reached only after the write succeeded, so a failed save leaves the name and the cache as
    // they were. An earlier "memory:" entry stays in place and still finds the object while it
    // lives.
    mesh->SetAssetName(std::string(name));
    meshes_.byName[std::string(name)] = mesh;
    return true;
}

bool AssetLibrary::SaveMaterial(const std::shared_ptr<Material>& material, std::string_view name) {
    if (!material) return false;
    const auto nameOf = [&material](const std::shared_ptr<Texture>& texture) {
        // This only warns: the empty name is still passed on and the save continues.
        if (texture->assetName().empty()) {
            Log::Warning("Material \"" + material->name() + "\" uses a texture with no resource file; save it first");
        }
        return texture->assetName();
    };
    if (!AssetFiles::SaveMaterial(*material, name, nameOf)) return false;
    material->SetAssetName(std::string(name));
    materials_.byName[std::string(name)] = material;
    return true;
}

bool AssetLibrary::SaveTexture(const std::shared_ptr<Texture>& texture, std::string_view name) {
    if (!texture || !AssetFiles::SaveTexture(*texture, name)) return false;
    texture->SetAssetName(std::string(name));
    textures_.byName[std::string(name)] = texture;
    return true;
}

std::shared_ptr<Mesh> AssetLibrary::LoadMeshFrom(AssetLibrary* library, std::string_view name) {
    return library ? library->LoadMesh(name) : AssetFiles::LoadMesh(name);
}

std::shared_ptr<Material> AssetLibrary::LoadMaterialFrom(AssetLibrary* library, std::string_view name) {
    if (library) return library->LoadMaterial(name);
    // With no library, two materials naming one texture each read their own copy.
    return AssetFiles::LoadMaterial(name, [](const std::string& texture) { return AssetFiles::LoadTexture(texture); });
}

std::shared_ptr<Texture> AssetLibrary::LoadTextureFrom(AssetLibrary* library, std::string_view name) {
    return library ? library->LoadTexture(name) : AssetFiles::LoadTexture(name);
}

}  // namespace ic
