/*
 * Maps node addresses to slot numbers in one table. Insert and Find start at the index Home gives
 * and step forward, wrapping round, until they meet the node or an empty entry. Single nodes are
 * never removed, so an empty entry proves the node absent, and at least half the table stays
 * empty, so the probing ends.
 */
#include "navigation/GPSNodeSlots.h"

#include <algorithm>
#include <bit>

namespace ic {
namespace {
// Fibonacci hashing: node addresses share their low bits, the product's high bits do not.
constexpr uint64_t kSpread = 0x9E3779B97F4A7C15ull;
// A power of two, as the wrapping mask and the shift need.
constexpr size_t kSmallest = 16;
}  // namespace

size_t GPSNodeSlots::Home(const GPSNode* node) const {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(node) * kSpread) >> shift_);
}

void GPSNodeSlots::Reserve(size_t count) {
    // Kept at most half full: probes stay short.
    const size_t capacity = std::bit_ceil(std::max(kSmallest, count * 2));
    // 100 nodes ask for 200 entries, rounded up to 256; a smaller count never shrinks the table.
    if (capacity > entries_.size()) Rehash(capacity);
}

void GPSNodeSlots::Clear() {
    entries_.clear();
    used_ = 0;
    shift_ = 64;
}

void GPSNodeSlots::Rehash(size_t capacity) {
    std::vector<Entry> old = std::move(entries_);
    entries_.assign(capacity, Entry{});
    // Home keeps the top bits: 16 entries give a shift of 60 and homes from 0 to 15.
    shift_ = 64u - static_cast<unsigned>(std::countr_zero(capacity));
    const size_t mask = capacity - 1;
    for (const Entry& entry : old) {
        if (!entry.node) continue;
        size_t at = Home(entry.node);
        while (entries_[at].node) at = (at + 1) & mask;
        entries_[at] = entry;
    }
}

std::pair<int, bool> GPSNodeSlots::Insert(const GPSNode* node, int next) {
    // With 8 of 16 entries used, a ninth node makes 18 against 16, and the table doubles to 32.
    if ((used_ + 1) * 2 > entries_.size()) Rehash(std::max(kSmallest, entries_.size() * 2));
    const size_t mask = entries_.size() - 1;
    for (size_t at = Home(node);; at = (at + 1) & mask) {
        Entry& entry = entries_[at];
        if (entry.node == node) return {entry.slot, false};
        if (!entry.node) {
            entry = {node, next};
            ++used_;
            return {next, true};
        }
    }
}

int GPSNodeSlots::Find(const GPSNode* node) const {
    if (entries_.empty() || !node) return -1;
    const size_t mask = entries_.size() - 1;
    for (size_t at = Home(node);; at = (at + 1) & mask) {
        const Entry& entry = entries_[at];
        if (entry.node == node) return entry.slot;
        if (!entry.node) return -1;
    }
}

}  // namespace ic
