#pragma once

#include <string>
#include <vector>

namespace ic {

class SceneObject;
class Transform;

// A loaded scene: a name and its root objects in order.
class Scene {
public:
    enum class Kind {
        Loaded,      // a scene from the asset tree, or made at run time
        Persistent,  // objects that survive scene loads
        Staged,      // being loaded: nothing in it runs yet
        Templates,   // stored objects that are only ever copied
    };

    Scene(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    // Its objects run: they are awake, enabled and called by the loop.
    bool live() const { return kind_ == Kind::Loaded || kind_ == Kind::Persistent; }
    bool isLoaded() const { return live(); }

    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<SceneObject*> GetRootObjects() const;
    // Every object in hierarchy order: each root, then its descendants depth first.
    std::vector<SceneObject*> AllObjects(bool includeInactive = true) const;

    std::vector<Transform*>& RootList() { return roots_; }

private:
    friend class SceneManager;
    friend class SceneObject;
    std::string name_;
    Kind kind_;
    std::vector<Transform*> roots_;
};

}  // namespace ic
