/*
 * Answers questions about this computer from values read ahead of time. The constructor loads or
 * creates the install identifier and takes a first network reading, so both are there before the
 * first frame; PollInput then renews the network reading, and the getters return what is stored.
 */
#include "platform/app/LocalDevice.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <random>

#include "platform/app/SystemInfo.h"
#include "platform/core/Log.h"

namespace ic {
namespace {

constexpr const char* kIdentifierFile = "install-id";

// Accepts exactly what NewIdentifier makes, 32 lowercase hex digits, so an empty, cut short or
// edited file leads to a new identifier.
bool IsIdentifier(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string NewIdentifier() {
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += kHex[source() % 16];
    return id;
}

// Kept across runs: the advertising test id is derived from it.
std::string InstallIdentifier(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kIdentifierFile;
    std::string stored;
    // A missing file leaves `stored` empty, which fails the check below. getline drops the
    // newline, so it does not count towards the 32.
    if (std::ifstream in(file); in) std::getline(in, stored);
    if (IsIdentifier(stored)) return stored;
    const std::string fresh = NewIdentifier();
    std::ofstream out(file, std::ios::trunc);
    out << fresh << "\n";
    // The run goes on with the fresh identifier even if the file cannot be opened; the next run
    // then makes another.
    if (!out) Log::Warning("Could not keep the install identifier in " + file.string());
    return fresh;
}

}  // namespace

LocalDevice::LocalDevice(const std::filesystem::path& dataDir)
    : identifier_(InstallIdentifier(dataDir)),
      reachability_(ReadReachability()),
      nextCheck_(std::chrono::steady_clock::now() + std::chrono::seconds(1)) {}

int LocalDevice::systemMemoryMB() const { return SystemInfo::systemMemorySize(); }

void LocalDevice::PollInput() {
    const auto now = std::chrono::steady_clock::now();
    // Listing the interfaces every frame would be wasteful, so the stored reading serves until the
    // second is up.
    if (now < nextCheck_) return;
    nextCheck_ = now + std::chrono::seconds(1);
    reachability_ = ReadReachability();
}

InternetReachability LocalDevice::ReadReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return InternetReachability::NotReachable;
    InternetReachability found = InternetReachability::NotReachable;
    for (const ifaddrs* at = list; at; at = at->ifa_next) {
        const unsigned flags = at->ifa_flags;
        const bool usable = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
        // An interface without an address has a null ifa_addr. One match settles it, and leaving
        // by break still reaches freeifaddrs.
        if (usable && at->ifa_addr) {
            found = InternetReachability::ViaLocalArea;
            break;
        }
    }
    freeifaddrs(list);
    return found;
}

}  // namespace ic
