/*
 * Takes the program from its arguments to its exit code. Parsing, help and path checks come first
 * and answer on the standard streams; the allocator, log file, folders and data folder lock
 * follow. The options are then moved into either the headless or the windowed run, and the
 * preferences are shut down once that returns. Any earlier failure returns before a run begins.
 */
#include "platform/app/App.h"

#include <malloc.h>

#include <iostream>
#include <random>

#include "platform/app/CommandLine.h"
#include "platform/app/DataFolder.h"
#include "platform/app/HeadlessRun.h"
#include "platform/app/StopSignal.h"
#include "platform/app/WindowedRun.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SqlitePrefsStore.h"

namespace ic {
namespace {

// Software rasterisers allocate and free large buffers every frame; keeping
// them mapped halves the frame time.
void TuneAllocator() {
    // Blocks under 32 MB come from the heap instead of a private mapping that each free would give
    // back to the system.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // Up to 256 MB of free memory may stay at the top of the heap before it is trimmed.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
}

constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

int App::Run(const std::vector<std::string>& args) {
    std::string error;
    std::optional<CommandLine> line = CommandLine::Parse(args, error);
    if (!line) {
        std::cerr << "intercity: " << error << "\n\n" << CommandLine::Usage();
        return 2;
    }
    if (line->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (!line->CheckPaths(error)) {
        std::cerr << "intercity: " << error << "\n";
        return 2;
    }
    TuneAllocator();
    if (line->logFile && !Log::SetFile(*line->logFile)) {
        std::cerr << "intercity: cannot write the log file " << *line->logFile << "\n";
        return 2;
    }

    const std::filesystem::path dataDir = UserDataFolder(line->dataDir);
    const std::filesystem::path assetsDir = AssetFolder(line->assetsDir);
    // A failure here is not reported at once: a folder that could not be made shows up when the
    // lock file is opened in it.
    std::error_code ignored;
    std::filesystem::create_directories(dataDir, ignored);
    if (!std::filesystem::is_directory(assetsDir / "scenes")) {
        Log::Error("No game assets in " + assetsDir.string() + " (build the game first, or pass --assets)");
        return 1;
    }
    Log::Info("Intercity " IC_VERSION);
    Log::Info("Data folder: " + dataDir.string());
    // Held in a local until Run returns, so the lock is taken before the preferences store is
    // created and still covers Prefs::Shutdown.
    const std::optional<DataFolderLock> lock = DataFolderLock::Acquire(dataDir, error);
    if (!lock) {
        Log::Error(error);
        return 1;
    }

    EngineOptions options;
    options.assetsDir = assetsDir;
    options.dataDir = dataDir;
    // A run with a frame budget is a simulation: fixed frames, as fast as it goes.
    if (line->frames) options.clock = std::make_unique<FixedFrameClock>(kFrameSeconds);
    options.prefs = std::make_unique<SqlitePrefsStore>((dataDir / "prefs.sqlite").string());
    // An explicit seed of 0 counts as given, since the test is on the optional and not on its
    // value.
    options.seed = line->seed ? *line->seed : std::random_device{}();

    CatchStopSignals();
    const int status = line->headless ? RunHeadless(*line, std::move(options)) : RunWindowed(*line, std::move(options));
    Prefs::Shutdown();
    Log::Info(status == 0 ? "Stopped cleanly" : "Could not start");
    return status;
}

}  // namespace ic
