#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"

namespace ic {

class GPSNode;

// The road graph packed into arrays for the path search: a slot per node, each node's
// link targets as slots in one list, in the nodes' own link order. Walking the nodes
// themselves chases a pointer per link into a large object; these arrays stay in cache.
class GPSGraphIndex {
public:
    // Packs the listed nodes and every node their links reach, in that order.
    void Build(const std::vector<Ref<GPSNode>>& nodes);
    void Clear();
    bool built() const { return built_; }

    // The node's slot, or -1 when the index does not hold it.
    int SlotOf(const GPSNode* node) const;
    // The fewest-node path between two slots, discovered in the same order as a walk over
    // the nodes' links; none when the goal is unreachable or not held (-1).
    std::optional<std::vector<GPSNode*>> FindPath(int start, int goal);

private:
    bool built_ = false;
    std::vector<GPSNode*> nodes_;
    std::unordered_map<const GPSNode*, int> slots_;
    std::vector<uint32_t> firstLink_;  // node i's links are targets_[firstLink_[i], firstLink_[i + 1])
    std::vector<int> targets_;
    // Search scratch kept between searches: a slot counts as reached when its stamp is the
    // current search's, so nothing is cleared per search.
    std::vector<int> parent_;
    std::vector<uint32_t> reachedIn_;
    std::vector<int> queue_;
    uint32_t search_ = 0;
};

}  // namespace ic
