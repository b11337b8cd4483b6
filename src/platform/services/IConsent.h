#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace ic {

// Obtained: the player answered the form (yes or no).
enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

// The consent service that must agree before any ad is requested.
class IConsent : public EngineSystem {
public:
    struct Request {
        bool underAgeOfConsent = false;
        bool debugInsideEea = false;
        std::vector<std::string> testDeviceHashedIds;
    };
    class Form {
    public:
        virtual ~Form() = default;
        virtual void Show(std::function<void(std::optional<std::string> error)> dismissed) = 0;
    };
    using ErrorCallback = std::function<void(std::optional<std::string> error)>;
    using FormCallback = std::function<void(std::shared_ptr<Form> form, std::optional<std::string> error)>;

    virtual void RequestInfoUpdate(const Request& request, ErrorCallback done) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual ConsentStatus status() const = 0;
    virtual void LoadForm(FormCallback done) = 0;
    // Ads may be requested: consent given, or not needed here.
    virtual bool CanRequestAds() const = 0;
};

}  // namespace ic
