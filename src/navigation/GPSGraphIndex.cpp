/*
 * Packs a road graph into flat arrays and runs breadth-first searches over them. Begin remembers
 * the list, Step fills slots and links in portions, and the last Step sizes the search scratch.
 * Until then SlotOf gives -1, which FindPath answers with no path. Callers turn nodes into slots
 * with SlotOf before they search.
 */
#include "navigation/GPSGraphIndex.h"

#include <algorithm>
#include <cstdint>

#include "navigation/GPSNode.h"

namespace ic {

namespace {
// Road nodes hold two to four links; a guess that spares most of the list's regrowth.
constexpr size_t kLinksPerNodeGuess = 4;
}  // namespace

void GPSGraphIndex::Clear() {
    list_ = nullptr;
    listed_ = 0;
    packing_ = false;
    built_ = false;
    packed_.nodes.clear();
    packed_.firstLink.clear();
    packed_.targets.clear();
    slots_.Clear();
    parent_.clear();
    reachedIn_.clear();
    queue_.clear();
    search_ = 0;
}

// A node gets the next free number the first time it is seen and the same one afterwards; that
// number is its position in packed_.nodes.
int GPSGraphIndex::SlotFor(GPSNode* node) {
    const auto [slot, added] = slots_.Insert(node, static_cast<int>(packed_.nodes.size()));
    if (added) packed_.nodes.push_back(node);
    return slot;
}

void GPSGraphIndex::Build(const std::vector<Ref<GPSNode>>& nodes) {
    Begin(nodes);
    Step(SIZE_MAX);
}

void GPSGraphIndex::Begin(const std::vector<Ref<GPSNode>>& nodes) {
    Clear();
    list_ = &nodes;
    packing_ = true;
}

bool GPSGraphIndex::Step(size_t count) {
    if (!packing_) return built_;
    const std::vector<Ref<GPSNode>>& list = *list_;
    // An empty firstLink marks the first Step. The leading 0 keeps firstLink one entry longer than
    // the number of nodes whose links are packed, which is how later steps know where to resume.
    if (packed_.firstLink.empty()) {
        slots_.Reserve(list.size());
        packed_.nodes.reserve(list.size());
        packed_.firstLink.reserve(list.size() + 1);
        packed_.targets.reserve(list.size() * kLinksPerNodeGuess);
        packed_.firstLink.push_back(0);
    }
    for (; listed_ < list.size() && count > 0; ++listed_, --count) {
        // An empty reference gets no slot but still uses up one of count.
        if (GPSNode* live = list[listed_].get()) SlotFor(live);
    }
    // A link may lead to a node the list does not hold (inactive, or made after the list):
    // the search still walks it, so it gets a slot too, and its links are packed in turn.
    for (size_t i = packed_.firstLink.size() - 1; i < packed_.nodes.size() && count > 0; ++i, --count) {
        for (const GPSNode::Connection& edge : packed_.nodes[i]->connections) {
            if (GPSNode* target = edge.targetNode.get()) packed_.targets.push_back(SlotFor(target));
        }
        // Closes this node's range: nodes with two and then three live links give firstLink 0, 2,
        // 5.
        packed_.firstLink.push_back(static_cast<uint32_t>(packed_.targets.size()));
    }
    // Packing is done only when firstLink is one longer than nodes; link targets found on the way
    // lengthen nodes and so put that off.
    if (listed_ < list.size() || packed_.firstLink.size() <= packed_.nodes.size()) return false;
    parent_.assign(packed_.nodes.size(), -1);
    reachedIn_.assign(packed_.nodes.size(), 0);
    queue_.reserve(packed_.nodes.size());
    list_ = nullptr;
    packing_ = false;
    built_ = true;
    return true;
}

int GPSGraphIndex::SlotOf(const GPSNode* node) const { return built_ ? slots_.Find(node) : -1; }

std::optional<std::vector<GPSNode*>> GPSGraphIndex::FindPath(int start, int goal) {
    if (start < 0 || goal < 0) return std::nullopt;
    // Stamp 0 means never reached, so when the counter wraps round to 0 the old stamps are wiped
    // and counting restarts at 1.
    if (++search_ == 0) {
        std::fill(reachedIn_.begin(), reachedIn_.end(), 0u);
        search_ = 1;
    }
    queue_.clear();
    queue_.push_back(start);
    reachedIn_[start] = search_;
    parent_[start] = -1;
    bool found = false;
    // Goes by index because the queue grows during the loop; entries are never removed, only
    // passed.
    for (size_t next = 0; next < queue_.size(); ++next) {
        const int at = queue_[next];
        if (at == goal) {
            found = true;
            break;
        }
        for (uint32_t link = packed_.firstLink[at]; link < packed_.firstLink[at + 1]; ++link) {
            const int target = packed_.targets[link];
            // Stamping a slot when it is first queued keeps its earliest parent, which makes the
            // path the shortest in nodes, and stops loops in the roads from queueing it again.
            if (reachedIn_[target] != search_) {
                reachedIn_[target] = search_;
                parent_[target] = at;
                queue_.push_back(target);
            }
        }
    }
    if (!found) return std::nullopt;
    std::vector<GPSNode*> path;
    // The start's parent of -1 ends the walk back; when start and goal are the same slot, the path
    // is that one node.
    for (int at = goal; at >= 0; at = parent_[at]) path.push_back(packed_.nodes[at]);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace ic
