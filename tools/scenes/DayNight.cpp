#include "tools/scenes/DayNight.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "tools/content/Looks.h"
#include "tools/world/WorldLooks.h"
#include "world/DayNightManager.h"
#include "world/SavedTimeOfDay.h"

namespace ic::author {

DayNightManager& AddDayNight(Transform& screen, SceneObject& sun) {
    SceneObject* holder = SceneObject::Create("DayNightManager");
    auto* manager = holder->AddComponent<DayNightManager>();
    manager->directionalLight = sun.GetComponent<Light>();
    // The normal mode's hour, for a drive that no play mode started.
    manager->timeSlider = 9.5f;
    // The sky material's own exposure.
    manager->palette.dayExposure = Looks::GetMaterial("Materials/Sky")->GetFloat("_Exposure");
    manager->nightMaterials.emplace_back(Looks::GetMaterial(WorldLooks::kFacade));
    manager->nightEmissionColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    holder->AddComponent<SavedTimeOfDay>()->dayNightManager = manager;

    // Under the balance, drawn first: the pause panel stays over it.
    UiImage& panel = UiBuilder::MakePanel(screen, "PanelClock", Color(0, 0, 0, 0.35f),
                                          UiRectSpec::At({0.0f, 1.0f}, {200, 80}, {30, -135}));
    panel.transform().SetAsFirstSibling();
    manager->timeText = &UiBuilder::MakeLabel(panel.transform(), "TimeText", "09:30", 42);
    return *manager;
}

}  // namespace ic::author
