/*
 * Moves the game between scenes behind a progress panel or a full-screen fade, with ads on some of
 * the ways. The work runs as routines that go on frame by frame: LoadScene sets the real
 * percentage, Update eases the shown one towards it, and the routine then waits for the shown one
 * to catch up. One instance outlives scene changes, and the static SceneLoading calls do nothing
 * while there is none. Going to the menu and restarting first stop whatever is under way, while a
 * plain load does not.
 */
#include "core/LoadingManager.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Maths.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/ads/AppOpen.h"
#include "services/ads/Interstitial.h"

namespace ic {

IC_REGISTER_COMPONENT(LoadingManager);

void LoadingManager::Fields(FieldVisitor& f) {
    f("GoogleAds", GoogleAds);
    f("adsFrequency", adsFrequency);
    f("LoadingPanel", LoadingPanel);
    f("circle", circle);
    f("percent", percent);
    f("loadingInfo", loadingInfo);
    f("ProgressLerpSpeed", ProgressLerpSpeed);
    f("screenFade", screenFade);
}

// Each bound belongs to the next text: 33 is still "Loading...", 34 is "Please wait...", 97 is
// "Almost done..." and 98 is already "Ready!".
const char* LoadingManager::StatusFor(int shownPercent) {
    if (shownPercent < 34) return "Loading...";
    if (shownPercent < 68) return "Please wait...";
    if (shownPercent < 98) return "Almost done...";
    return "Ready!";
}

// For example, 2.5 shows as 2 and 3.5 shows as 4.
int LoadingManager::ShownPercent(float progress) { return static_cast<int>(maths::RoundHalfEven(progress)); }

void LoadingManager::Awake() {
    // A later copy fails to claim the instance and removes its whole object, so the first one
    // keeps its state and its running loads.
    if (!ClaimInstance()) {
        Destroy(&sceneObject());
        return;
    }
    DontDestroyOnLoad(sceneObject());
}

void LoadingManager::Start() {
    // Without GoogleAds both ad references stay empty, and the routines below skip their ad steps.
    if (GoogleAds) {
        appOpen = GoogleAds->GetComponent<AppOpen>();
        interstitial = GoogleAds->GetComponent<Interstitial>();
        GoogleAds->SetActive(true);
    }
    StartRoutine(LoadAppOpenAds());
}

void LoadingManager::Update() {
    // The flag is on only during LoadScene. The start-up screen draws its own progress.
    if (prossesLoading) LoadingUpdate();
}

void LoadingManager::SetFadeAlpha(float alpha) {
    if (screenFade) screenFade->color.a = alpha;
}

float LoadingManager::FadeAlpha() const { return screenFade ? screenFade->color.a : 0.0f; }

void LoadingManager::ShowProgress(float fill, const std::string& percentText, const char* status) {
    if (circle) circle->fillAmount = fill;
    if (percent) percent->text = percentText;
    if (loadingInfo) loadingInfo->text = status;
}

Routine LoadingManager::LoadAppOpenAds() {
    if (LoadingPanel) LoadingPanel->SetActive(true);
    // Not awaited, so the fade runs alongside the progress below.
    StartRoutine(ScreenFadeOut(1.0f));
    float elapsed = 0.0f;
    while (elapsed < kStartupSeconds) {
        // The start-up percentage measures time, not work done: 2 of the 8 seconds show 25%.
        const float f = elapsed / kStartupSeconds;
        const int shown = static_cast<int>(f * 100.0f);
        ShowProgress(f, std::to_string(shown) + "%", StatusFor(shown));
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
    ShowProgress(1.0f, "100%", "Ready!");
    if (appOpen) appOpen->ShowAd();
    if (LoadingPanel) LoadingPanel->SetActive(false);
    StartRoutine(ScreenFadeOut(0.5f));
}

Routine LoadingManager::ScreenFadeIn(float speed) {
    // Without a fade image there is nothing to wait for.
    if (!screenFade) co_return;
    SetFadeAlpha(0.0f);
    // FadeAlpha reads 0 once the image is gone, so without the screenFade test this loop would
    // never end. The speed is alpha per second: 2.0 covers the screen in about half a second.
    while (screenFade && FadeAlpha() < 1.0f) {
        SetFadeAlpha(FadeAlpha() + Time::deltaTime() * speed);
        co_await NextFrame();
    }
}

Routine LoadingManager::ScreenFadeOut(float speed) {
    if (!screenFade) co_return;
    SetFadeAlpha(1.0f);
    while (screenFade && FadeAlpha() > 0.0f) {
        SetFadeAlpha(FadeAlpha() - Time::deltaTime() * speed);
        co_await NextFrame();
    }
}

void LoadingManager::PrepareLoading(const std::string& initialText) {
    // Both values must start from 0. A shown percentage left at 100 by the last load would let
    // LoadScene's catch-up wait end at once.
    ActualLoadPercentage = 0.0f;
    CurrentLerpPercentage = 0.0f;
    prossesLoading = true;
    if (circle) circle->fillAmount = 0.0f;
    if (percent) percent->text = "0%";
    if (loadingInfo) loadingInfo->text = initialText;
    if (LoadingPanel) LoadingPanel->SetActive(true);
}

void LoadingManager::LoadingUpdate() {
    // At the default speed of 0.3 the bar moves at most 30 points a second, so a full run takes at
    // least about 3.3 seconds however fast the scene loads.
    CurrentLerpPercentage = maths::MoveTowards(CurrentLerpPercentage, ActualLoadPercentage,
                                               ProgressLerpSpeed * 100.0f * Time::deltaTime());
    const int shown = ShownPercent(CurrentLerpPercentage);
    ShowProgress(CurrentLerpPercentage / 100.0f, std::to_string(shown) + "%", StatusFor(shown));
}

Routine LoadingManager::LoadScene(std::string sceneName) {
    PrepareLoading("Loading...");
    std::shared_ptr<SceneLoad> load = Engine::Get().Scenes().LoadSceneAsync(sceneName);
    // If no load comes back, the bar still runs to 100 and the panel closes as usual.
    if (load) {
        // Listed while under way so that StopEverything can cancel it.
        pendingLoads_.push_back(load);
        while (!load->isDone()) {
            // A progress of 0.9 counts as full: 0.45 gives 50 and 0.9 gives 100. The clamp holds
            // anything above that at 100.
            ActualLoadPercentage = maths::Clamp01(load->progress() / 0.9f) * 100.0f;
            co_await NextFrame();
        }
        std::erase(pendingLoads_, load);
    }
    // The wait that follows relies on Update moving the shown value, so prossesLoading must stay
    // true until it is over. From 99 on, the rest is jumped.
    ActualLoadPercentage = 100.0f;
    while (CurrentLerpPercentage < 99.0f) co_await NextFrame();
    CurrentLerpPercentage = 100.0f;
    ShowProgress(1.0f, "100%", "Ready!");
    for (int i = 0; i < 3; ++i) co_await NextFrame();
    co_await WaitSeconds(0.5f);
    prossesLoading = false;
    if (LoadingPanel) LoadingPanel->SetActive(false);
    StartRoutine(ScreenFadeOut(1.0f));
}

Routine LoadingManager::WaitForInterstitial() {
    if (!interstitial) co_return;
    // Shared: the ad may close after this routine was stopped.
    auto closed = std::make_shared<bool>(false);
    // The callback only sets the shared flag; the routine itself polls it each frame and goes on
    // from there.
    interstitial->ShowAd([closed] { *closed = true; });
    while (!*closed) co_await NextFrame();
}

Routine LoadingManager::LoadSceneMenu() {
    // The cover stays up through the ad and the load, so the menu path needs no progress panel.
    co_await ScreenFadeIn(2.0f);
    co_await WaitForInterstitial();
    std::shared_ptr<SceneLoad> load = Engine::Get().Scenes().LoadSceneAsync("menu");
    if (load) {
        pendingLoads_.push_back(load);
        while (!load->isDone()) co_await NextFrame();
        std::erase(pendingLoads_, load);
    }
    co_await ScreenFadeOut(1.5f);
}

Routine LoadingManager::LoadWithAds(std::string sceneName) {
    co_await ScreenFadeIn(2.0f);
    co_await WaitForInterstitial();
    // The cover is still up at this point. The fade-out at the end of LoadScene takes it away.
    StartRoutine(LoadScene(std::move(sceneName)));
}

Routine LoadingManager::ShowInterstitialRoutine(std::function<void()> onAdClosed) {
    co_await ScreenFadeIn(2.0f);
    co_await WaitForInterstitial();
    co_await ScreenFadeOut(2.0f);
    // Called after the fade-out has finished, not at the moment the ad closes.
    if (onAdClosed) onAdClosed();
}

void LoadingManager::StopEverything() {
    // Stopped routines never reach their own clean-up, so the pending loads, the flag and the
    // panel are dealt with here.
    StopAllRoutines();
    for (const std::shared_ptr<SceneLoad>& load : pendingLoads_) Engine::Get().Scenes().Cancel(load);
    pendingLoads_.clear();
    prossesLoading = false;
    if (LoadingPanel) LoadingPanel->SetActive(false);
}

void LoadingManager::LoadYourScene(const std::string& sceneName) { StartRoutine(LoadScene(sceneName)); }

void LoadingManager::LoadMenu() {
    StopEverything();
    StartRoutine(LoadSceneMenu());
}

void LoadingManager::RestartScene() {
    const std::string name = Engine::Get().Scenes().GetActiveScene().name();
    ++restartCounter;
    // With a frequency of 3 the ad comes on restarts 3, 6 and 9. The test for 0 turns ads off and
    // also guards the remainder from dividing by zero.
    const bool withAd = interstitial && adsFrequency != 0 && restartCounter % adsFrequency == 0;
    StopEverything();
    StartRoutine(withAd ? LoadWithAds(name) : LoadScene(name));
}

void LoadingManager::ShowInterstitialOnly(std::function<void()> onAdClosed) {
    if (!interstitial) {
        // With no interstitial the callback runs at once, inside this call, and without any fade.
        if (onAdClosed) onAdClosed();
        return;
    }
    StartRoutine(ShowInterstitialRoutine(std::move(onAdClosed)));
}

void SceneLoading::Load(const std::string& sceneName) {
    if (LoadingManager::Instance) LoadingManager::Instance->LoadYourScene(sceneName);
}

void SceneLoading::LoadMenu() {
    if (LoadingManager::Instance) LoadingManager::Instance->LoadMenu();
}

void SceneLoading::Restart() {
    if (LoadingManager::Instance) LoadingManager::Instance->RestartScene();
}

}  // namespace ic
