/*
 * Sets up a UI system, headless input, an event system and a canvas on the base fixture's engine,
 * and makes sized, offset rectangles under a given parent for the tests to work on.
 */
#include "jobs/RouteUiFixture.h"

#include "platform/core/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ic::test {

RouteUiFixture::RouteUiFixture() {
    auto ui = std::make_unique<UiSystem>();
    // Taken before the move below empties the unique_ptr; the engine owns the system from then on.
    ui_ = ui.get();
    engine_->AddSystem(std::move(ui));
    engine_->AddSystem(std::make_unique<HeadlessInput>());
    // Input and UI are told the size separately, so both must get the same kScreen.
    InputFeed::SetScreenSize(glm::ivec2(kScreen));
    ui_->SetScreenSize(glm::ivec2(kScreen));
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas_ = &canvas->transform();
}

RectTransform& RouteUiFixture::MakeRect(Transform& parent, const std::string& name, glm::vec2 size,
                                        glm::vec2 position) {
    auto* rect = SceneObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *rect;
}

}  // namespace ic::test
