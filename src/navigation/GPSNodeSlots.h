#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ic {

class GPSNode;

// Node to slot for the packed road graph: open addressing in one flat array, so a
// lookup is a multiply and a short probe, and packing allocates nothing per node.
class GPSNodeSlots {
public:
    // Room for `count` nodes without growing.
    void Reserve(size_t count);
    void Clear();
    // The node's slot, or `next` when it had none (and then the pair's second is true).
    std::pair<int, bool> Insert(const GPSNode* node, int next);
    // The node's slot, or -1.
    int Find(const GPSNode* node) const;

private:
    struct Entry {
        const GPSNode* node = nullptr;
        int slot = -1;
    };

    size_t Home(const GPSNode* node) const;
    void Rehash(size_t capacity);

    std::vector<Entry> entries_;
    size_t used_ = 0;
    unsigned shift_ = 64;
};

}  // namespace ic
