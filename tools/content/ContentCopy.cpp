/*
 * Loads each configuration file from the content folder, parses it with its record type and, only
 * when that succeeds, saves the text itself to the asset tree rather than a rewritten copy.
 */
#include "tools/content/ContentCopy.h"

#include <fstream>
#include <sstream>
#include <string>

#include "core/GameConfig.h"
#include "platform/core/Log.h"
#include "services/ads/AdsSettings.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"

namespace ic::author {

namespace {

// Checked here so a broken configuration fails the build, not the game.
template <class Record>
bool CopyChecked(AuthoringContext& context, const std::string& file) {
    const auto source = context.assets.content() / file;
    std::ifstream in(source);
    std::stringstream text;
    text << in.rdbuf();
    // Stays the message when the stream failed, because || then skips Parse.
    std::string error = "cannot read the file";
    if (!in || !Record::Parse(text.str(), &error)) {
        Log::Error(source.string() + ": " + error);
        return false;
    }
    return context.assets.SaveText(file, text.str());
}

}  // namespace

bool ContentCopy::CopyConfiguration(AuthoringContext& context) {
    // && stops at the first failure, leaving AdsSettings.json unread.
    return CopyChecked<GameConfig>(context, "GameConfig.json") && CopyChecked<AdsSettings>(context, "AdsSettings.json");
}

}  // namespace ic::author
