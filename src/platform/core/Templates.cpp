/*
 * Holds one master tree per template in a scene of its own and finds it by path. Load builds a
 * tree from its JSON file on first use and returns the same root afterwards, while Adopt registers
 * a tree that already exists. The two maps mirror each other, path to root and root to path, and
 * must change together.
 */
#include "platform/core/Templates.h"

#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneFormatError.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneReader.h"

namespace ic {

Templates::Templates() = default;

// Clears while scene_ and the maps are still alive.
Templates::~Templates() { Clear(); }

Templates& Templates::Get() { return Engine::Get().TemplateStore(); }

SceneObject* Templates::Load(std::string_view path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    auto file = Resources::Find(path, {".json"});
    if (!file) {
        Log::Warning("Template not found: " + std::string(path));
        return nullptr;
    }
    // A path still in this set means Load was entered again for it while its own document was
    // being built; stopping here prevents endless recursion.
    if (loading_.count(path)) {
        Log::Error("Template \"" + std::string(path) + "\" refers to itself");
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    loading_.emplace(path);
    SceneReader reader(file->string(), text.str());
    SceneObject* root = nullptr;
    try {
        // The unlimited budget lets one call do the whole build.
        reader.Step(scene_, SIZE_MAX);
        // Throwing inside the try sends a wrong root count down the same path as a malformed
        // document: logged, then discarded.
        if (reader.Roots().size() != 1) {
            throw SceneFormatError(file->string() + ": a template needs exactly one root object, it has " +
                                   std::to_string(reader.Roots().size()));
        }
        root = reader.Roots().front();
    } catch (const SceneFormatError& e) {
        Log::Error(e.what());
        reader.Discard();
    }
    loading_.erase(loading_.find(path));
    // A failure is not remembered, so the next Load of this path tries again.
    if (!root) return nullptr;
    byPath_.emplace(std::string(path), root);
    pathOf_.emplace(root, std::string(path));
    return root;
}

std::vector<SceneObject*> Templates::LoadAll(std::string_view folder) {
    std::vector<SceneObject*> found;
    for (const std::string& path : Resources::List(folder, {".json"})) {
        if (SceneObject* root = Load(path)) found.push_back(root);
    }
    return found;
}

SceneObject* Templates::Adopt(std::string path, SceneObject& root) {
    if (auto it = byPath_.find(path); it != byPath_.end()) {
        Log::Warning("Template \"" + path + "\" replaced");
        // The old root leaves pathOf_ while its pointer is still valid.
        pathOf_.erase(it->second);
        DestroyImmediate(it->second);
        byPath_.erase(it);
    }
    // Detached first, since SceneWriter looks up a template's path by the topmost object of its
    // tree.
    root.transform().SetParent(nullptr);
    Engine::Get().Scenes().MoveToScene(root, scene_);
    byPath_.emplace(path, &root);
    pathOf_.emplace(&root, path);
    return &root;
}

std::string Templates::PathOf(const SceneObject& root) const {
    auto it = pathOf_.find(&root);
    return it == pathOf_.end() ? std::string() : it->second;
}

// True for objects at any depth of a template, not just for roots.
bool Templates::Contains(const SceneObject& object) const { return object.scene() == &scene_; }

// The loop relies on DestroyImmediate taking the root out of the list at once. The maps are
// emptied afterwards because their pointers are dead by then.
void Templates::Clear() {
    while (!scene_.RootList().empty()) DestroyImmediate(&scene_.RootList().back()->sceneObject());
    byPath_.clear();
    pathOf_.clear();
}

}  // namespace ic
