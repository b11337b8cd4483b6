#include "scenes/DrivingScene.h"

#include "author/AssetTree.h"
#include "author/AuthoringStep.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "scenes/SceneBasics.h"

namespace ic::author {

bool DrivingScene::Build(AuthoringContext& context, const Variant& variant) {
    Scene& scene = context.engine.Scenes().NewScene(variant.sceneName);
    AddMainCamera({0.0f, 3.0f, -8.0f}, {12.0f, 0.0f, 0.0f});
    AddSun({50.0f, -30.0f, 0.0f});
    AddGroup("GameManager");
    AddGroup("World");
    AddCanvas();
    return context.assets.SaveScene(scene);
}

}  // namespace ic::author
