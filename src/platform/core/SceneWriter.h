#pragma once

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace ic {

class Scene;
class SceneObject;

// Writes scenes and templates as the documents SceneReader loads. Ids number
// the objects in hierarchy order from 1; references to templates are written by
// path; a reference to anything else outside the document is dropped with a warning.
class SceneWriter {
public:
    static nlohmann::json Write(const std::vector<SceneObject*>& roots);
    static nlohmann::json WriteScene(const Scene& scene);
    static nlohmann::json WriteTemplate(const SceneObject& root);
    // Pretty-printed, written atomically (temporary file, then rename).
    static bool Save(const nlohmann::json& document, const std::filesystem::path& file);
};

}  // namespace ic
