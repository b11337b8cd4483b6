#include "author/AuthoringStep.h"
#include "content/ContentCopy.h"
#include "scenes/DrivingScene.h"
#include "scenes/MenuScene.h"

namespace ic::author {

std::vector<AuthoringStep> AllAuthoringSteps() {
    return {
        {"Game configuration", [](AuthoringContext& c) { return ContentCopy::CopyGameConfig(c); }},
        {"Menu scene", [](AuthoringContext& c) { return MenuScene::Build(c); }},
        {"Play scene", [](AuthoringContext& c) { return DrivingScene::Build(c, DrivingScene::Play()); }},
        {"Extreme scene", [](AuthoringContext& c) { return DrivingScene::Build(c, DrivingScene::Extreme()); }},
    };
}

}  // namespace ic::author
