#pragma once

#include <filesystem>
#include <memory>
#include <cstdint>
#include <set>
#include <span>
#include <string>

namespace ic {
class Material;
class Mesh;
class Scene;
class SceneObject;
}  // namespace ic

namespace ic::author {

// The asset tree being written: scenes/<Name>.json and resources/<path>.<ext>.
// Files an earlier run wrote and this one did not are swept away at the end,
// so a removed template never lingers in the game.
class AssetTree {
public:
    AssetTree(std::filesystem::path root, std::filesystem::path content);

    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& content() const { return content_; }

    bool SaveScene(const Scene& scene);
    // The root must have been adopted as the template at `path` first, so
    // that scenes written later refer to it by path.
    bool SaveTemplate(const SceneObject& root, const std::string& path);
    bool SaveText(const std::string& resourcePath, const std::string& text);
    bool SaveBytes(const std::string& resourcePath, std::span<const uint8_t> bytes);
    // Through the asset library, so later references load these very objects.
    bool SaveMesh(const std::shared_ptr<Mesh>& mesh, const std::string& name);
    bool SaveMaterial(const std::shared_ptr<Material>& material, const std::string& name);

    // Removes files under scenes/ and resources/ that this run did not write.
    void SweepStale();
    int written() const { return static_cast<int>(written_.size()); }

private:
    bool Keep(const std::filesystem::path& file, bool saved);

    std::filesystem::path root_;
    std::filesystem::path content_;
    std::set<std::filesystem::path> written_;
};

}  // namespace ic::author
