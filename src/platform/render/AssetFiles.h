#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/MaterialFile.h"

namespace ic {

class Material;
class Mesh;
class Texture;

// Reads and writes render assets in the resource store, by resource name
// ("Meshes/Road01"): meshes as ".mesh", materials as ".mat", textures as ".png".
// Every call reads or writes the file; AssetLibrary shares what was loaded.
class AssetFiles {
public:
    // None (with a warning) when the file is missing or damaged.
    static std::shared_ptr<Mesh> LoadMesh(std::string_view name);
    static std::shared_ptr<Material> LoadMaterial(std::string_view name, const MaterialFile::TextureLoader& textures);
    static std::shared_ptr<Texture> LoadTexture(std::string_view name);

    // Writes under the resource root, making folders; false (with an error)
    // for a name that would leave the root or a file that cannot be written.
    static bool SaveMesh(const Mesh& mesh, std::string_view name);
    static bool SaveMaterial(const Material& material, std::string_view name, const MaterialFile::TextureNamer& nameOf);
    static bool SaveTexture(const Texture& texture, std::string_view name);

    // Whether the name can be a resource: relative, "/"-separated, no "..".
    static bool IsResourceName(std::string_view name);
};

}  // namespace ic
