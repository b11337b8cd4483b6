/*
 * Decides where saved data and assets are found, and keeps a second process off a data folder in
 * use. The two folder functions try an override first and then fall back on the environment or the
 * executable's location. Acquire opens a file in the data folder, takes a non-blocking flock on it
 * and returns an object owning the descriptor. The process number in that file serves the refusal
 * message; the flock itself decides who holds the folder.
 */
#include "platform/app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace ic {
namespace {

// The holder writes its process number into the file, so the refusal can name it.
std::string HolderOf(int fd) {
    // Zero-filled, and read one byte short of its size, so the text stays terminated.
    std::array<char, 32> text{};
    const ssize_t length = pread(fd, text.data(), text.size() - 1, 0);
    if (length <= 0) return {};
    std::string pid(text.data(), static_cast<size_t>(length));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid;
}

// Call this only with the lock held, or it would overwrite the real holder's number. Emptying the
// file first matters when the old number is longer: "99" written over "12345" would otherwise
// leave stray digits behind.
void WriteHolder(int fd) {
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0) {
        // Only informative: a short write still leaves the lock held.
        [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
    }
}

}  // namespace

std::filesystem::path UserDataFolder(const std::optional<std::string>& overridden) {
    if (overridden) return *overridden;
    // A variable that is set but empty is treated as unset, which avoids a path relative to the
    // current folder.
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
    // Two steps up: /opt/game/bin/intercity gives /opt/game/bin, then /opt/game, and so
    // /opt/game/assets.
    return exe.parent_path().parent_path() / "assets";
}

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = folder / kFileName;
    // There is no O_TRUNC, because the current holder's number must survive to be read below.
    // O_CLOEXEC matters because a flock belongs to the open file: a launched program that
    // inherited the descriptor could keep the lock after the game ends.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "Cannot use the data folder " + folder.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since later calls may change errno.
        const int reason = errno;
        if (reason == EWOULDBLOCK) {
            const std::string holder = HolderOf(fd);
            error = "Another copy of the game" + (holder.empty() ? std::string() : " (process " + holder + ")") +
                    " is already running on the data folder " + folder.string() +
                    ". Close it first, or give this one its own folder with --data-dir.";
        } else {
            error = "Cannot lock the data folder " + folder.string() + ": " + std::strerror(reason);
        }
        close(fd);
        return std::nullopt;
    }
    WriteHolder(fd);
    return DataFolderLock(fd);
}

// The source is left with -1, so its destructor closes nothing. Without that, the temporary
// returned by Acquire would release the lock as it died.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

// Closing the file lets go of the lock; the file stays for the next run.
DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace ic
