#include "platform/render/RenderQuality.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <thread>

#include "platform/core/HubRegistry.h"

namespace ic {
namespace {

const std::array<RenderProfile, 3>& BuiltInProfiles() {
    static const std::array<RenderProfile, 3> profiles{
        RenderProfile{"Low", 0, 0.0f, 300.0f, 1, 1, false},
        // A 512 map: on a software rasteriser the sun's shadow costs by the size of its map (drawn, then
        // read by every lit pixel near the camera) far more than by how many texels each read blends.
        RenderProfile{"Medium", 512, 60.0f, 600.0f, 2, 1, true},
        RenderProfile{"High", 2048, 120.0f, 1500.0f, 4, 4, true},
    };
    return profiles;
}

// Mesa's CPU rasterisers name themselves so.
bool IsSoftwareRenderer(std::string_view name) {
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

}  // namespace

RenderQuality::Quality RenderQuality::quality_;

namespace {
const HubRegistry::Registrar kRegistered{&RenderQuality::Reset};
}  // namespace

void RenderQuality::SetQualityLevel(int level) { quality_.level = level < kLow ? kLow : (level > kHigh ? kHigh : level); }

const std::vector<std::string>& RenderQuality::names() {
    static const std::vector<std::string> kNames{"Low", "Medium", "High"};
    return kNames;
}

const RenderProfile& RenderQuality::LevelProfile(int level) {
    return BuiltInProfiles()[static_cast<size_t>(level < kLow ? kLow : (level > kHigh ? kHigh : level))];
}

void RenderQuality::SetRenderProfile(const RenderProfile& profile) {
    if (profile.IsSet()) {
        quality_.explicitProfile = profile;
    } else {
        quality_.explicitProfile.reset();
    }
}

RenderProfile RenderQuality::activeProfile() {
    RenderProfile profile = quality_.explicitProfile ? *quality_.explicitProfile : LevelProfile(quality_.level);
    if (quality_.softwareGl) {
        profile.msaaSamples = std::min(profile.msaaSamples, kSoftwareMsaaSamples);
        if (quality_.softwareCores <= kFewSoftwareCores) profile.renderScale = std::min(profile.renderScale, kSoftwareRenderScale);
    }
    return profile;
}

void RenderQuality::SetGlRenderer(std::string_view rendererName, int cores) {
    quality_.softwareGl = IsSoftwareRenderer(rendererName);
    quality_.softwareCores = cores;
}

// A software GL starts a drawing thread per core the process may run on.
int RenderQuality::UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return CPU_COUNT(&set);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void RenderQuality::Reset() { quality_ = Quality{}; }

}  // namespace ic
