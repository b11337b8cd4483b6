/*
 * Paints the driving controls as layered shapes and saves them as PNG files. Each drawing function
 * fills its own Painter from back to front, so a later fill covers an earlier one, and returns the
 * finished image. The gauge marks take their angles from the SpeedoMeter constants through
 * GaugeScale::Direction, which shares NeedleDirection with the wheel's spokes. Build paints the
 * whole set first and then saves it.
 */
#include "tools/content/DrivingPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "driving/SpeedoMeter.h"
#include "platform/core/Image.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"
#include "tools/content/Painter.h"

namespace ic::author {
namespace {

// Where a needle turned to Euler z points from the centre: a turn of the up
// direction anticlockwise, as the screen shows positive z.
glm::vec2 NeedleDirection(float zDegrees) {
    const float z = zDegrees * std::numbers::pi_v<float> / 180.0f;
    // 0 degrees gives (0, 1), straight up; 90 gives (-1, 0), left; 180 points down.
    return {-std::sin(z), std::cos(z)};
}

constexpr glm::vec4 kWhite{1, 1, 1, 1};

Image SteeringWheel() {
    Painter p(512, 512);
    const glm::vec2 c = p.centre();
    const glm::vec4 dark{0.11f, 0.11f, 0.13f, 1};
    const glm::vec4 spoke{0.2f, 0.2f, 0.23f, 1};
    // Spokes run left, right and down. With their round ends they reach 222 + 20 = 242, inside the
    // grip ring of 200 to 250, which is painted next and hides those ends.
    for (float angle : {90.0f, 270.0f, 180.0f}) {
        p.Fill(Capsule(c, c + NeedleDirection(angle) * 222.0f, 40.0f), spoke);
    }
    p.Fill(Ring(c, 200, 250), [c](glm::vec2 q) {
        // Lit from above: the grip is lighter at the top.
        const float shade = 0.5f + 0.5f * (q.y - c.y) / 250.0f;
        // shade runs from 0 at the bottom of the grip to 1 at the top, so red goes from 0.1 to
        // 0.2.
        return glm::vec4(0.1f + 0.1f * shade, 0.1f + 0.1f * shade, 0.12f + 0.1f * shade, 1);
    });
    p.Fill(Ring(c, 240, 246), glm::vec4(0.32f, 0.32f, 0.36f, 1));
    p.Fill(Disc(c, 78), dark);
    p.Fill(Ring(c, 56, 64), glm::vec4(0.7f, 0.72f, 0.76f, 1));
    // The mark at the top shows how far the wheel is turned.
    p.Fill(Capsule(c + glm::vec2(0, 206), c + glm::vec2(0, 244), 26.0f), glm::vec4(1.0f, 0.45f, 0.08f, 1));
    return p.ToImage();
}

Image Arrow() {
    Painter p(128, 128);
    p.Fill(Polygon({{22, 64}, {92, 22}, {92, 106}}), kWhite);
    return p.ToImage();
}

Image Pedal() {
    Painter p(128, 256);
    p.Fill(RoundedBox(p.centre(), {116, 244}, 20), glm::vec4(0.78f, 0.79f, 0.83f, 1));
    p.Fill(RoundedBox(p.centre(), {100, 228}, 14), glm::vec4(0.55f, 0.56f, 0.6f, 1));
    for (int i = 0; i < 7; ++i) {
        // Bar centres run from 44 to 212, evenly about the pedal's middle at 128.
        const float y = 44.0f + 28.0f * static_cast<float>(i);
        p.Fill(RoundedBox({64, y}, {84, 10}, 5), glm::vec4(0.86f, 0.87f, 0.9f, 1));
    }
    return p.ToImage();
}

// The handbrake sign: a circle between two arcs; the P inside is a label.
Image HandbrakeSign() {
    Painter p(128, 128);
    const glm::vec2 c = p.centre();
    p.Fill(Ring(c, 34, 42), kWhite);
    const Shape arcs = Ring(c, 52, 60);
    // The larger of two distances is negative only where both are, so this keeps the ring within
    // 34 of the centre line: one arc on each side. Cutting only shrinks the ring, so its box still
    // holds.
    p.Fill({[&](glm::vec2 q) { return std::max(arcs.distance(q), std::fabs(q.y - c.y) - 34.0f); }, arcs.min, arcs.max},
           kWhite);
    return p.ToImage();
}

Image Dial(const DrivingPictures::GaugeScale& marks) {
    Painter p(512, 512);
    const glm::vec2 c = p.centre();
    p.Fill(Disc(c, 250), glm::vec4(0.05f, 0.06f, 0.08f, 0.88f));
    p.Fill(Ring(c, 240, 252), glm::vec4(0.62f, 0.64f, 0.68f, 1));
    const glm::vec4 red{1.0f, 0.22f, 0.15f, 1};
    const int minorPerMajor = static_cast<int>(std::lround(marks.majorStep / marks.minorStep));
    // The rev scale gives 8000 / 500 = 16, so 17 marks with the one at zero, and every second one
    // is major.
    const int count = static_cast<int>(std::lround(marks.lastMark / marks.minorStep));
    for (int i = 0; i <= count; ++i) {
        // Computed from the index, not summed, so rounding errors do not build up along the scale.
        const float value = marks.minorStep * static_cast<float>(i);
        const bool major = i % minorPerMajor == 0;
        const glm::vec2 d = marks.Direction(value);
        const float inner = major ? 196.0f : 214.0f;
        p.Fill(Capsule(c + d * inner, c + d * 232.0f, major ? 8.0f : 4.0f), value >= marks.redFrom ? red : kWhite);
    }
    return p.ToImage();
}

Image Needle() {
    Painter p(256, 256);
    const glm::vec2 c = p.centre();
    // Drawn pointing up, the direction for 0 degrees, with the hub at the picture's centre.
    p.Fill(Capsule(c - glm::vec2(0, 18), c + glm::vec2(0, 112), 9.0f), glm::vec4(1.0f, 0.32f, 0.12f, 1));
    p.Fill(Disc(c, 17), glm::vec4(0.82f, 0.83f, 0.86f, 1));
    p.Fill(Disc(c, 8), glm::vec4(0.15f, 0.15f, 0.17f, 1));
    return p.ToImage();
}

}  // namespace

glm::vec2 DrivingPictures::GaugeScale::Direction(float value) const {
    // Linear between the two angles and not clamped: half of fullScale lands midway, and a larger
    // reading than fullScale runs on past fullAngle. fullScale must not be zero.
    return NeedleDirection(zeroAngle + value / fullScale * (fullAngle - zeroAngle));
}

DrivingPictures::GaugeScale DrivingPictures::RevScale() {
    // The engines' red line is at 6500.
    return {SpeedoMeter::kRevZeroAngle, SpeedoMeter::kRevFullAngle, SpeedoMeter::kDefaultMaxRpm,
            8000, 1000, 500, 6500};
}

// The red limit of 1e9 lies far above the last mark, 200, so Dial's comparison stays false.
DrivingPictures::GaugeScale DrivingPictures::SpeedScale() {
    // No red marks.
    return {SpeedoMeter::kSpeedZeroAngle, SpeedoMeter::kSpeedFullAngle, SpeedoMeter::kDefaultMaxSpeed,
            200, 20, 10, 1e9f};
}

bool DrivingPictures::Build(AuthoringContext& context) {
    const std::vector<std::pair<std::string, Image>> pictures = {
        {"SteeringWheel", SteeringWheel()}, {"Arrow", Arrow()},           {"Pedal", Pedal()},
        {"Handbrake", HandbrakeSign()},     {"RevDial", Dial(RevScale())}, {"SpeedDial", Dial(SpeedScale())},
        {"Needle", Needle()},
    };
    for (const auto& [name, image] : pictures) {
        // The first failed save ends the build; pictures saved before it stay in the tree.
        if (!context.assets.SaveBytes("UI/Driving/" + name + ".png", image.EncodePng())) return false;
    }
    return true;
}

}  // namespace ic::author
