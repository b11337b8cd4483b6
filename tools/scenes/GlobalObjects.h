#pragma once

namespace ic::author {

// The objects the first scene creates once and keeps for the whole run: the
// scene loader with the ads, the wallet and the rewarded-ad manager.
class GlobalObjects {
public:
    static void Add();
};

}  // namespace ic::author
