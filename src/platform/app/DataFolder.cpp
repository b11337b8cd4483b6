/*
 * Chooses the folders for user data and game assets, with an explicit override going first;
 * neither function checks that its result exists.
 */
#include "platform/app/DataFolder.h"

#include <cstdlib>
#include <string>

namespace ic {

std::filesystem::path UserDataFolder(const std::optional<std::string>& overridden) {
    if (overridden) return *overridden;
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "intercity";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "intercity";
    }
    return std::filesystem::current_path() / "intercity-data";
}

std::filesystem::path AssetFolder(const std::optional<std::string>& overridden) {
    if (overridden) return *overridden;
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path() / "assets";
    // Drops the file name and its folder: /opt/game/bin/intercity gives /opt/game/assets, whatever
    // the working directory.
    return exe.parent_path().parent_path() / "assets";
}

}  // namespace ic
