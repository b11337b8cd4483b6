#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"

namespace ic {

class AppOpen;
class Interstitial;
class SceneLoad;
class Text;
class UiImage;

// The global scene loader: the start-up screen, loads with a progress panel,
// the way back to the menu through an interstitial, and restarts.
class LoadingManager : public Component, public Singleton<LoadingManager> {
    IC_COMPONENT(LoadingManager)
public:
    Ref<SceneObject> GoogleAds;
    int adsFrequency = 3;
    Ref<SceneObject> LoadingPanel;
    Ref<UiImage> circle;
    Ref<Text> percent;
    Ref<Text> loadingInfo;
    float ProgressLerpSpeed = 0.3f;
    Ref<UiImage> screenFade;

    static constexpr float kStartupSeconds = 8.0f;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void LoadYourScene(const std::string& sceneName);
    void LoadMenu();
    void RestartScene();
    void ShowInterstitialOnly(std::function<void()> onAdClosed);

    Routine LoadScene(std::string sceneName);
    Routine LoadWithAds(std::string sceneName);
    Routine LoadSceneMenu();
    Routine ShowInterstitialRoutine(std::function<void()> onAdClosed);
    Routine ScreenFadeIn(float speed);
    Routine ScreenFadeOut(float speed);
    Routine LoadAppOpenAds();

    void PrepareLoading(const std::string& initialText);
    void LoadingUpdate();

    // The status line for a shown percentage.
    static const char* StatusFor(int shownPercent);
    // The whole percent shown for a progress: halves go to the even number.
    static int ShownPercent(float progress);

    float actualLoadPercentage() const { return ActualLoadPercentage; }
    float currentLerpPercentage() const { return CurrentLerpPercentage; }
    int restarts() const { return restartCounter; }

private:
    Routine WaitForInterstitial();
    void SetFadeAlpha(float alpha);
    float FadeAlpha() const;
    void ShowProgress(float fill, const std::string& percentText, const char* status);
    // Stops every routine and drops a load still on its way: it must never
    // activate behind the next one.
    void StopEverything();

    Ref<AppOpen> appOpen;
    Ref<Interstitial> interstitial;
    int restartCounter = 0;
    float ActualLoadPercentage = 0.0f;
    float CurrentLerpPercentage = 0.0f;
    bool prossesLoading = false;
    std::vector<std::shared_ptr<SceneLoad>> pendingLoads_;
};

// Static entry points to the loader, for code that holds no reference to it.
struct SceneLoading {
    static void Load(const std::string& sceneName);
    static void LoadMenu();
    static void Restart();
};

}  // namespace ic
