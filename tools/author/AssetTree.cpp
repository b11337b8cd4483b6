/*
 * Writes scenes, templates, raw resources, meshes and materials below one root folder and
 * remembers each file that was saved. Every save ends in Keep, which logs a failure or records the
 * path in written_. SweepStale then deletes whatever is on disk but not in that set, so it must
 * come after the last save of a run.
 */
#include "tools/author/AssetTree.h"

#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneWriter.h"
#include "platform/render/AssetLibrary.h"

namespace ic::author {

namespace fs = std::filesystem;

AssetTree::AssetTree(fs::path root, fs::path content) : root_(std::move(root)), content_(std::move(content)) {}

bool AssetTree::SaveScene(const Scene& scene) {
    const fs::path file = root_ / "scenes" / (scene.name() + ".json");
    return Keep(file, SceneWriter::Save(SceneWriter::WriteScene(scene), file));
}

bool AssetTree::SaveTemplate(const SceneObject& root, const std::string& path) {
    const fs::path file = root_ / "resources" / (path + ".json");
    return Keep(file, SceneWriter::Save(SceneWriter::WriteTemplate(root), file));
}

bool AssetTree::SaveText(const std::string& resourcePath, const std::string& text) {
    return SaveBytes(resourcePath, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Writes to a neighbouring .tmp file and renames it over the target, so a failed write leaves the
// previous file intact. Unlike templates, resourcePath must already include its extension.
bool AssetTree::SaveBytes(const std::string& resourcePath, std::span<const uint8_t> bytes) {
    const fs::path file = root_ / "resources" / resourcePath;
    const fs::path temporary = file.string() + ".tmp";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Leaving the block closes the stream before the rename, which some platforms refuse for
        // an open file.
        if (!out.flush()) return Keep(file, false);
    }
    fs::rename(temporary, file, error);
    return Keep(file, !error);
}

bool AssetTree::SaveMesh(const std::shared_ptr<Mesh>& mesh, const std::string& name) {
    AssetLibrary* library = FindSystem<AssetLibrary>();
    // The path recorded here has to match the file the library writes, or SweepStale would delete
    // the fresh mesh. Without a registered library the save counts as failed.
    return Keep(root_ / "resources" / (name + ".mesh"), library && library->SaveMesh(mesh, name));
}

bool AssetTree::SaveMaterial(const std::shared_ptr<Material>& material, const std::string& name) {
    AssetLibrary* library = FindSystem<AssetLibrary>();
    return Keep(root_ / "resources" / (name + ".mat"), library && library->SaveMaterial(material, name));
}

bool AssetTree::Keep(const fs::path& file, bool saved) {
    if (!saved) {
        Log::Error("Could not write " + file.string());
        return false;
    }
    // Normalized here and again in the sweep, so "a/../b.json" and "b.json" count as one file.
    written_.insert(file.lexically_normal());
    return true;
}

void AssetTree::SweepStale() {
    for (const char* folder : {"scenes", "resources"}) {
        std::error_code error;
        if (!fs::is_directory(root_ / folder, error)) continue;
        // Collected first and removed afterwards, so the directory walk never runs over entries
        // that are being deleted.
        std::vector<fs::path> stale;
        for (const auto& entry : fs::recursive_directory_iterator(root_ / folder, error)) {
            if (entry.is_regular_file() && !written_.contains(entry.path().lexically_normal())) {
                stale.push_back(entry.path());
            }
        }
        for (const auto& file : stale) {
            Log::Info("Removing stale asset " + file.string());
            fs::remove(file, error);
        }
    }
}

}  // namespace ic::author
