#pragma once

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

    bool HasKey(const std::string& key) const { return Find(key) != nullptr; }

private:
    template <class T>
    T Get(const std::string& key, const T& def) const {
        const PrefsValue* value = Find(key);
        const T* held = value ? std::get_if<T>(value) : nullptr;
        return held ? *held : def;
    }
};

}  // namespace ic
