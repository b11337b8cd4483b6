/*
 * Lists the authoring steps in the order they run. Each entry pairs a name, used in error
 * messages, with a function that passes the context on to one builder and returns its success. The
 * order matters, because a later step may use what an earlier one saved or adopted.
 */
#include "author/AuthoringStep.h"
#include "content/ContentCopy.h"
#include "content/DrivingPictures.h"
#include "content/LampPictures.h"
#include "content/VehicleLamps.h"
#include "content/Looks.h"
#include "content/RouteLooks.h"
#include "content/SoundAssets.h"
#include "content/UiTextures.h"
#include "content/VehicleTemplates.h"
#include "scenes/DrivingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/RouteScreen.h"
#include "scenes/ShowcaseScene.h"
#include "world/WorldLooks.h"
#include "world/WorldTemplates.h"

namespace ic::author {

std::vector<AuthoringStep> AllAuthoringSteps() {
    // The configuration comes first, so a broken one stops the run before any picture or scene is
    // built. World templates are built only if the world looks succeeded. The play and extreme
    // scenes share one builder and differ only in the settings passed to it.
    return {
        {"Game configuration", [](AuthoringContext& c) { return ContentCopy::CopyGameConfig(c); }},
        {"Sounds", [](AuthoringContext& c) { return SoundAssets::Build(c); }},
        {"UI pictures", [](AuthoringContext& c) { return UiTextures::Build(c); }},
        {"Shared looks", [](AuthoringContext& c) { return Looks::Build(c); }},
        {"World looks", [](AuthoringContext& c) { return WorldLooks::Build(c) && WorldTemplates::Build(c); }},
        {"Route looks", [](AuthoringContext& c) { return RouteLooks::Build(c); }},
        {"Lamp pictures", [](AuthoringContext& c) { return LampPictures::Build(c); }},
        {"Lamp looks", [](AuthoringContext& c) { return VehicleLampLooks::Build(c); }},
        {"Vehicle templates", [](AuthoringContext& c) { return VehicleTemplates::Build(c); }},
        {"Driving pictures", [](AuthoringContext& c) { return DrivingPictures::Build(c); }},
        {"Route screen parts", [](AuthoringContext& c) { return BuildRouteScreenParts(c); }},
        {"Menu scene", [](AuthoringContext& c) { return MenuScene::Build(c); }},
        {"Play scene", [](AuthoringContext& c) { return DrivingScene::Build(c, DrivingScene::Play()); }},
        {"Showcase scene", [](AuthoringContext& c) { return ShowcaseScene::Build(c); }},
        {"Extreme scene", [](AuthoringContext& c) { return DrivingScene::Build(c, DrivingScene::Extreme()); }},
    };
}

}  // namespace ic::author
