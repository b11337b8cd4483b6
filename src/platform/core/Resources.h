#pragma once

#include "platform/core/Image.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ic {

// The built-in, read-only resource store: the files under one root folder,
// asked for by "/"-separated names without extension ("Strobo/StroboAtlas").
// Names never reach outside the root: an absolute name, a ".." part, a
// backslash or a NUL finds nothing. Main thread only, like the other hubs.
class Resources {
public:
    // Forgets the cached images of the previous root.
    static void SetRoot(std::filesystem::path dir);
    static const std::filesystem::path& Root();

    // The first existing file of `name` + extension, extensions written with
    // their dot (".png"). Quiet when nothing matches.
    static std::optional<std::filesystem::path> Find(std::string_view name,
                                                     std::initializer_list<std::string_view> extensions);

    // The .txt (else .json) file's content, verbatim.
    static std::optional<std::string> LoadText(std::string_view name);

    // The .png, decoded once and then shared: the same pointer every time until
    // ClearCache. Failures are not cached.
    static std::shared_ptr<const Image> LoadImage(std::string_view name);

    // The names ("Livery/Livery01") of every file with one of the extensions
    // anywhere under `folder`, sorted byte-wise, each name once. "Livery" and
    // "Livery/" are the same folder; "" is the whole store.
    static std::vector<std::string> List(std::string_view folder,
                                         std::initializer_list<std::string_view> extensions);

    // Every .png under the folder, in List order; pictures that fail to load
    // are logged and left out.
    static std::vector<std::shared_ptr<const Image>> LoadAllImages(std::string_view folder);

    static void ClearCache();
};

}  // namespace ic
