#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace ic {
class Transform;
}

namespace ic::author {

// The buildings of one city, drawn as one mesh with facades whose windows are
// a storey high and a bay wide whatever the building's size, each with its own
// box collider.
class Buildings {
public:
    struct Lot {
        glm::vec3 base;  // centre of the footprint at ground level
        glm::vec3 size;  // width (x), height, depth (z)
    };

    void Add(const Lot& lot) { lots_.push_back(lot); }
    const std::vector<Lot>& lots() const { return lots_; }
    // Creates the group under parent; nothing when there are no lots.
    void Build(Transform& parent, const std::string& name) const;

private:
    std::vector<Lot> lots_;
};

}  // namespace ic::author
