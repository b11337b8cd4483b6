#pragma once

namespace ic {

// Where the player's answer leaves the ads: every ad holder asks before it
// requests an ad, and waits while the question is still open.
enum class AdConsent { Waiting, Allowed, Refused };

// From the consent service of the running engine; without one, ads are allowed.
AdConsent CurrentAdConsent();

// A load held back until the player has said yes to ads.
class ConsentGate {
public:
    // True when a load may go ahead now; otherwise it is held.
    bool Pass() {
        held_ = CurrentAdConsent() != AdConsent::Allowed;
        return !held_;
    }
    // A held load may go ahead now (asked each frame).
    bool Released() const { return held_ && CurrentAdConsent() == AdConsent::Allowed; }

private:
    bool held_ = false;
};

}  // namespace ic
