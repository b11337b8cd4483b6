#include "scenes/MenuScene.h"

#include "author/AssetTree.h"
#include "author/AuthoringStep.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "scenes/SceneBasics.h"

namespace ic::author {

bool MenuScene::Build(AuthoringContext& context) {
    Scene& scene = context.engine.Scenes().NewScene("Menu");
    AddMainCamera({0.0f, 1.6f, -6.0f}, {8.0f, 0.0f, 0.0f});
    AddSun({50.0f, -30.0f, 0.0f});
    AddGroup("GameController", "GameController");
    AddCanvas();
    return context.assets.SaveScene(scene);
}

}  // namespace ic::author
