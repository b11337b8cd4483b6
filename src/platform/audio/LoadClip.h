#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace ic {

// The clip stored as `name`.wav in the resource store ("Sounds/Horn"), read
// afresh on every call. A missing or unreadable file is logged as a warning and
// gives none.
std::shared_ptr<AudioClip> LoadClip(std::string_view name);

}  // namespace ic
