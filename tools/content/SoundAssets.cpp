/*
 * Synthesises each sound named in the recipe list and saves it as a WAV asset, stopping with false
 * at the first recipe or save that fails.
 */
#include "tools/content/SoundAssets.h"

#include "platform/audio/SoundRecipes.h"
#include "platform/audio/WavFile.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"

namespace ic::author {

bool SoundAssets::Build(AuthoringContext& context) {
    for (const std::string& name : SoundRecipes::Names()) {
        const auto clip = SoundRecipes::Make(name);
        if (!clip || !context.assets.SaveBytes(name + ".wav", WavFile::Encode(*clip))) return false;
    }
    return true;
}

}  // namespace ic::author
