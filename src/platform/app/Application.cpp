#include "platform/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "platform/app/WebAddress.h"
#include "platform/core/HubRegistry.h"
#include "platform/core/Log.h"

extern char** environ;

namespace ic {
namespace {

// The shell only starts the opener in the background and exits, so the game
// neither waits for the browser nor leaves a child to reap. The address stays
// one argument ("$1"): the shell never parses it.
constexpr const char* kOpenScript =
    "command -v xdg-open >/dev/null 2>&1 || exit 127; xdg-open \"$1\" >/dev/null 2>&1 &";
constexpr int kNoOpener = 127;

constexpr int kUnpaced = -1;
const HubRegistry::Registrar kRegistered{[] { Application::SetTargetFrameRate(kUnpaced); }};

}  // namespace

int Application::targetFrameRate_ = kUnpaced;

std::string Application::identifier() { return IC_APP_IDENTIFIER; }
std::string Application::version() { return IC_VERSION; }

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    std::vector<std::string> args = {"/bin/sh", "-c", kOpenScript, "sh", url};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Warning("Cannot start a shell to open " + url);
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const bool noOpener = WIFEXITED(status) && WEXITSTATUS(status) == kNoOpener;
        Log::Warning("Cannot open " + url + (noOpener ? ": xdg-open is not installed" : ""));
        return false;
    }
    return true;
}

}  // namespace ic
