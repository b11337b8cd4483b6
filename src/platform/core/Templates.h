#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

namespace ic {

class SceneObject;

// Stored scene objects that are only ever copied (Instantiate), loaded from
// the resource store by path ("Traffic/Car/Sedan" is resources/Traffic/Car/Sedan.json)
// and kept until the engine stops.
class Templates {
public:
    Templates();
    ~Templates();
    Templates(const Templates&) = delete;
    Templates& operator=(const Templates&) = delete;

    static Templates& Get();

    // The template's root object; none, with a warning or an error, when it is
    // missing or malformed.
    SceneObject* Load(std::string_view path);
    // Every template under a folder, in file-name order.
    std::vector<SceneObject*> LoadAll(std::string_view folder);
    // Keeps a tree built in code as the template at `path` (authoring and tests);
    // the tree stops running and moves here.
    SceneObject* Adopt(std::string path, SceneObject& root);
    // The path a template root was loaded or adopted under; empty for anything else.
    std::string PathOf(const SceneObject& root) const;
    bool Contains(const SceneObject& object) const;
    void Clear();

private:
    Scene scene_{"Templates", Scene::Kind::Templates};
    std::map<std::string, SceneObject*, std::less<>> byPath_;
    std::map<const SceneObject*, std::string> pathOf_;
    std::set<std::string, std::less<>> loading_;
};

}  // namespace ic
