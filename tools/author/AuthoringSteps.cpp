/*
 * Lists the steps that produce the asset tree, each pairing a name with a call into the builder
 * that does the work. AuthorApp walks the list from first to last and stops at the first step that
 * returns false, using the name in its error message. Configuration, sounds, pictures and looks
 * come first, and the scenes follow at the end.
 */
#include "tools/author/AuthoringStep.h"
#include "tools/content/ContentCopy.h"
#include "tools/content/DrivingPictures.h"
#include "tools/content/LampPictures.h"
#include "tools/content/Looks.h"
#include "tools/content/MinimapPictures.h"
#include "tools/content/RouteLooks.h"
#include "tools/content/SoundAssets.h"
#include "tools/content/UiTextures.h"
#include "tools/content/VehicleLamps.h"
#include "tools/content/VehicleTemplates.h"
#include "tools/scenes/DrivingScene.h"
#include "tools/scenes/MenuScene.h"
#include "tools/scenes/RouteScreen.h"
#include "tools/scenes/ShowcaseScene.h"
#include "tools/world/WorldLooks.h"
#include "tools/world/WorldTemplates.h"

namespace ic::author {

// The order of entries is the order of execution, so a new step belongs after those whose output
// it uses. Every entry has to pass on its builder's result, since false is what stops the run.
// "World looks" joins two builders with &&, so the templates are not attempted when the looks
// fail. The play and extreme scenes share one builder and differ in the settings passed to it.
std::vector<AuthoringStep> AllAuthoringSteps() {
    return {
        {"Configuration", [](AuthoringContext& c) { return ContentCopy::CopyConfiguration(c); }},
        {"Sounds", [](AuthoringContext& c) { return SoundAssets::Build(c); }},
        {"UI pictures", [](AuthoringContext& c) { return UiTextures::Build(c); }},
        {"Shared looks", [](AuthoringContext& c) { return Looks::Build(c); }},
        {"World looks", [](AuthoringContext& c) { return WorldLooks::Build(c) && WorldTemplates::Build(c); }},
        {"Route looks", [](AuthoringContext& c) { return RouteLooks::Build(c); }},
        {"Lamp pictures", [](AuthoringContext& c) { return LampPictures::Build(c); }},
        {"Lamp looks", [](AuthoringContext& c) { return VehicleLampLooks::Build(c); }},
        {"Vehicle templates", [](AuthoringContext& c) { return VehicleTemplates::Build(c); }},
        {"Driving pictures", [](AuthoringContext& c) { return DrivingPictures::Build(c); }},
        {"Minimap pictures", [](AuthoringContext& c) { return MinimapPictures::Build(c); }},
        {"Route screen parts", [](AuthoringContext& c) { return BuildRouteScreenParts(c); }},
        {"Menu scene", [](AuthoringContext& c) { return MenuScene::Build(c); }},
        {"Play scene", [](AuthoringContext& c) { return DrivingScene::Build(c, DrivingScene::Play()); }},
        {"Showcase scene", [](AuthoringContext& c) { return ShowcaseScene::Build(c); }},
        {"Extreme scene", [](AuthoringContext& c) { return DrivingScene::Build(c, DrivingScene::Extreme()); }},
    };
}

}  // namespace ic::author
