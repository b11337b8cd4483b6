/*
 * Holds the one current store in a static slot and forwards each preference call to it. Reading or
 * writing through Store fills an empty slot with a memory store, while Installed and Shutdown look
 * at the slot directly and create nothing.
 */
#include "platform/core/Prefs.h"

#include "platform/core/HubRegistry.h"
#include "platform/core/MemoryPrefsStore.h"

namespace ic {
namespace {

std::unique_ptr<PrefsStore>& Slot() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

// A store is one engine's: the next starts from an empty one unless it brings its own.
const HubRegistry::Registrar kRegistered{&Prefs::Shutdown};

}  // namespace

void Prefs::Install(std::unique_ptr<PrefsStore> store) {
    // The old store is saved and destroyed before the new one takes the slot.
    Shutdown();
    Slot() = std::move(store);
}

PrefsStore& Prefs::Store() {
    std::unique_ptr<PrefsStore>& slot = Slot();
    if (!slot) slot = std::make_unique<MemoryPrefsStore>();
    return *slot;
}

// Also true once Store has put its own memory store in the slot.
bool Prefs::Installed() { return Slot() != nullptr; }

void Prefs::Shutdown() {
    // Going through Store here would create an empty store just to close it.
    std::unique_ptr<PrefsStore>& slot = Slot();
    if (!slot) return;
    slot->Save();
    slot.reset();
}

int Prefs::GetInt(const std::string& key, int def) { return Store().GetInt(key, def); }
float Prefs::GetFloat(const std::string& key, float def) { return Store().GetFloat(key, def); }
std::string Prefs::GetString(const std::string& key, const std::string& def) {
    return Store().GetString(key, def);
}
void Prefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
bool Prefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void Prefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
bool Prefs::Save() { return Store().Save(); }

}  // namespace ic
