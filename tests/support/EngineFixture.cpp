/*
 * Gives each test a real engine over a temporary asset folder and moves it on by hand, a sixtieth
 * of a second per frame, so results do not depend on the machine's speed. CallLog reduces checks
 * on call order to comparing positions in one list.
 */
#include "support/EngineFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/FrameClock.h"

namespace ic::test {

EngineFixture::EngineFixture() {
    std::filesystem::create_directories(assets_.Path() / "scenes");
    std::filesystem::create_directories(assets_.Path() / "resources");
    EngineOptions options;
    options.assetsDir = assets_.Path();
    options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
    engine_ = std::make_unique<Engine>(std::move(options));
}

EngineFixture::~EngineFixture() { engine_.reset(); }

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame();
}

void EngineFixture::WriteAsset(const std::string& relativePath, const std::string& text) {
    std::filesystem::path file = assets_.Path() / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

bool CallLog::Has(const std::string& entry) const { return IndexOf(entry) >= 0; }

// A repeated entry gives its first position; an absent one gives -1, which Has relies on.
int CallLog::IndexOf(const std::string& entry) const {
    auto it = std::find(calls.begin(), calls.end(), entry);
    return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
}

}  // namespace ic::test
