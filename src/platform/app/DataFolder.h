#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ic {

// Where the player's saved data lives: the given folder, else
// $XDG_DATA_HOME/intercity, else ~/.local/share/intercity.
std::filesystem::path UserDataFolder(const std::optional<std::string>& overridden);

// The built asset tree: the given folder, else the assets/ folder beside the
// executable's bin/ folder.
std::filesystem::path AssetFolder(const std::optional<std::string>& overridden);

// One game per data folder: two copies saving over each other would each keep
// their own wallet and the last to save would win. Held as an advisory lock on
// a file in the folder, which the system lets go of when the process ends,
// however it ends.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "intercity.lock";

    // None when another process holds the folder or the lock file cannot be
    // made, with the reason, fit for the player, in error.
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}

    int fd_ = -1;
};

}  // namespace ic
