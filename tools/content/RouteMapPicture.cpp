/*
 * Draws a WorldPlan as a flat map, along with the start and finish icons. The constructor measures
 * the plan and derives one scale and one centre, MapPoint uses these to turn a world position into
 * map units around the map's middle, and Paint takes those on to pixels. Paint works from the
 * ground up: grass, rivers, towns with their streets, highway and city dots, each layer covering
 * the one before. Anything else placed on the map through MapPoint therefore lines up with the
 * picture.
 */
#include "tools/content/RouteMapPicture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "platform/core/PerlinNoise.h"
#include "tools/content/Painter.h"
#include "tools/world/WorldPlan.h"

namespace ic::author {
namespace {

// A smooth curve through a road's control points, as the road builder lays it.
std::vector<glm::vec2> Smooth(const std::vector<glm::vec2>& points) {
    // Two points make a straight line, and the empty list must not reach back() below.
    if (points.size() < 3) return points;
    std::vector<glm::vec2> curve;
    constexpr int kSteps = 10;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // A Catmull-Rom spline: it passes through the control points, since t = 0 leaves just p1.
        // At either end the missing neighbour is replaced by the end point itself.
        const glm::vec2 p0 = points[i == 0 ? 0 : i - 1];
        const glm::vec2 p1 = points[i];
        const glm::vec2 p2 = points[i + 1];
        const glm::vec2 p3 = points[std::min(i + 2, points.size() - 1)];
        // t stops at 0.9 because t = 1 is the next span's first point. Only the last point has to
        // be added after the loop, so 4 points give 3 * 10 + 1 = 31.
        for (int s = 0; s < kSteps; ++s) {
            const float t = static_cast<float>(s) / kSteps;
            const float t2 = t * t;
            const float t3 = t2 * t;
            curve.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                    (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
        }
    }
    curve.push_back(points.back());
    return curve;
}

void Stroke(Painter& painter, const std::vector<glm::vec2>& line, float width, glm::vec4 colour) {
    // The round ends of neighbouring capsules overlap and fill the joints. That leaves no trace
    // with opaque colours; a translucent one would show a darker spot at each joint. Fewer than
    // two points draw nothing.
    for (size_t i = 0; i + 1 < line.size(); ++i) painter.Fill(Capsule(line[i], line[i + 1], width), colour);
}

constexpr glm::vec4 kGrassLight{0.55f, 0.68f, 0.42f, 1.0f};
constexpr glm::vec4 kGrassDark{0.38f, 0.54f, 0.32f, 1.0f};
constexpr glm::vec4 kWater{0.27f, 0.52f, 0.78f, 1.0f};
constexpr glm::vec4 kBank{0.78f, 0.74f, 0.56f, 1.0f};
constexpr glm::vec4 kTown{0.84f, 0.8f, 0.72f, 1.0f};
constexpr glm::vec4 kStreet{0.97f, 0.96f, 0.93f, 1.0f};
constexpr glm::vec4 kRoadCasing{0.28f, 0.27f, 0.3f, 1.0f};
constexpr glm::vec4 kRoad{0.98f, 0.84f, 0.42f, 1.0f};
constexpr glm::vec4 kCityDot{0.75f, 0.16f, 0.14f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Room kept between the world's outline and the map's edges, in map units.
constexpr float kMargin = 70.0f;
// Drawn widths in map units: wide enough to read at the smallest zoom.
constexpr float kHighwayWidth = 6.0f;
constexpr float kStreetWidth = 2.0f;
constexpr float kRiverWidth = 9.0f;
constexpr float kCityDotRadius = 4.0f;

}  // namespace

RouteMapPicture::RouteMapPicture(const WorldPlan& plan) : plan_(plan) {
    // The map's u is world z, its v world x; fit every road and town with a margin.
    glm::vec2 lo{1e9f};
    // lo and hi start the wrong way round, so the first point taken sets both.
    glm::vec2 hi{-1e9f};
    auto take = [&](const glm::vec3& p) {
        lo = glm::min(lo, glm::vec2(p.z, p.x));
        hi = glm::max(hi, glm::vec2(p.z, p.x));
    };
    for (size_t i = 0; i < plan.cities.size(); ++i) {
        const glm::vec3 c = plan.cities[i].centre;
        // Two opposite corners are enough to bound the town; its width lies along world x and its
        // length along world z.
        take(c - glm::vec3(WorldPlan::kCityWidth / 2, 0, WorldPlan::kCityLength / 2));
        take(c + glm::vec3(WorldPlan::kCityWidth / 2, 0, WorldPlan::kCityLength / 2));
    }
    for (size_t s = 0; s < plan.stretches.size(); ++s) {
        for (const WorldPlan::Road& road : plan.HighwayPieces(static_cast<int>(s))) {
            for (const glm::vec3& p : road.points) take(p);
        }
    }
    // Keeps the divisions below valid: a plan without cities or roads leaves hi - lo negative, and
    // it becomes 1.
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1.0f));
    // One scale for both axes keeps the shapes true, and the smaller ratio is the one at which
    // both directions fit.
    unitsPerMetre_ = std::min((kMapSize.x - 2 * kMargin) / extent.x, (kMapSize.y - 2 * kMargin) / extent.y);
    // Stored in map order: x holds a world z and y holds a world x.
    worldCentre_ = (lo + hi) * 0.5f;
}

glm::vec2 RouteMapPicture::MapPoint(const glm::vec3& world) const {
    // The minus sign makes growing world x run down the map. The measured centre lands on (0, 0).
    return glm::vec2(world.z - worldCentre_.x, -(world.x - worldCentre_.y)) * unitsPerMetre_;
}

Image RouteMapPicture::Paint() const {
    const float ppu = static_cast<float>(kPixelsPerUnit);
    const glm::ivec2 size(kMapSize * ppu);
    Painter painter(size.x, size.y);
    // MapPoint counts from the map's middle and Painter from the bottom left corner, so half the
    // map is added before scaling to pixels.
    auto pixel = [&](const glm::vec3& world) { return (MapPoint(world) + kMapSize * 0.5f) * ppu; };
    auto pixels = [&](const std::vector<glm::vec3>& points) {
        std::vector<glm::vec2> out;
        for (const glm::vec3& p : points) out.push_back(pixel(p));
        return out;
    };

    // Broad patches with a weaker fine grain on top; broad and fine both at 0.5 give an even mix,
    // 0.7 - 0.2 + 0 = 0.5. The offsets 17 and 5 make the fine layer sample another part of the
    // noise.
    painter.Fill(painter.Everything(), [](glm::vec2 p) {
        const float broad = PerlinNoise::Noise(p.x / 260.0f, p.y / 260.0f);
        const float fine = PerlinNoise::Noise(p.x / 40.0f + 17.0f, p.y / 40.0f + 5.0f);
        return glm::mix(kGrassDark, kGrassLight, std::clamp(broad * 1.4f - 0.2f + (fine - 0.5f) * 0.25f, 0.0f, 1.0f));
    });

    // Rivers wind across the map from edge to edge and meet the highway under its bridge.
    for (size_t s = 0; s < plan_.stretches.size(); ++s) {
        if (!plan_.stretches[s].river) continue;
        const glm::vec2 crossing = pixel(plan_.RiverCrossing(static_cast<int>(s)));
        std::vector<glm::vec2> course;
        // Starts 20 pixels below the picture and ends beyond its top, so the ends of the river
        // stay out of sight.
        for (float y = -20.0f; y <= static_cast<float>(size.y) + 20.0f; y += 12.0f) {
            const float along = y - crossing.y;
            // Both sines are zero where along is 0, so the curve passes through the crossing
            // however it winds elsewhere.
            const float wander = 38.0f * std::sin(along / 140.0f) + 14.0f * std::sin(along / 47.0f);
            course.push_back({crossing.x + wander, y});
        }
        // The bank is 3 units wider than the water painted over it, which leaves 1.5 showing on
        // each side.
        Stroke(painter, course, (kRiverWidth + 3.0f) * ppu, kBank);
        Stroke(painter, course, kRiverWidth * ppu, kWater);
    }

    for (size_t i = 0; i < plan_.cities.size(); ++i) {
        const glm::vec3 c = plan_.cities[i].centre;
        // Length comes first because the map's horizontal axis is world z.
        const glm::vec2 town = glm::vec2(WorldPlan::kCityLength, WorldPlan::kCityWidth * 0.75f) * unitsPerMetre_ * ppu;
        painter.Fill(RoundedBox(pixel(c), town, 5.0f * ppu), kTown);
        for (const WorldPlan::Road& street : plan_.CityStreets(static_cast<int>(i))) {
            Stroke(painter, pixels(street.points), kStreetWidth * ppu, kStreet);
        }
    }

    // Lines are gathered first so that the casings of the whole highway go down before its
    // surface. Painted piece by piece, the casing of one would cut across the road of the piece it
    // joins.
    std::vector<std::vector<glm::vec2>> highway;
    for (size_t s = 0; s < plan_.stretches.size(); ++s) {
        for (const WorldPlan::Road& road : plan_.HighwayPieces(static_cast<int>(s))) {
            highway.push_back(Smooth(pixels(road.points)));
        }
        if (auto bridge = plan_.Bridge(static_cast<int>(s))) highway.push_back(pixels(bridge->points));
    }
    for (size_t i = 0; i < plan_.cities.size(); ++i) {
        // A straight line from entry to exit carries the highway through the town.
        highway.push_back(
            pixels({plan_.CityEntry(static_cast<int>(i)), plan_.CityExit(static_cast<int>(i))}));
    }
    for (const auto& line : highway) Stroke(painter, line, (kHighwayWidth + 2.0f) * ppu, kRoadCasing);
    for (const auto& line : highway) Stroke(painter, line, kHighwayWidth * ppu, kRoad);

    for (const WorldPlan::City& city : plan_.cities) {
        painter.Fill(Disc(pixel(city.centre), (kCityDotRadius + 1.5f) * ppu), kWhite);
        painter.Fill(Disc(pixel(city.centre), kCityDotRadius * ppu), kCityDot);
    }
    return painter.ToImage();
}

// A green map pin whose tip marks the city.
Image RouteMapPicture::StartIcon() {
    Painter p(kIconPixels, kIconPixels);
    const glm::vec2 head{64.0f, 80.0f};
    const glm::vec4 outline{0.08f, 0.3f, 0.12f, 1.0f};
    p.Fill(Disc(head, 40.0f), outline);
    // The corners run anticlockwise from the tip, as Polygon needs. Both outline shapes come
    // before both green ones, so no dark line crosses the pin where disc and triangle meet.
    p.Fill(Polygon({{64.0f, 5.0f}, {100.0f, 68.0f}, {28.0f, 68.0f}}), outline);
    p.Fill(Disc(head, 35.0f), glm::vec4(0.2f, 0.78f, 0.3f, 1.0f));
    p.Fill(Polygon({{64.0f, 12.0f}, {95.0f, 70.0f}, {33.0f, 70.0f}}), glm::vec4(0.2f, 0.78f, 0.3f, 1.0f));
    p.Fill(Disc(head, 14.0f), kWhite);
    return p.ToImage();
}

// A chequered flag on a pole standing on the city.
Image RouteMapPicture::FinishIcon() {
    Painter p(kIconPixels, kIconPixels);
    const glm::vec4 dark{0.1f, 0.1f, 0.12f, 1.0f};
    // Spans 30 to 114 across and 66 to 122 up. The cells cover 34 to 110 and 70 to 118, leaving a
    // dark border 4 wide.
    p.Fill(RoundedBox({72.0f, 94.0f}, {84.0f, 56.0f}, 3.0f), dark);
    constexpr int kColumns = 5;
    constexpr int kRows = 3;
    const glm::vec2 cell{76.0f / kColumns, 48.0f / kRows};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const glm::vec2 centre{34.0f + cell.x * (static_cast<float>(column) + 0.5f),
                                   70.0f + cell.y * (static_cast<float>(row) + 0.5f)};
            // Even sums are white, which puts a white cell in each of the four corners.
            p.Fill(RoundedBox(centre, cell, 0.0f), (row + column) % 2 == 0 ? kWhite : dark);
        }
    }
    // Painted after the flag so that the pole covers its left edge at x = 30; the orange disc then
    // covers the pole's foot.
    p.Fill(Capsule({30.0f, 8.0f}, {30.0f, 122.0f}, 9.0f), dark);
    p.Fill(Disc({30.0f, 8.0f}, 7.0f), glm::vec4(0.95f, 0.3f, 0.15f, 1.0f));
    return p.ToImage();
}

}  // namespace ic::author
