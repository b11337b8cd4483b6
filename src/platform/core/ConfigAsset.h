#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace ic {

// A record's fields read from JSON text (`path` names it in errors); `check`
// throws for values the fields alone cannot refuse. None, with the reason, when
// the text is malformed.
template <class T>
std::optional<T> ParseConfigFields(const std::string& text, const char* path, std::string* error,
                                   const std::function<void(const T&)>& check = {}) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        T record;
        FieldReader reader(json, path, nullptr);
        record.Fields(reader);
        reader.Finish();
        if (check) check(record);
        return record;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// A configuration record read from the resource store, once per store: tests
// switch stores between games. Defaults, and an error naming the asset, when it
// is missing or malformed; `T::Parse(text, &error)` reads it.
template <class T>
class ConfigAsset {
public:
    explicit ConfigAsset(std::string resource) : resource_(std::move(resource)) {}

    const T& Get() {
        if (loadedFrom_.empty() || loadedFrom_ != Resources::Root()) {
            loadedFrom_ = Resources::Root();
            value_ = T();
            std::string error = "missing";
            const std::optional<std::string> text = Resources::LoadText(resource_);
            std::optional<T> parsed = text ? T::Parse(*text, &error) : std::nullopt;
            if (parsed) {
                value_ = std::move(*parsed);
            } else {
                Log::Error(resource_ + ": " + error);
            }
        }
        return value_;
    }

private:
    std::string resource_;
    std::filesystem::path loadedFrom_;
    T value_;
};

}  // namespace ic
