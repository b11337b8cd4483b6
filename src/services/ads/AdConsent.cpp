#include "services/ads/AdConsent.h"

#include "platform/core/Engine.h"
#include "platform/services/IConsent.h"

namespace ic {

AdConsent CurrentAdConsent() {
    const IConsent* consent = FindSystem<IConsent>();
    if (!consent || consent->CanRequestAds()) return AdConsent::Allowed;
    // Obtained without permission: the player said no.
    return consent->status() == ConsentStatus::Obtained ? AdConsent::Refused : AdConsent::Waiting;
}

}  // namespace ic
