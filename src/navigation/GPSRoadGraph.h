#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace ic {

class GPSNode;

// The road graph seen without directions: each node with the nodes linked to
// it either way, kept in the order the nodes were first met so that the chains
// cut from it come out the same on every build. Lives only while building.
class GPSRoadGraph {
public:
    struct NodeData {
        GPSNode* node = nullptr;
        // Each linked node once, in order of discovery.
        std::vector<GPSNode*> neighbors;
        size_t degree() const { return neighbors.size(); }
    };

    // Records a node that may have no links.
    void Add(GPSNode* node);
    // Records both nodes and makes each the other's neighbour.
    void Link(GPSNode* a, GPSNode* b);

    const NodeData* Find(const GPSNode* node) const;
    const std::vector<NodeData>& records() const { return records_; }
    bool empty() const { return records_.empty(); }
    size_t size() const { return records_.size(); }

private:
    size_t IndexOf(GPSNode* node);

    std::vector<NodeData> records_;
    std::unordered_map<const GPSNode*, size_t> index_;
};

}  // namespace ic
