/*
 * Sets up and runs one drive in the driving scene. On waking it passes the city points to the GPS,
 * may refill the vehicle list, then spawns the player from the saved vehicle and route choices and
 * hands that object to whichever managers are set. Pausing works through the global time scale and
 * audio volume, so both ways out of it, resume and garage, have to put them back. UI buttons reach
 * the methods by name through one table.
 */
#include "core/GameManager.h"

#include "core/CurrencyManager.h"
#include "core/GameConfig.h"
#include "core/LoadingManager.h"
#include "driving/ButtonManager.h"
#include "driving/CameraController.h"
#include "driving/TransmissionManager.h"
#include "navigation/GPSManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"
#include "vehicle/PlayerVehicles.h"
#include "vehicle/VehicleManager.h"
#include "world/CameraMinimap.h"
#include "world/DayNightManager.h"
#include "world/MinimapManager.h"

namespace ic {

IC_REGISTER_COMPONENT(GameManager);

// The strings are looked up as text, so they must stay as the buttons send them even if a method
// is renamed. A method not listed here cannot be called through this table.
bool GameManager::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    static const UiActionTable<GameManager> actions{
        {"TombolPause", &GameManager::TombolPause},
        {"TombolResume", &GameManager::TombolResume},
        {"TombolGarage", &GameManager::TombolGarage},
        {"TombolMore", &GameManager::TombolMore},
        {"ButtonHideControl", &GameManager::ButtonHideControl}};
    return actions.Invoke(*this, method, argument);
}

// Player and the two flags are not listed because they are set while the scene runs.
void GameManager::Fields(FieldVisitor& f) {
    f("currencyText", currencyText);
    f("PanelCurrency", PanelCurrency);
    f("buttonManager", buttonManager);
    f("cameraController", cameraController);
    f("cameraMinimap", cameraMinimap);
    f("minimapManager", minimapManager);
    f("gpsManager", gpsManager);
    f("transmissionManager", transmissionManager);
    f("dayNightManager", dayNightManager);
    f("Vehicle", Vehicle);
    f("vehiclesFromList", vehiclesFromList);
    f("Spawnpoint", Spawnpoint);
    f("citySpawnPoints", citySpawnPoints);
    f("controlPanel", controlPanel);
    f("pausePanel", pausePanel);
}

void GameManager::Awake() {
    AssignCitiesToGPS(gpsManager.get());
    // The list has to be filled before the spawn below, which picks its template from Vehicle.
    // With the flag off, the entries set in the scene are used as they are.
    if (vehiclesFromList) LoadPlayerVehicles();
    SpawnPlayerByRouteStartCity();
    if (controlPanel) controlPanel->SetActive(true);
}

void GameManager::Start() {
    // AssignCitiesToGPS ignores null, so a search that finds nothing does no harm.
    if (!gpsManager) AssignCitiesToGPS(FindObjectOfType<GPSManager>());
    if (CurrencyManager::Instance) CurrencyManager::Instance->RegisterUI(currencyText.get());
}

void GameManager::Update() {
    // Escape only pauses. Pressed again while paused, it sets the same state once more and does
    // not resume.
    if (Input::GetKeyDown(KeyCode::Escape)) TombolPause();
}

void GameManager::SpawnPlayerByRouteStartCity() {
    // A vehicle already tagged in the scene wins: nothing is spawned and the managers are not
    // handed anything from here.
    if (FindWithTag("Player")) return;
    // A missing key reads as 0. With nothing saved that means the first vehicle and, since start
    // equals finish, the city point itself rather than one of its sides.
    const int vehicleId = Prefs::GetInt("VehicleID", 0);
    const int start = Prefs::GetInt("Route_StartIndex", 0);
    const int finish = Prefs::GetInt("Route_FinishIndex", 0);
    if (Vehicle.empty()) {
        Log::Warning("Vehicle belum diisi di GameManager.");
        return;
    }
    Transform* spawn = GetCitySpawn(start, finish);
    if (!spawn) {
        Log::Warning("Spawn point tidak ditemukan.");
        return;
    }
    // An id outside the list falls back to slot 0, which exists because an empty list has already
    // returned. With three vehicles, id 2 gives slot 2, while 3 and -1 both give slot 0.
    const size_t index = vehicleId >= 0 && static_cast<size_t>(vehicleId) < Vehicle.size() ? vehicleId : 0;
    // A slot that is set in the scene but whose template is gone is a missing template, not a crash.
    const SceneObject* templ = Vehicle[index].get();
    if (!templ) {
        Log::Warning("Vehicle belum diisi di GameManager.");
        return;
    }
    Player = Instantiate(*templ, spawn->position(), spawn->rotation());
    AssignPlayerToManagers();
    Log::Info("[GameManager] Spawn kota index: " + std::to_string(start) + " arah ke " + std::to_string(finish));
}

void GameManager::LoadPlayerVehicles() {
    // Entries set in the scene are replaced, not added to, so a path's position in the list is its
    // VehicleID.
    Vehicle.clear();
    // An entry whose template is gone keeps its slot, so the ids still line up.
    for (const std::string& path : PlayerVehicles::Get().TemplatePaths()) {
        Vehicle.emplace_back(Templates::Get().Load(path));
    }
}

// Travelling from city 1 to 3 looks for a child named Right, from 3 to 1 for one named Left, and
// from 2 to 2 takes the city point. The finish index is only compared, so it needs no range check.
// A bad start index or an empty entry falls back to Spawnpoint, and the result is null if that is
// unset too.
Transform* GameManager::GetCitySpawn(int startCityIndex, int finishCityIndex) const {
    const bool inRange = startCityIndex >= 0 && static_cast<size_t>(startCityIndex) < citySpawnPoints.size();
    if (inRange && citySpawnPoints[startCityIndex]) {
        Transform* city = citySpawnPoints[startCityIndex].get();
        if (startCityIndex == finishCityIndex) return city;
        const char* side = startCityIndex < finishCityIndex ? "Right" : "Left";
        // Only direct children are searched, and the first match wins. A city without that child
        // still spawns the player at its own point.
        for (int i = 0; i < city->childCount(); ++i) {
            if (city->GetChild(i)->name() == side) return city->GetChild(i);
        }
        return city;
    }
    return Spawnpoint ? &Spawnpoint->transform() : nullptr;
}

void GameManager::AssignPlayerToManagers() {
    if (!Player) return;
    if (buttonManager) buttonManager->Player = Player;
    if (cameraController) cameraController->Player = &Player->transform();
    if (gpsManager) gpsManager->Player = Player;
    if (transmissionManager) transmissionManager->InitPlayer(Player.get());
    if (dayNightManager) dayNightManager->SetPlayer(&Player->transform());
    if (cameraMinimap) cameraMinimap->Player = Player;
    if (minimapManager) minimapManager->Player = Player;
    if (auto* vehicle = Player->GetComponent<VehicleManager>(); vehicle && dayNightManager) {
        // The lambda holds its own reference to the manager and not to this object. Once the
        // manager is gone the hour reads 12.
        vehicle->SetHourSource([clock = dayNightManager] { return clock ? clock->timeSlider : 12.0f; });
    }
}

void GameManager::AssignCitiesToGPS(GPSManager* gps) const {
    if (gps) gps->citySpawnPoints = citySpawnPoints;
}

void GameManager::TombolPause() {
    // Both the button and the Escape key come through here, so this one test blocks them both
    // after EndDrive.
    if (driveEnded_) return;
    SoundManager::playClick();
    if (pausePanel) pausePanel->SetActive(true);
    if (controlPanel) controlPanel->SetActive(false);
    Time::SetTimeScale(0.0f);
    AudioListener::SetVolume(0.0f);
}

void GameManager::TombolResume() {
    SoundManager::playClick();
    if (pausePanel) pausePanel->SetActive(false);
    if (controlPanel) controlPanel->SetActive(true);
    // Time and volume go to fixed values of 1, not to values remembered from before the pause.
    Time::SetTimeScale(1.0f);
    AudioListener::SetVolume(1.0f);
}

void GameManager::TombolGarage() {
    // The loader's fade advances by Time::deltaTime, so a time scale left at 0 would keep it from
    // ever finishing.
    Time::SetTimeScale(1.0f);
    AudioListener::SetVolume(1.0f);
    SoundManager::playClick();
    SceneLoading::LoadMenu();
}

// Nothing here clears the flag again, so it holds for the rest of this component's life.
void GameManager::EndDrive() { driveEnded_ = true; }

void GameManager::TombolMore() { GameConfig::Get().OpenMoreGames(); }

void GameManager::ButtonHideControl() {
    // The alpha is read from the flag before it flips: on the first press the flag is false,
    // giving alpha 0, and then becomes true.
    const float alpha = isKontrolHidden ? 1.0f : 0.0f;
    isKontrolHidden = !isKontrolHidden;
    ApplyAlpha(controlPanel.get(), alpha);
    ApplyAlpha(PanelCurrency.get(), alpha);
}

void GameManager::ApplyAlpha(SceneObject* target, float alphaValue) {
    if (!target) return;
    CanvasGroup* group = target->GetComponent<CanvasGroup>();
    if (!group) group = target->AddComponent<CanvasGroup>();
    group->alpha = alphaValue;
    // Both stay on even at alpha 0, so faded-out controls still take presses.
    group->interactable = true;
    group->blocksRaycasts = true;
}

}  // namespace ic
