/*
 * Builds three root objects with their managers and interface, then stores references to that
 * interface in the managers' public fields. The loader gets a switched-off group of ad components
 * and a loading canvas with a progress ring. The wallet gets an offer dialog whose buttons call
 * back into it by method name, and the rewarded-ad manager gets a notice that closes itself. The
 * helpers share no state beyond the two colours, so what ties the pieces together is the field
 * assignments and the bound names.
 */
#include "tools/scenes/GlobalObjects.h"

#include "core/CurrencyManager.h"
#include "core/LoadingManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "services/ads/AppOpen.h"
#include "services/ads/GoogleMobileAdsController.h"
#include "services/ads/GoogleUMP.h"
#include "services/ads/Interstitial.h"
#include "services/ads/RewardedAdManager.h"
#include "services/ads/TestAds.h"
#include "tools/scenes/SceneBasics.h"
#include "ui/HidePanelOnClick.h"

namespace ic::author {
namespace {

const Color kPanel(0.07f, 0.10f, 0.18f, 0.96f);
const Color kGold(1.0f, 0.82f, 0.25f, 1.0f);

// Builds the loader's tree from the root down, because each child needs its parent's transform.
// The loader component is added first but its fields are filled last, once the widgets they point
// to exist.
void AddLoader() {
    SceneObject* root = SceneObject::Create("LoadingManager");
    auto* loader = root->AddComponent<LoadingManager>();

    SceneObject* ads = SceneObject::Create("GoogleAds", &root->transform());
    ads->AddComponent<GoogleMobileAdsController>();
    ads->AddComponent<GoogleUMP>();
    ads->AddComponent<AppOpen>();
    ads->AddComponent<Interstitial>();
    ads->AddComponent<TestAds>();
    // The components are added first and the whole group is then switched off. The loader gets a
    // reference to it, so it can reach the group without searching for an inactive object.
    ads->SetActive(false);
    loader->GoogleAds = ads;

    Canvas& canvas = UiBuilder::MakeCanvas("LoadingCanvas", 1000, &root->transform());
    Transform& screen = canvas.transform();
    UiImage& panel = UiBuilder::MakePanel(screen, "LoadingPanel", Color(0.04f, 0.06f, 0.12f, 1.0f));
    Transform& inside = panel.transform();
    UiBuilder::MakeLabel(inside, "Title", "<b>INTERCITY</b>", 120, UiRectSpec::Centered({0.5f, 0.78f}, {1400, 180}), TextAnchor::MiddleCenter,
                         kGold);
    // The track and the circle share one rect and one ring texture. The faint track shows the full
    // ring, and the gold circle, made after it, covers the part that is filled. Change the place
    // or size of both together or they come apart.
    UiImage& track = UiBuilder::MakePanel(inside, "Track", Color(1, 1, 1, 0.12f), UiRectSpec::Centered({0.5f, 0.42f}, {300, 300}));
    track.sprite.texture = "UI/Ring";
    UiImage& circle = UiBuilder::MakePanel(inside, "Circle", kGold, UiRectSpec::Centered({0.5f, 0.42f}, {300, 300}));
    circle.sprite.texture = "UI/Ring";
    circle.type = UiImage::Type::Filled;
    circle.fillMethod = UiImage::FillMethod::Radial360;
    circle.fillOrigin = static_cast<int>(UiImage::Origin360::Top);
    // An empty ring matches the "0%" the label starts with. The fill begins at the top because of
    // the origin set above.
    circle.fillAmount = 0.0f;
    Text& percent = UiBuilder::MakeLabel(inside, "Percent", "0%", 64, UiRectSpec::Centered({0.5f, 0.42f}, {280, 120}));
    Text& info = UiBuilder::MakeLabel(inside, "LoadingInfo", "Loading...", 44, UiRectSpec::Centered({0.5f, 0.16f}, {1200, 80}));
    // The fade hangs from the canvas rather than from the loading panel, so hiding the panel does
    // not hide the fade. It covers the screen but takes no pointer input, so what lies beneath can
    // still be pressed.
    UiImage& fade = UiBuilder::MakePanel(screen, "ScreenFade", Color(0, 0, 0, 1));
    fade.raycastTarget = false;

    loader->LoadingPanel = &panel.sceneObject();
    loader->circle = &circle;
    loader->percent = &percent;
    loader->loadingInfo = &info;
    loader->screenFade = &fade;
}

// A notice on its own canvas: a message and an "OK" that hides it.
SceneObject* AddNotice(Transform& root, const std::string& name, const std::string& message) {
    Canvas& canvas = UiBuilder::MakeCanvas(name + "Canvas", 900, &root);
    UiImage& modal = UiBuilder::MakePanel(canvas.transform(), name, Color(0, 0, 0, 0.6f));
    UiImage& card = UiBuilder::MakePanel(modal.transform(), "Card", kPanel, UiRectSpec::Centered({0.5f, 0.5f}, {1000, 420}));
    // Measured from the card's bottom edge, the message is centred at 0.62 * 420 = 260 and reaches
    // down to 160. The button is centred at 95 and reaches up to 140, which leaves 20 between
    // them.
    UiBuilder::MakeLabel(card.transform(), "Message", message, 44, UiRectSpec::Centered({0.5f, 0.62f}, {900, 200}));
    Button& ok = UiBuilder::MakeButton(card.transform(), "OK", "OK", UiRectSpec::Centered({0.5f, 0.0f}, {320, 90}, {0, 95}));
    // The click hides the whole modal, not just the card, so the dark sheet behind goes with it.
    ok.sceneObject().AddComponent<HidePanelOnClick>()->panel = &modal.sceneObject();
    // Only the modal is switched off. Its canvas stays active, so activating the returned object
    // is enough to show the notice.
    modal.sceneObject().SetActive(false);
    return &modal.sceneObject();
}

void AddWallet() {
    SceneObject* root = SceneObject::Create("CurrencyManager");
    auto* wallet = root->AddComponent<CurrencyManager>();
    Canvas& canvas = UiBuilder::MakeCanvas("WalletCanvas", 900, &root->transform());
    UiImage& modal = UiBuilder::MakePanel(canvas.transform(), "AdsOffer", Color(0, 0, 0, 0.6f));
    UiImage& card = UiBuilder::MakePanel(modal.transform(), "Card", kPanel, UiRectSpec::Centered({0.5f, 0.5f}, {1100, 480}));
    UiBuilder::MakeLabel(card.transform(), "Message",
                         "Not enough money.\nWatch a short ad and get <color=#FFD040>10,000</color>?", 46,
                         UiRectSpec::Centered({0.5f, 0.64f}, {1000, 220}));
    Button& watch = UiBuilder::MakeButton(card.transform(), "Watch", "Watch ad", UiRectSpec::Centered({0.3f, 0.0f}, {360, 90}, {0, 95}));
    // The method is bound by its name as text, so the compiler does not notice when it is renamed
    // in the wallet. The same holds for the close button.
    BindClick(watch, *wallet, "WatchAdButton");
    Button& close = UiBuilder::MakeButton(card.transform(), "Close", "Not now", UiRectSpec::Centered({0.7f, 0.0f}, {360, 90}, {0, 95}),
                                          Color(0.35f, 0.38f, 0.45f, 1.0f));
    BindClick(close, *wallet, "CloseAdsOffer");
    wallet->adsOfferModal = &modal.sceneObject();
}

void AddRewardedAds() {
    SceneObject* root = SceneObject::Create("RewardedAdManager");
    auto* manager = root->AddComponent<RewardedAdManager>();
    manager->ModalAdsNotReady = AddNotice(root->transform(), "ModalAdsNotReady",
                                          "No ad is ready yet.\nTry again in a moment.");
}

}  // namespace

// No helper uses an object made by another, so their order here does not matter to the wiring.
void GlobalObjects::Add() {
    AddLoader();
    AddWallet();
    AddRewardedAds();
}

}  // namespace ic::author
