/*
 * Turns names below one root folder into text, decoded images or name lists. Names are checked in
 * Find before a path is built from them; decoded images then go into a cache keyed by name, which
 * sits beside the root in one shared store. LoadAllImages feeds the names from List through
 * LoadImage, so it uses and fills the same cache. SetRoot has to come first, because with an empty
 * root Find and List give back nothing.
 */
#include "platform/core/Resources.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <utility>

namespace ic {
namespace {

namespace fs = std::filesystem;

struct ResourceStore {
    fs::path root;
    // The transparent comparator lets LoadImage search by string_view without building a string
    // first.
    std::map<std::string, std::shared_ptr<const Image>, std::less<>> images;
};

ResourceStore& Store() {
    static ResourceStore store;
    return store;
}

// Names are UTF-8 whatever the platform's narrow encoding is.
fs::path PathFromUtf8(std::string_view text) { return fs::path(std::u8string(text.begin(), text.end())); }

// The generic form separates parts with "/" on every platform, as resource names do.
std::string Utf8(const fs::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

// Compares whole parts, so "a..b" passes while "a/../b" is caught: the parts are "a", then "..".
// After a trailing slash start equals the size, and the last part is simply empty.
bool HasDotDotPart(std::string_view name) {
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    if (HasDotDotPart(name)) return false;
    // Catches roots that do not begin with a slash, such as a drive letter on Windows.
    return !PathFromUtf8(name).has_root_path();
}

std::string_view TrimTrailingSlashes(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    return folder;
}

// The file's name without the first of `extensions` it ends with; empty if none.
std::string StemFor(const std::string& fileName, std::initializer_list<std::string_view> extensions) {
    for (std::string_view extension : extensions) {
        // The strict size test keeps a file called just ".png" from counting as a match with an
        // empty stem.
        if (fileName.size() > extension.size() && fileName.ends_with(extension)) {
            return fileName.substr(0, fileName.size() - extension.size());
        }
    }
    return {};
}

// Walks by hand rather than with recursive_directory_iterator so that names are
// built from the parts below the folder, whatever form the root was given in.
// Linked folders are not entered, so a link loop cannot trap us.
void Collect(const fs::path& dir, const std::string& prefix,
             std::initializer_list<std::string_view> extensions, std::vector<std::string>& names) {
    // The error_code overloads keep an unreadable folder from throwing: its walk ends there, and
    // names already gathered stay in the list.
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        const std::string fileName = Utf8(entry.path().filename());
        std::error_code typeError;
        if (entry.is_directory(typeError) && !entry.is_symlink(typeError)) {
            Collect(entry.path(), prefix + fileName + "/", extensions, names);
            continue;
        }
        if (!entry.is_regular_file(typeError)) continue;
        const std::string stem = StemFor(fileName, extensions);
        if (stem.empty()) continue;
        std::string name = prefix + stem;
        // A file name may hold characters that Find refuses, such as a backslash on Linux. Leaving
        // those out keeps the list to names that can be loaded.
        if (IsSafeName(name)) names.push_back(std::move(name));
    }
}

}  // namespace

void Resources::SetRoot(fs::path dir) {
    ResourceStore& store = Store();
    store.root = std::move(dir);
    // Cache keys are relative to the root, so the same name could mean another picture under the
    // new one.
    store.images.clear();
}

const fs::path& Resources::Root() { return Store().root; }

std::optional<fs::path> Resources::Find(std::string_view name,
                                        std::initializer_list<std::string_view> extensions) {
    const fs::path& root = Store().root;
    if (root.empty() || !IsSafeName(name)) return std::nullopt;
    for (std::string_view extension : extensions) {
        // The extension is appended as text, not swapped in, so a name with a dot keeps it: "a.b"
        // becomes "a.b.png".
        fs::path candidate = root / PathFromUtf8(std::string(name) + std::string(extension));
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const std::optional<fs::path> path = Find(name, {".txt", ".json"});
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    // Covers both cases: no file was found, so open was never called, or opening it failed.
    if (!in.is_open()) {
        Log::Warning("Resource not found: " + std::string(name));
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::shared_ptr<const Image> Resources::LoadImage(std::string_view name) {
    auto& images = Store().images;
    // A hit returns before any disk access, so a file changed on disk is not noticed until the
    // cache is cleared.
    if (auto cached = images.find(name); cached != images.end()) return cached->second;

    const std::optional<fs::path> path = Find(name, {".png"});
    if (!path) {
        Log::Warning("Resource not found: " + std::string(name));
        return nullptr;
    }
    std::string error;
    std::optional<Image> image = Image::Load(*path, &error);
    if (!image) {
        Log::Warning("Resource could not be decoded: " + std::string(name) + " (" + error + ")");
        return nullptr;
    }
    auto shared = std::make_shared<const Image>(std::move(*image));
    images.emplace(std::string(name), shared);
    return shared;
}

std::vector<std::string> Resources::List(std::string_view folder,
                                         std::initializer_list<std::string_view> extensions) {
    const fs::path& root = Store().root;
    const std::string_view trimmed = TrimTrailingSlashes(folder);
    const fs::path dir = trimmed.empty() ? root : root / PathFromUtf8(trimmed);
    std::error_code ec;
    // The empty folder name means the root itself and would fail the name check, so it is let
    // through separately.
    if (root.empty() || (!trimmed.empty() && !IsSafeName(trimmed)) || !fs::is_directory(dir, ec)) {
        Log::Warning("Resource folder not found: " + std::string(folder));
        return {};
    }

    std::vector<std::string> names;
    Collect(dir, trimmed.empty() ? std::string() : std::string(trimmed) + "/", extensions, names);
    // Directory order is unspecified, and unique drops only neighbouring duplicates, so the sort
    // must come first. Duplicates arise when "a.txt" and "a.json" both match and give "a".
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::shared_ptr<const Image>> Resources::LoadAllImages(std::string_view folder) {
    std::vector<std::shared_ptr<const Image>> images;
    for (const std::string& name : List(folder, {".png"})) {
        if (std::shared_ptr<const Image> image = LoadImage(name)) images.push_back(std::move(image));
    }
    return images;
}

// Images still held by callers live on through their shared_ptr; the next load of that name
// decodes a new copy.
void Resources::ClearCache() { Store().images.clear(); }

}  // namespace ic
