#pragma once

#include "platform/core/PrefsStore.h"

#include <initializer_list>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace ic {

// Prefs that live only as long as the object: tests and headless runs seed game
// state with it. Save() has nothing to write and always succeeds.
class MemoryPrefsStore final : public PrefsStore {
public:
    MemoryPrefsStore() = default;
    // Later entries win over earlier ones with the same key.
    MemoryPrefsStore(std::initializer_list<PrefsEntry> entries);
    explicit MemoryPrefsStore(const std::vector<PrefsEntry>& entries);

    const PrefsValue* Find(const std::string& key) const override;
    void Set(const std::string& key, PrefsValue value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override;
    std::string KeepCopyBeforeReset() override;

private:
    void Seed(std::span<const PrefsEntry> entries);

    std::unordered_map<std::string, PrefsValue> values_;
};

}  // namespace ic
