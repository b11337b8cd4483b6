#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace ic {
class Transform;
}

namespace ic::author {

// The GPS graph over the world's roads: one two-way chain per road, noded densely
// enough for the route ribbon, its ends joined to the roads they meet.
class GpsChains {
public:
    static constexpr float kNodeSpacing = 10.0f;

    explicit GpsChains(Transform& parent);
    // A road's surface centre line, in driving order.
    void AddChain(const std::string& name, const std::vector<glm::vec3>& centre);
    // Links every chain, then joins the chain ends that meet at junctions.
    void Connect();
    int nodeCount() const { return nodes_; }

private:
    Transform& parent_;
    int nodes_ = 0;
};

}  // namespace ic::author
