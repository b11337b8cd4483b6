/*
 * Wraps an Engine around a temporary asset folder with empty scenes and resources directories, a
 * fixed frame step and a MemoryPrefsStore, making the folder before the engine that is pointed at
 * it and removing it after the engine is gone.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/MemoryPrefsStore.h"

namespace ic {

// An engine on a fixed clock over an empty asset tree of its own, as the game runs headless.
class BenchEngine {
public:
    explicit BenchEngine(double frameSeconds = 1.0 / 60.0) {
        std::string folder = (std::filesystem::temp_directory_path() / "intercity-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the string holds the real path from here
        // on.
        if (!mkdtemp(folder.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = folder;
        std::filesystem::create_directories(folder_ / "scenes");
        std::filesystem::create_directories(folder_ / "resources");
        EngineOptions options;
        options.assetsDir = folder_;
        options.clock = std::make_unique<FixedFrameClock>(frameSeconds);
        options.prefs = std::make_unique<MemoryPrefsStore>();
        engine_ = std::make_unique<Engine>(std::move(options));
    }
    ~BenchEngine() {
        engine_.reset();
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    Engine& engine() { return *engine_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace ic
