#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/HubRegistry.h"

namespace ic {

class Image;
class Material;

// Puts the promotional picture on the in-world billboards: every object with
// the material "ads" shows it. The picture is fetched once per run; when that
// fails, the built-in texture "ads" stays.
class AdsManager : public Component {
    IC_COMPONENT(AdsManager)
public:
    void Start() override;

    void InitializedAds();
    Routine LoadAds();

    // The promotional picture at a web address. This desktop build fetches
    // only local files (file://); any other address fails, and the caller falls back.
    static std::optional<Image> FetchPicture(const std::string& url);

private:
    static std::weak_ptr<Material> decorated_;
    static const HubRegistry::Registrar registered_;
};

}  // namespace ic
