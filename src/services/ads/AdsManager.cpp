#include "services/ads/AdsManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "services/ads/AdsSettings.h"

namespace ic {

IC_REGISTER_COMPONENT(AdsManager);

// The material of this run that already shows the picture: a new run loads a
// new material, so the flag is once per run.
std::weak_ptr<Material> AdsManager::decorated_;
const HubRegistry::Registrar AdsManager::registered_{[] { decorated_.reset(); }};

void AdsManager::Start() {
    AssetLibrary* library = FindSystem<AssetLibrary>();
    const std::shared_ptr<Material> material = library ? library->LoadMaterial("ads") : nullptr;
    if (!material || decorated_.lock() == material) return;
    InitializedAds();
    StartRoutine(LoadAds());
}

void AdsManager::InitializedAds() {
    if (AssetLibrary* library = FindSystem<AssetLibrary>()) decorated_ = library->LoadMaterial("ads");
}

std::optional<Image> AdsManager::FetchPicture(const std::string& url) {
    constexpr std::string_view kFile = "file://";
    if (!url.starts_with(kFile)) return std::nullopt;
    // Decoded with the size check before anything uses it.
    return Image::Load(url.substr(kFile.size()));
}

Routine AdsManager::LoadAds() {
    AssetLibrary* library = FindSystem<AssetLibrary>();
    if (!library) co_return;
    const std::shared_ptr<Material> material = library->LoadMaterial("ads");
    if (!material) co_return;
    std::shared_ptr<Texture> picture;
    if (std::optional<Image> fetched = FetchPicture(AdsSettings::Get().promoPictureURL)) {
        picture = Texture::FromImage(std::move(*fetched), true, "ads (promotion)");
    } else {
        picture = library->LoadTexture("ads");
    }
    if (picture) material->SetTexture("_BaseMap", picture);
}

}  // namespace ic
