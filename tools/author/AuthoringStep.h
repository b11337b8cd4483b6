#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ic {
class Engine;
}

namespace ic::author {

class AssetTree;

struct AuthoringContext {
    Engine& engine;
    AssetTree& assets;
};

// One named piece of the asset tree. Steps run in list order, so a step may
// use the templates that earlier steps adopted.
struct AuthoringStep {
    std::string name;
    std::function<bool(AuthoringContext&)> run;
};

std::vector<AuthoringStep> AllAuthoringSteps();

}  // namespace ic::author
