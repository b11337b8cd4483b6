#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RenderProfile.h"

namespace ic {

// The graphics quality settings (a static hub): quality levels with their
// render profiles, and vertical sync. Levels are 0 "Low", 1 "Medium", 2 "High",
// each with a built-in profile; a profile the game sets explicitly (its
// per-tier assets) wins over the level's own. The window reads the vertical
// sync wish each frame; the renderer reads the active profile.
class RenderQuality {
public:
    static constexpr int kLow = 0;
    static constexpr int kMedium = 1;
    static constexpr int kHigh = 2;
    // A software rasteriser pays for every sample on the CPU, so it draws
    // without multisampling: llvmpipe offers 4 samples or none (asked for 2,
    // it gives 4), and 4 costs frames that are better spent elsewhere.
    static constexpr int kSoftwareMsaaSamples = 1;
    // It pays for every pixel too, shared out over its cores: with few of them
    // the 3D view is drawn at no more than this share of the window's sides
    // (56% of its pixels) and stretched; with more, the stretch costs more
    // than it saves.
    static constexpr float kSoftwareRenderScale = 0.75f;
    static constexpr int kFewSoftwareCores = 4;

    static int GetQualityLevel() { return quality_.level; }
    // Clamped to the levels there are.
    static void SetQualityLevel(int level);
    static const std::vector<std::string>& names();

    static const RenderProfile& LevelProfile(int level);
    // A profile that is not set (no name) goes back to the level's own.
    static void SetRenderProfile(const RenderProfile& profile);
    // What the renderer draws with: the explicit profile or the level's, with
    // multisampling held to kSoftwareMsaaSamples on a software GL, and the
    // render scale to kSoftwareRenderScale on one with few cores.
    static RenderProfile activeProfile();

    // The GL's renderer string and the cores a software one would draw with,
    // told by the renderer once it has a context.
    static void SetGlRenderer(std::string_view rendererName, int cores = UsableCores());
    static int UsableCores();
    static bool softwareGl() { return quality_.softwareGl; }

    // 0: frames are shown as soon as they are drawn; 1: each waits for the
    // display's refresh. Other values are clamped to 0..1.
    static int vSyncCount() { return quality_.vSyncCount; }
    static void SetVSyncCount(int count) { quality_.vSyncCount = count < 0 ? 0 : (count > 1 ? 1 : count); }

    // Back to how the program starts: medium, no explicit profile, vertical
    // sync on, no GL known. Every engine does so when it starts and stops; its
    // renderer tells the GL again when it is made.
    static void Reset();

private:
    struct Quality {
        int level = kMedium;
        std::optional<RenderProfile> explicitProfile;
        bool softwareGl = false;
        int softwareCores = 0;
        int vSyncCount = 1;
    };
    static Quality quality_;
};

}  // namespace ic
