#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace ic {

// A saved value. Written as {"Route_StartIndex", 0}, {"mainVolume", 0.5f} or
// {"Username", "text"}; a double literal does not compile, so a float is never an
// int by accident.
using PrefsValue = std::variant<int, float, std::string>;
using PrefsEntry = std::pair<std::string, PrefsValue>;

// The game's key/value store of progress and settings. Sets are seen by gets at
// once; only Save() makes them durable. Main thread only.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    // The value under key, or null. The pointer is valid until the store next changes.
    virtual const PrefsValue* Find(const std::string& key) const = 0;
    // Replaces the key's value and its type.
    virtual void Set(const std::string& key, PrefsValue value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Commits every change since the last save, all or nothing. On failure the
    // changes stay pending for the next Save().
    virtual bool Save() = 0;

    // A key that holds another type reads as the default.
    int GetInt(const std::string& key, int def = 0) const { return Get(key, def); }
    float GetFloat(const std::string& key, float def = 0.0f) const { return Get(key, def); }
    std::string GetString(const std::string& key, const std::string& def = "") const { return Get(key, def); }

    void SetInt(const std::string& key, int value) { Set(key, PrefsValue(value)); }
    void SetFloat(const std::string& key, float value) { Set(key, PrefsValue(value)); }
    void SetString(const std::string& key, const std::string& value) { Set(key, PrefsValue(value)); }

    // Also true for a key whose saved value could not be read: that one reads as the default.
    virtual bool HasKey(const std::string& key) const { return Find(key) != nullptr; }

    // Why progress is not being saved, in words for the player; none while saves work.
    virtual std::optional<std::string> SaveProblem() const { return std::nullopt; }
    // Copies the saved state as it is now, before the game resets part of it; what
    // was done, as a phrase for the log line of that reset.
    virtual std::string KeepCopyBeforeReset() = 0;

private:
    template <class T>
    T Get(const std::string& key, const T& def) const {
        const PrefsValue* value = Find(key);
        const T* held = value ? std::get_if<T>(value) : nullptr;
        return held ? *held : def;
    }
};

}  // namespace ic
