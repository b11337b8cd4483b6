#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/UiAction.h"

namespace ic {

class ButtonManager;
class CameraController;
class CameraMinimap;
class DayNightManager;
class GPSManager;
class MinimapManager;
class TransmissionManager;
class Text;

// The driving scene's controller: spawns the chosen vehicle at the departure
// city facing the destination, hands it to the managers that follow it, and
// runs pause, resume, the way back to the garage and the hide-controls button.
class GameManager : public Component, public IUiActionTarget {
    IC_COMPONENT(GameManager)
public:
    Ref<Text> currencyText;
    Ref<SceneObject> PanelCurrency;
    Ref<ButtonManager> buttonManager;
    Ref<CameraController> cameraController;
    Ref<GPSManager> gpsManager;
    // The D/R selector switches the vehicle's reversing light, so it is handed the
    // vehicle too.
    Ref<TransmissionManager> transmissionManager;
    Ref<DayNightManager> dayNightManager;
    Ref<CameraMinimap> cameraMinimap;
    Ref<MinimapManager> minimapManager;
    // The player vehicle templates by "VehicleID".
    std::vector<Ref<SceneObject>> Vehicle;
    // Fill Vehicle from the game's one vehicle list when the scene wakes.
    bool vehiclesFromList = false;
    Ref<SceneObject> Spawnpoint;
    std::vector<Ref<Transform>> citySpawnPoints;
    Ref<SceneObject> controlPanel;
    Ref<SceneObject> pausePanel;

    void Fields(FieldVisitor& f) override;
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void TombolPause();
    void TombolResume();
    void TombolGarage();
    void TombolMore();
    void ButtonHideControl();
    // The trip is over and its panel is up: pausing is no longer offered, so
    // resuming cannot bring the driving controls back under it.
    void EndDrive();

    void SpawnPlayerByRouteStartCity();
    Transform* GetCitySpawn(int startCityIndex, int finishCityIndex) const;
    void AssignPlayerToManagers();
    // The GPS turns city indices into places with these: the set manager on
    // creation, else the scene's first one on the first frame.
    void AssignCitiesToGPS(GPSManager* gps) const;
    static void ApplyAlpha(SceneObject* target, float alphaValue);

    SceneObject* player() const { return Player.get(); }
    bool controlsHidden() const { return isKontrolHidden; }

private:
    void LoadPlayerVehicles();

    Ref<SceneObject> Player;
    bool isKontrolHidden = false;
    bool driveEnded_ = false;
};

}  // namespace ic
