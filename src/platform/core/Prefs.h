#pragma once

#include "platform/core/PrefsStore.h"

#include <memory>
#include <string>

namespace ic {

// The game's one preference hub: every call goes to the installed store. Until
// the engine installs one, the first use installs an empty MemoryPrefsStore, so
// nothing ever runs against a missing store.
class Prefs {
public:
    Prefs() = delete;

    // Saves and closes the current store, then uses this one (null leaves none).
    // Build a store for the same file only after the old one is gone: it reads
    // the file when it is constructed.
    static void Install(std::unique_ptr<PrefsStore> store);
    static PrefsStore& Store();
    static bool Installed();
    // Saves and removes the store; every engine does so when it starts and stops.
    static void Shutdown();

    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0.0f);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();
};

}  // namespace ic
