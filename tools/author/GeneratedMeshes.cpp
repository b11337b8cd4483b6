/*
 * Finds the meshes in a scene that have no resource of their own and saves each under a name made
 * from the prefix and its object's place in the hierarchy.
 */
#include "tools/author/GeneratedMeshes.h"

#include <cctype>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/MeshFilter.h"
#include "tools/author/AssetTree.h"

namespace ic::author {
namespace {

// The object's path from its root, kept to characters every file system takes.
std::string PathOf(const SceneObject& object) {
    // Built from the object upward, putting each parent in front. An object "Wall #2" under
    // "World" becomes "World/Wall__2".
    std::string path;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        std::string part;
        for (const char c : t->sceneObject().name()) part += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

}  // namespace

std::vector<MeshFilter*> MeshFiltersOf(const Scene& scene) {
    std::vector<MeshFilter*> found;
    for (SceneObject* object : scene.AllObjects(true)) {
        if (MeshFilter* filter = object->GetComponent<MeshFilter>()) found.push_back(filter);
    }
    return found;
}

bool SaveGeneratedMeshes(AssetTree& assets, const Scene& scene, const std::string& prefix) {
    // The AssetLibrary must already be registered with the engine, as it is used below without a
    // check.
    AssetLibrary* library = FindSystem<AssetLibrary>();
    std::set<std::string> used;
    for (MeshFilter* filter : MeshFiltersOf(scene)) {
        const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
        if (!mesh) continue;
        const std::string known = library->NameOf(mesh);
        // A mesh with a real resource name can already be referred to; one with a memory name
        // still needs a file.
        if (!known.empty() && !AssetLibrary::IsMemoryName(known)) continue;
        const std::string base = prefix + "/" + PathOf(filter->sceneObject());
        std::string name = base;
        // Siblings may share a name, so repeats get "_2", "_3" and so on. The set lasts for one
        // call, so only the prefix keeps different scenes apart.
        for (int n = 2; used.contains(name); ++n) name = base + "_" + std::to_string(n);
        used.insert(name);
        if (!assets.SaveMesh(mesh, name)) return false;
    }
    return true;
}

}  // namespace ic::author
