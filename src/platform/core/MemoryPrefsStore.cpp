/*
 * Keeps prefs in a hash map and nowhere else. Both seeding constructors go through Seed, and
 * saving succeeds without doing anything.
 */
#include "platform/core/MemoryPrefsStore.h"

namespace ic {

MemoryPrefsStore::MemoryPrefsStore(std::initializer_list<PrefsEntry> entries) {
    Seed(std::span<const PrefsEntry>(entries.begin(), entries.size()));
}

MemoryPrefsStore::MemoryPrefsStore(const std::vector<PrefsEntry>& entries) { Seed(entries); }

void MemoryPrefsStore::Seed(std::span<const PrefsEntry> entries) {
    // Overwriting makes the last duplicate win; a plain insert would keep the first.
    for (const PrefsEntry& entry : entries) values_.insert_or_assign(entry.first, entry.second);
}

const PrefsValue* MemoryPrefsStore::Find(const std::string& key) const {
    auto found = values_.find(key);
    // Points into the map itself, so erasing the key or clearing the store leaves it dangling.
    return found == values_.end() ? nullptr : &found->second;
}

void MemoryPrefsStore::Set(const std::string& key, PrefsValue value) {
    values_.insert_or_assign(key, std::move(value));
}

void MemoryPrefsStore::DeleteKey(const std::string& key) { values_.erase(key); }

void MemoryPrefsStore::DeleteAll() { values_.clear(); }

bool MemoryPrefsStore::Save() { return true; }

std::string MemoryPrefsStore::KeepCopyBeforeReset() { return "prefs live in memory only, so there is no file to copy"; }

}  // namespace ic
