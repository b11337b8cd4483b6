#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "navigation/GPSNodeSlots.h"
#include "platform/core/Ref.h"

namespace ic {

class GPSNode;

// The road graph packed into arrays for the path search: a slot per node, each node's
// link targets as slots in one list, in the nodes' own link order. Walking the nodes
// themselves chases a pointer per link into a large object; these arrays stay in cache.
//
// Packing can be spread over several calls (Begin, then Step until it reports done) and
// gives the same arrays as Build in one go. Between steps the index reads the list given
// to Begin, which must outlive the packing, and keeps plain node pointers: an edit of the
// list or the links, or a node that goes, needs Clear and a new Begin.
class GPSGraphIndex {
public:
    struct Arrays {
        std::vector<GPSNode*> nodes;
        std::vector<uint32_t> firstLink;  // node i's links are targets[firstLink[i], firstLink[i + 1])
        std::vector<int> targets;
        bool operator==(const Arrays&) const = default;
    };

    // Packs the listed nodes and every node their links reach, in that order.
    void Build(const std::vector<Ref<GPSNode>>& nodes);
    // Starts packing the list; nothing is read from it before the first Step.
    void Begin(const std::vector<Ref<GPSNode>>& nodes);
    // Gives up to `count` more listed nodes their slots, then packs the links of as many
    // nodes as that leaves of `count`; true once the whole graph is packed.
    bool Step(size_t count);
    void Clear();
    bool packing() const { return packing_; }
    bool built() const { return built_; }
    const Arrays& arrays() const { return packed_; }

    // The node's slot, or -1 when the index does not hold it.
    int SlotOf(const GPSNode* node) const;
    // The fewest-node path between two slots, discovered in the same order as a walk over
    // the nodes' links; none when the goal is unreachable or not held (-1).
    std::optional<std::vector<GPSNode*>> FindPath(int start, int goal);

private:
    int SlotFor(GPSNode* node);

    const std::vector<Ref<GPSNode>>* list_ = nullptr;
    size_t listed_ = 0;  // how much of the list has slots
    bool packing_ = false;
    bool built_ = false;
    Arrays packed_;
    GPSNodeSlots slots_;
    // Search scratch kept between searches: a slot counts as reached when its stamp is the
    // current search's, so nothing is cleared per search.
    std::vector<int> parent_;
    std::vector<uint32_t> reachedIn_;
    std::vector<int> queue_;
    uint32_t search_ = 0;
};

}  // namespace ic
