#include "content/ContentCopy.h"

#include <fstream>
#include <sstream>

#include "author/AssetTree.h"
#include "author/AuthoringStep.h"
#include "core/GameConfig.h"
#include "platform/core/Log.h"

namespace ic::author {

bool ContentCopy::CopyGameConfig(AuthoringContext& context) {
    const auto source = context.assets.content() / "GameConfig.json";
    std::ifstream in(source);
    std::stringstream text;
    text << in.rdbuf();
    std::string error = "cannot read the file";
    // Checked here so a broken configuration fails the build, not the game.
    if (!in || !GameConfig::Parse(text.str(), &error)) {
        Log::Error(source.string() + ": " + error);
        return false;
    }
    return context.assets.SaveText("GameConfig.json", text.str());
}

}  // namespace ic::author
