#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace ic {

enum class AdFormat { AppOpen, Interstitial, Rewarded };

// One loaded advertisement. Its events arrive on the main thread, from the
// frame loop, never from inside Show().
class LoadedAd {
public:
    struct Events {
        std::function<void(long long valueMicros, const std::string& currency)> paid;
        std::function<void()> impression;
        std::function<void()> clicked;
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const std::string& error)> failedToOpen;
        std::function<void()> rewardEarned;  // rewarded ads only
    };

    virtual ~LoadedAd() = default;
    virtual AdFormat format() const = 0;
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    // After Destroy() the ad sends no more events.
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;

    Events events;
};

// The advertising service: the game's ad components wrap it. Implementations
// deliver every callback on the main thread during a later frame.
class IAds : public EngineSystem {
public:
    struct Adapter {
        std::string name;
        std::string state;
    };
    using InitCallback = std::function<void(std::optional<std::vector<Adapter>> status)>;
    using LoadCallback = std::function<void(std::shared_ptr<LoadedAd> ad, std::optional<std::string> error)>;

    virtual void SetTestDeviceIds(std::vector<std::string> ids) = 0;
    virtual void Initialize(InitCallback done) = 0;
    virtual bool initialized() const = 0;
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback done) = 0;
    virtual void OpenAdInspector(std::function<void(std::optional<std::string> error)> done) = 0;
};

}  // namespace ic
