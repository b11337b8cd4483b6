/*
 * Ties a saved clip name to a clip loaded on demand: get() reloads only when the name differs from
 * the one last tried.
 */
#include "platform/audio/AudioClipAsset.h"

#include "platform/audio/LoadClip.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

AudioClipAsset::AudioClipAsset(std::shared_ptr<AudioClip> clip) { *this = std::move(clip); }

AudioClipAsset& AudioClipAsset::operator=(std::shared_ptr<AudioClip> clip) {
    name_ = clip ? clip->name() : std::string();
    // Matching names stop get() from replacing an assigned clip with a load.
    loadedName_ = name_;
    clip_ = std::move(clip);
    return *this;
}

const std::shared_ptr<AudioClip>& AudioClipAsset::get() const {
    if (name_ != loadedName_) {
        // Recorded before loading, so a failure is not retried every call.
        loadedName_ = name_;
        clip_ = name_.empty() ? nullptr : LoadClip(name_);
    }
    return clip_;
}

void AudioClipAsset::Fields(FieldVisitor& f) { f("name", name_); }

}  // namespace ic
