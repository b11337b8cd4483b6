/*
 * Turns resource names into files under the resource root and back into render assets. A load
 * looks the name up through Resources, decodes what it finds and stamps the result with its name,
 * while a failure is logged as a warning and gives null. A save first passes PathToWrite, which
 * vets the name and makes the folders, and then reports the outcome through Written. Nothing is
 * kept between calls, so loading one name twice gives two objects.
 */
#include "platform/render/AssetFiles.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFile.h"
#include "platform/render/Texture.h"

namespace ic {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> PathToWrite(std::string_view name, const char* extension) {
    if (!AssetFiles::IsResourceName(name) || Resources::Root().empty()) {
        Log::Error("Cannot save the asset \"" + std::string(name) + "\": not a resource name");
        return std::nullopt;
    }
    // The name is taken as UTF-8 whatever the platform's narrow encoding. The extension is
    // appended, not swapped in, so "Lamp.v2" saved as a material becomes "Lamp.v2.mat".
    fs::path path = Resources::Root() / fs::path(std::u8string(name.begin(), name.end()));
    path += extension;
    std::error_code ec;
    // The error_code overload reports failure without throwing. The path is returned either way,
    // and a failed write is left for the caller to notice.
    fs::create_directories(path.parent_path(), ec);
    return path;
}

bool Written(bool ok, std::string_view name) {
    if (!ok) Log::Error("Cannot write the asset \"" + std::string(name) + "\"");
    return ok;
}

}  // namespace

bool AssetFiles::IsResourceName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    // Refusing ':' shuts out drive prefixes such as "C:", and with them the "memory:" names that
    // AssetLibrary hands out.
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos ||
        name.find(':') != std::string_view::npos) {
        return false;
    }
    // Checks the name part by part. "Meshes/Road01" has 13 characters: the first pass takes
    // "Meshes" and moves start to 7, the second finds no slash, takes "Road01" and moves start to
    // 14, which ends the loop. "a//b" fails on its empty middle part.
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<Mesh> AssetFiles::LoadMesh(std::string_view name) {
    const std::optional<fs::path> path = Resources::Find(name, {MeshFile::kExtension});
    if (!path) {
        Log::Warning("Mesh not found: " + std::string(name));
        return nullptr;
    }
    std::string error;
    std::shared_ptr<Mesh> mesh = MeshFile::Load(*path, &error);
    if (!mesh) {
        Log::Warning("Mesh " + std::string(name) + " not loaded: " + error);
        return nullptr;
    }
    mesh->SetAssetName(std::string(name));
    return mesh;
}

std::shared_ptr<Material> AssetFiles::LoadMaterial(std::string_view name, const MaterialFile::TextureLoader& textures) {
    const std::optional<fs::path> path = Resources::Find(name, {MaterialFile::kExtension});
    if (!path) {
        Log::Warning("Material not found: " + std::string(name));
        return nullptr;
    }
    std::ifstream in(*path, std::ios::binary);
    // With exceptions off, bad JSON gives a discarded value. A file that could not be opened ends
    // up the same way, as empty input does not parse.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    // This text stands when Decode is never reached; otherwise Decode can replace it with its own
    // reason.
    std::string error = "not JSON";
    std::shared_ptr<Material> material =
        document.is_discarded() ? nullptr : MaterialFile::Decode(document, textures, &error);
    if (!material) {
        Log::Warning("Material " + std::string(name) + " not loaded: " + error);
        return nullptr;
    }
    material->SetAssetName(std::string(name));
    return material;
}

std::shared_ptr<Texture> AssetFiles::LoadTexture(std::string_view name) {
    std::shared_ptr<const Image> image = Resources::LoadImage(name);
    if (!image) {
        Log::Warning("Texture not found: " + std::string(name));
        return nullptr;
    }
    std::shared_ptr<Texture> texture = Texture::FromImage(*image, true, std::string(name));
    texture->SetAssetName(std::string(name));
    return texture;
}

bool AssetFiles::SaveMesh(const Mesh& mesh, std::string_view name) {
    const std::optional<fs::path> path = PathToWrite(name, MeshFile::kExtension);
    // A refused name stops here with a null path, already logged by PathToWrite, so Written does
    // not log it a second time.
    return path && Written(MeshFile::Save(mesh, *path), name);
}

bool AssetFiles::SaveMaterial(const Material& material, std::string_view name, const MaterialFile::TextureNamer& nameOf) {
    const std::optional<fs::path> path = PathToWrite(name, MaterialFile::kExtension);
    if (!path) return false;
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    out << MaterialFile::Encode(material, nameOf).dump(2) << '\n';
    return Written(static_cast<bool>(out), name);
}

bool AssetFiles::SaveTexture(const Texture& texture, std::string_view name) {
    const std::optional<fs::path> path = PathToWrite(name, ".png");
    return path && Written(texture.pixels().SavePng(*path), name);
}

}  // namespace ic
