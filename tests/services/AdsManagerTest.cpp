/*
 * Checks that the billboard material regains the built-in picture, and that FetchPicture yields a
 * picture for a readable local file but nothing for a web address, an empty one or a missing file.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Image.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "services/ads/AdsManager.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace ic::test {
namespace {

TEST(AdsManager, AFailedDownloadLeavesTheBuiltInPictureOnTheBillboards) {
    HeadlessGame game;
    const auto material = FindSystem<AssetLibrary>()->LoadMaterial("ads");
    ASSERT_NE(material, nullptr);
    // Cleared first, so that a picture already on the material cannot pass for one the component
    // put there.
    material->SetTexture("_BaseMap", nullptr);
    SceneObject::Create("Billboard")->AddComponent<AdsManager>();
    game.Step(2);
    EXPECT_EQ(material->GetTexture("_BaseMap"), FindSystem<AssetLibrary>()->LoadTexture("ads"));
}

TEST(AdsManager, FetchesLocalPicturesOnlyAndChecksThem) {
    TempDir dir;
    const auto file = dir.Path() / "promo.png";
    // A real PNG, 8 pixels wide, so the width read back below shows that the file was decoded.
    ASSERT_TRUE(Image::Filled(8, 4, Rgba8{1, 2, 3, 255}).SavePng(file));
    const auto picture = AdsManager::FetchPicture("file://" + file.string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 8);
    EXPECT_FALSE(AdsManager::FetchPicture("http://127.0.0.1:9/promo.png"));
    EXPECT_FALSE(AdsManager::FetchPicture(""));
    EXPECT_FALSE(AdsManager::FetchPicture("file://" + (dir.Path() / "missing.png").string()));
}

}  // namespace
}  // namespace ic::test
