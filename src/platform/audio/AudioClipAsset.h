#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace ic {

class FieldVisitor;

// A component's clip field ("hornClip"): saved as the clip's resource name,
// {"name": "Sounds/Horn"}, and loaded from the store on first use. A clip made
// in code can be assigned too; a clone then finds it again only by name.
class AudioClipAsset {
public:
    AudioClipAsset() = default;
    explicit AudioClipAsset(std::string name) : name_(std::move(name)) {}
    AudioClipAsset(std::shared_ptr<AudioClip> clip);

    AudioClipAsset& operator=(std::shared_ptr<AudioClip> clip);

    const std::string& name() const { return name_; }
    // The clip, loading it when the name changed since the last look. A name
    // that fails to load is tried (and logged) once.
    const std::shared_ptr<AudioClip>& get() const;
    explicit operator bool() const { return get() != nullptr; }

    void Fields(FieldVisitor& f);

private:
    std::string name_;
    mutable std::string loadedName_;
    mutable std::shared_ptr<AudioClip> clip_;
};

}  // namespace ic
