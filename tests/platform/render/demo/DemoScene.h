#pragma once

#include <memory>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Image.h"
#include "platform/render/UiDrawList.h"

namespace ic {
class Camera;
class Light;
class Material;
}  // namespace ic

namespace ic::test {

// The scene every picture test draws: a lit cube turned to show a sunlit and
// a shaded face, an emissive cube, a blue point light, a light pool, a far
// wall lost in the fog, and a UI panel from a hand-made draw list. Built in
// the running engine; the checks say what a person would see.
class DemoScene {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 270;

    DemoScene();
    // The sun goes down, the sky darkens and lamps' pools come on.
    void MakeNight();

    const UiDrawList& ui() const { return ui_; }
    Camera& camera() const { return *camera_; }

    void ExpectDay(const Image& picture) const;
    void ExpectNight(const Image& picture) const;
    void ExpectUi(const Image& picture) const;

private:
    void BuildUi();
    // The UI's own pixels, by window position from the bottom-left.
    static Color UiPixel(const Image& image, int x, int y);

    Camera* camera_ = nullptr;
    Light* sun_ = nullptr;
    UiDrawList ui_;
};

}  // namespace ic::test
