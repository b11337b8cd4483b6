/*
 * Gives each road node an integer slot and runs breadth-first searches over flat arrays of slots.
 * Building fills the slot table, link offsets and targets together; a search reads those and
 * writes only its scratch arrays. Slots are valid for one build, since a rebuild starts from
 * nothing. The node pointers are plain and not owned, so the index has to be cleared when a node
 * is destroyed.
 */
#include "navigation/GPSGraphIndex.h"

#include <algorithm>

#include "navigation/GPSNode.h"

namespace ic {

void GPSGraphIndex::Clear() {
    built_ = false;
    nodes_.clear();
    slots_.clear();
    firstLink_.clear();
    targets_.clear();
    parent_.clear();
    reachedIn_.clear();
    queue_.clear();
    search_ = 0;
}

void GPSGraphIndex::Build(const std::vector<Ref<GPSNode>>& nodes) {
    Clear();
    auto slotFor = [this](GPSNode* node) {
        // A node listed twice, or linked to before its own turn in the list, keeps its first slot.
        const auto [at, added] = slots_.try_emplace(node, static_cast<int>(nodes_.size()));
        if (added) nodes_.push_back(node);
        return at->second;
    };
    for (const Ref<GPSNode>& node : nodes) {
        if (node) slotFor(node.get());
    }
    // A link may lead to a node the list does not hold (inactive, or made after the list):
    // the search still walks it, so it gets a slot too, and its links are packed in turn.
    firstLink_.push_back(0);
    // nodes_ can grow inside this loop, so it is walked by index and its size is read anew each
    // time.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        for (const GPSNode::Connection& edge : nodes_[i]->connections) {
            if (GPSNode* target = edge.targetNode.get()) targets_.push_back(slotFor(target));
        }
        // Nodes with 2, 0 and 1 live links give the offsets 0, 2, 2, 3; the extra last entry
        // closes the last node's range.
        firstLink_.push_back(static_cast<uint32_t>(targets_.size()));
    }
    parent_.assign(nodes_.size(), -1);
    reachedIn_.assign(nodes_.size(), 0);
    queue_.reserve(nodes_.size());
    built_ = true;
}

int GPSGraphIndex::SlotOf(const GPSNode* node) const {
    const auto at = slots_.find(node);
    return at == slots_.end() ? -1 : at->second;
}

std::optional<std::vector<GPSNode*>> GPSGraphIndex::FindPath(int start, int goal) {
    if (start < 0 || goal < 0) return std::nullopt;
    // Stamp 0 means never reached. When the counter wraps round to it, the old stamps are wiped so
    // that none can match a later search.
    if (++search_ == 0) {
        std::fill(reachedIn_.begin(), reachedIn_.end(), 0u);
        search_ = 1;
    }
    queue_.clear();
    queue_.push_back(start);
    reachedIn_[start] = search_;
    parent_[start] = -1;
    bool found = false;
    for (size_t next = 0; next < queue_.size(); ++next) {
        const int at = queue_[next];
        // Tested as a slot leaves the queue, so a start equal to the goal gives a path of one
        // node.
        if (at == goal) {
            found = true;
            break;
        }
        for (uint32_t link = firstLink_[at]; link < firstLink_[at + 1]; ++link) {
            const int target = targets_[link];
            if (reachedIn_[target] != search_) {
                reachedIn_[target] = search_;
                parent_[target] = at;
                queue_.push_back(target);
            }
        }
    }
    if (!found) return std::nullopt;
    std::vector<GPSNode*> path;
    for (int at = goal; at >= 0; at = parent_[at]) path.push_back(nodes_[at]);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace ic
