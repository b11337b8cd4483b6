#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PrefsStore.h"
#include "platform/input/KeyCode.h"
#include "support/TempDir.h"

namespace ic {
class FixedFrameClock;
class HeadlessGlContext;
class Image;
class ScriptedAds;
class ScriptedAnalytics;
class ScriptedConsent;
class ScriptedDevice;
class Scene;
class SceneObject;
}  // namespace ic

namespace ic::test {

struct HeadlessGameOptions {
    std::vector<PrefsEntry> prefs;     // the saved state the game starts with
    uint32_t seed = 1;
    double frameSeconds = 1.0 / 60.0;
    std::filesystem::path assetsDir;   // the built asset tree when empty
    // Draw every frame into an offscreen picture of this size (Screenshot); 0: no GPU at all.
    int renderWidth = 0;
    int renderHeight = 0;
};

// The route screen's saved keys for a trip from the first city to the second
// (Harbourside to Millbrook, 500 of income), as it leaves them before a drive.
std::vector<PrefsEntry> FirstLegRoute();

// The whole game without a window: the built asset tree, in-memory prefs, a
// seeded random source, a fixed clock, a fresh data folder, scripted
// services (ads, analytics, consent, device) and input fed through InputFeed. Scene tests load a real scene and step it.
class HeadlessGame {
public:
    explicit HeadlessGame(HeadlessGameOptions options = {});
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Loads the scene at once and runs its first frame, so every object has started.
    bool LoadScene(const std::string& name);
    void Step(int frames = 1);
    // Frames until at least this much unscaled time has passed.
    void StepSeconds(double seconds);
    // Steps until the condition holds; false when it still fails after the time limit.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds);
    // The mouse clicks the middle of a widget ("Canvas/Panel/Button"), as a player would;
    // false when there is no such active widget.
    bool Click(const std::string& widgetPath);
    // A key goes down for a frame and up the next.
    void Press(KeyCode key);
    // Later frames last this long (a slow device, a hitch).
    void SetFrameSeconds(double seconds);

    Engine& engine() { return *engine_; }
    Scene& ActiveScene();
    // An object of the live scenes by name or "Parent/Child" path; none when absent.
    SceneObject* Find(const std::string& nameOrPath);
    // The last frame drawn (with its UI), when the game renders; an empty picture otherwise.
    Image Screenshot() const;
    LogCapture& Log() { return log_; }
    ScriptedAds& Ads() { return *ads_; }
    ScriptedAnalytics& Analytics() { return *analytics_; }
    ScriptedConsent& Consent() { return *consent_; }
    ScriptedDevice& Device() { return *device_; }
    const std::filesystem::path& dataDir() const { return dataDir_.Path(); }

private:
    template <class T>
    T* Install(std::unique_ptr<T> system);

    LogCapture log_;
    TempDir dataDir_;
    FixedFrameClock* clock_ = nullptr;
    ScriptedAds* ads_ = nullptr;
    ScriptedAnalytics* analytics_ = nullptr;
    ScriptedConsent* consent_ = nullptr;
    ScriptedDevice* device_ = nullptr;
    std::unique_ptr<HeadlessGlContext> gl_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace ic::test
