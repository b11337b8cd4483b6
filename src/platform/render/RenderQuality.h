#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/RenderProfile.h"

namespace ic {

// Quality levels and the active render profile (a static hub). Levels are
// 0 "Low", 1 "Medium", 2 "High", each with a built-in profile; a profile the
// game sets explicitly (its per-tier assets) wins over the level's own.
class RenderQuality {
public:
    static constexpr int kLow = 0;
    static constexpr int kMedium = 1;
    static constexpr int kHigh = 2;

    static int GetQualityLevel() { return level_; }
    // Clamped to the levels there are.
    static void SetQualityLevel(int level);
    static const std::vector<std::string>& names();

    static const RenderProfile& LevelProfile(int level);
    // A profile that is not set (no name) goes back to the level's own.
    static void SetRenderProfile(const RenderProfile& profile);
    static const RenderProfile& activeProfile();

    static void Reset();

private:
    static int level_;
    static std::optional<RenderProfile> explicit_;
};

}  // namespace ic
