#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/IConsent.h"

namespace ic {

// Asks for the player's consent to ads, showing the consent form when it is needed.
class GoogleUMP : public Component {
    IC_COMPONENT(GoogleUMP)
public:
    void Start() override;

private:
    void OnConsentInfoUpdated(std::optional<std::string> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<IConsent::Form> form, std::optional<std::string> error);
    void OnShowForm(std::optional<std::string> error);

    std::shared_ptr<IConsent::Form> _consentForm;
};

}  // namespace ic
