/*
 * Keeps an undirected adjacency list: index_ turns a node pointer into its slot in records_, and
 * linking or finding a node goes through that slot.
 */
#include "navigation/GPSRoadGraph.h"

#include <algorithm>

namespace ic {

namespace {
void AddNeighbor(std::vector<GPSNode*>& neighbors, GPSNode* node) {
    if (std::find(neighbors.begin(), neighbors.end(), node) == neighbors.end()) neighbors.push_back(node);
}
}  // namespace

size_t GPSRoadGraph::IndexOf(GPSNode* node) {
    // The size is read before the insert, so a new node's index is the slot the push_back below
    // fills; a known node keeps its old one.
    auto [it, added] = index_.try_emplace(node, records_.size());
    if (added) records_.push_back({node, {}});
    return it->second;
}

void GPSRoadGraph::Add(GPSNode* node) { IndexOf(node); }

void GPSRoadGraph::Link(GPSNode* a, GPSNode* b) {
    // Both indices first: adding b's record may move a's.
    const size_t ia = IndexOf(a);
    const size_t ib = IndexOf(b);
    AddNeighbor(records_[ia].neighbors, b);
    AddNeighbor(records_[ib].neighbors, a);
}

// The result points into records_, so a later Add or Link that grows the vector can leave it
// dangling.
const GPSRoadGraph::NodeData* GPSRoadGraph::Find(const GPSNode* node) const {
    auto it = index_.find(node);
    return it == index_.end() ? nullptr : &records_[it->second];
}

}  // namespace ic
