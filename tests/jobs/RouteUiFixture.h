#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "support/EngineFixture.h"

namespace ic {
class RectTransform;
class Transform;
class UiSystem;
}  // namespace ic

namespace ic::test {

// An engine with the UI and scripted input on a 1280 x 720 window, and a
// canvas without a scaler, so canvas units are screen pixels.
class RouteUiFixture : public EngineFixture {
protected:
    static constexpr glm::vec2 kScreen{1280.0f, 720.0f};

    RouteUiFixture();

    // A rectangle centred in its parent at an offset.
    RectTransform& MakeRect(Transform& parent, const std::string& name, glm::vec2 size,
                            glm::vec2 position = {0.0f, 0.0f});

    Transform* canvas_ = nullptr;
    UiSystem* ui_ = nullptr;
};

}  // namespace ic::test
