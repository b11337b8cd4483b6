#pragma once

#include <filesystem>
#include <optional>

namespace ic {

// Where the player's saved data lives: the given folder, else
// $XDG_DATA_HOME/intercity, else ~/.local/share/intercity.
std::filesystem::path UserDataFolder(const std::optional<std::string>& overridden);

// The built asset tree: the given folder, else the assets/ folder beside the
// executable's bin/ folder.
std::filesystem::path AssetFolder(const std::optional<std::string>& overridden);

}  // namespace ic
