#pragma once

namespace ic {

// Where the player's answer leaves the ads: every ad holder asks before it
// requests an ad, and waits while the question is still open.
enum class AdConsent { Waiting, Allowed, Refused };

// From the consent service of the running engine; without one, ads are allowed.
AdConsent CurrentAdConsent();

}  // namespace ic
