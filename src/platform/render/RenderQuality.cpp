#include "platform/render/RenderQuality.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <thread>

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

int RenderQuality::level_ = RenderQuality::kMedium;
std::optional<RenderProfile> RenderQuality::explicit_;
bool RenderQuality::softwareGl_ = false;
int RenderQuality::softwareCores_ = 0;
int RenderQuality::vSyncCount_ = 1;

void RenderQuality::SetQualityLevel(int level) { level_ = level < kLow ? kLow : (level > kHigh ? kHigh : level); }

const std::vector<std::string>& RenderQuality::names() {
    static const std::vector<std::string> kNames{"Low", "Medium", "High"};
    return kNames;
}

const RenderProfile& RenderQuality::LevelProfile(int level) {
    return BuiltInProfiles()[static_cast<size_t>(level < kLow ? kLow : (level > kHigh ? kHigh : level))];
}

void RenderQuality::SetRenderProfile(const RenderProfile& profile) {
    if (profile.IsSet()) {
        explicit_ = profile;
    } else {
        explicit_.reset();
    }
}

RenderProfile RenderQuality::activeProfile() {
    RenderProfile profile = explicit_ ? *explicit_ : LevelProfile(level_);
    if (softwareGl_) {
        profile.msaaSamples = std::min(profile.msaaSamples, kSoftwareMsaaSamples);
        if (softwareCores_ <= kFewSoftwareCores) profile.renderScale = std::min(profile.renderScale, kSoftwareRenderScale);
    }
    return profile;
}

void RenderQuality::SetGlRenderer(std::string_view rendererName, int cores) {
    softwareGl_ = IsSoftwareRenderer(rendererName);
    softwareCores_ = cores;
}

// A software GL starts a drawing thread per core the process may run on.
int RenderQuality::UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return CPU_COUNT(&set);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void RenderQuality::Reset() {
    level_ = kMedium;
    explicit_.reset();
    softwareGl_ = false;
    softwareCores_ = 0;
    vSyncCount_ = 1;
}

}  // namespace ic
