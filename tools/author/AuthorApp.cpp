/*
 * Runs the authoring tool from its command line: it parses the two folders, prepares the output
 * tree, starts an engine on it and executes the steps in order. AssetTree and the engine share the
 * same output folder, so files written through the AssetLibrary land where the tree records them.
 * The result is 0 on success, 1 on a failed run and 2 on wrong usage.
 */
#include "tools/author/AuthorApp.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryPrefsStore.h"
#include "platform/render/AssetLibrary.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"

namespace ic::author {
namespace {

struct AuthorOptions {
    std::filesystem::path out;
    std::filesystem::path content;
};

constexpr const char* kUsage = "Usage: intercity-author --out DIR --content DIR\n";

// Both options are required, in either order, and a repeated one overwrites the earlier value. An
// unknown word, or an option at the end without a value, gives nullopt.
std::optional<AuthorOptions> ParseOptions(const std::vector<std::string>& args) {
    AuthorOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--out" && hasValue) {
            // The increment consumes the value, so the loop goes on with the next option.
            options.out = args[++i];
        } else if (args[i] == "--content" && hasValue) {
            options.content = args[++i];
        } else {
            return std::nullopt;
        }
    }
    if (options.out.empty() || options.content.empty()) return std::nullopt;
    return options;
}

}  // namespace

int AuthorApp::Run(const std::vector<std::string>& args) {
    std::optional<AuthorOptions> options = ParseOptions(args);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(options->out / "scenes", error);
    std::filesystem::create_directories(options->out / "resources", error);
    if (error) {
        Log::Error("Cannot create the asset tree in " + options->out.string() + ": " + error.message());
        return 1;
    }

    AssetTree assets(options->out, options->content);
    EngineOptions engineOptions;
    engineOptions.assetsDir = options->out;
    engineOptions.clock = std::make_unique<FixedFrameClock>();
    engineOptions.prefs = std::make_unique<MemoryPrefsStore>();
    Engine engine(std::move(engineOptions));
    // Has to be registered before the steps run, because saving meshes and materials looks it up
    // with FindSystem.
    engine.AddSystem(std::make_unique<AssetLibrary>());
    AuthoringContext context{engine, assets};

    for (const AuthoringStep& step : AllAuthoringSteps()) {
        bool built = false;
        try {
            built = step.run(context);
        } catch (const std::exception& e) {
            // built is still false after an exception, so a throwing step ends the run just like
            // one that returns false.
            Log::Error(step.name + ": " + e.what());
        }
        if (!built) {
            Log::Error("Authoring failed at step: " + step.name);
            return 1;
        }
    }
    // Reached only when all steps succeeded. After a partial run the record of written files would
    // be incomplete, and the sweep would delete good files that the remaining steps had yet to
    // write.
    assets.SweepStale();
    Log::Info("Authored " + std::to_string(assets.written()) + " files in " + options->out.string());
    return 0;
}

}  // namespace ic::author
