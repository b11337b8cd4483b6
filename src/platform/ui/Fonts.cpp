/*
 * Finds faces through two caches, first by pattern and then by file. faces_ owns them and
 * byPattern_ only points to them, so a face must not be removed from the first alone.
 */
#include "platform/ui/Fonts.h"

#include "platform/core/Log.h"

namespace ic {

Fonts::Fonts() = default;

Fonts::~Fonts() = default;

FontFace* Fonts::Load(const std::string& pattern) {
    if (auto it = byPattern_.find(pattern); it != byPattern_.end()) return it->second;
    // Inserts null at once, so a failed pattern is remembered and neither searched for nor logged
    // again.
    FontFace*& found = byPattern_[pattern];
    if (!finder_) finder_ = std::make_unique<FontFinder>();
    const std::optional<std::filesystem::path> file = finder_->Find(pattern);
    if (file) {
        // Different patterns can lead to one file, and then share its face.
        if (auto it = faces_.find(*file); it != faces_.end()) return found = it->second.get();
    }
    std::string error = "fontconfig has no scalable font for it";
    std::unique_ptr<FontFace> face = file ? FontFace::Load(*file, nextId_, &error) : nullptr;
    if (!face) {
        Log::Error("[UI] No font for \"" + pattern + "\": " + error +
                   " (the game expects fonts-dejavu-core); text will not be drawn.");
        return nullptr;
    }
    ++nextId_;
    found = face.get();
    faces_.emplace(*file, std::move(face));
    return found;
}

FontFace* Fonts::Face(std::string_view family, bool bold) {
    std::string pattern(family.empty() ? kDefaultFamily : family);
    if (bold) pattern += ":bold";
    return Load(pattern);
}

}  // namespace ic
