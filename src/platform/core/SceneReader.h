#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace ic {

class Component;
class Scene;
class SceneObject;

// Builds the objects of a scene or template document into a scene that does
// not run yet, a slice at a time. Any fault throws SceneFormatError naming the
// file, the object and the field; Discard() then removes what was built.
//
//   {"objects": [{"id": 1, "name": "Spawn", "parent": 0, "active": true, "tag": "Untagged",
//                 "layer": "Default", "position": [0, 0, 0], "rotation": [0, 0, 0, 1],
//                 "scale": [1, 1, 1],
//                 "components": [{"type": "GameManager", "enabled": true, "fields": {...}}]}]}
//
// Objects come parents first; "parent" names an earlier id. A reference is
// {"id": N, "type": T}, or {"template": path, "path": "Child/Grandchild", "type": T}.
class SceneReader {
public:
    SceneReader(std::string source, std::string text);
    ~SceneReader();
    SceneReader(const SceneReader&) = delete;
    SceneReader& operator=(const SceneReader&) = delete;

    void Parse();
    // Does up to `budget` objects' worth of work; true once everything is built.
    bool Step(Scene& target, size_t budget);
    float Fraction() const;
    const std::vector<SceneObject*>& Roots() const { return roots_; }
    void Discard();

private:
    struct Entry {
        const nlohmann::json* node = nullptr;
        int64_t id = 0;
        int depth = 0;  // parents above it
        std::string name;
        SceneObject* object = nullptr;
    };
    void Create(Scene& target, size_t index);
    void Fill(size_t index);
    std::string Where(size_t index) const;

    std::string source_;
    std::string text_;
    nlohmann::json document_;
    std::vector<Entry> entries_;
    std::unordered_map<int64_t, size_t> byId_;
    std::vector<SceneObject*> roots_;
    size_t created_ = 0;
    size_t filled_ = 0;
    bool parsed_ = false;
};

}  // namespace ic
