#include "tools/world/WorldLooks.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/core/Engine.h"
#include "platform/core/Image.h"
#include "platform/core/PerlinNoise.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Material.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"

namespace ic::author {
namespace {

constexpr int kSize = 256;

// Rounds to the nearest step, so 0.5 becomes 128. The clamp is needed because converting a float
// outside the range of uint8_t is undefined.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Noise that tiles over the picture: the lattice repeats every 256 units, so
// sampling a whole number of periods across the picture wraps seamlessly.
float TiledNoise(int x, int y, int period) {
    // A higher period gives finer grain: 8 spreads one noise cell over 32 pixels, 64 over 4, and
    // each further octave halves that.
    const float scale = static_cast<float>(period) / kSize;
    float sum = 0.0f;
    float weight = 0.5f;
    for (int octave = 0; octave < 3; ++octave) {
        const float f = scale * static_cast<float>(1 << octave);
        sum += weight * PerlinNoise::Noise(x * f + 17.0f * octave, y * f + 31.0f * octave);
        weight *= 0.5f;
    }
    // The weights add up to 0.5 + 0.25 + 0.125 = 0.875; dividing by that sum brings the result
    // back to the range of a single noise call.
    return sum / 0.875f;
}

// Starts from opaque black and overwrites every pixel, passing integer coordinates so that
// painters can work in pixels or scale to 0..1 themselves.
Image Paint(const std::function<Color(int, int)>& pixel) {
    Image image = Image::Filled(kSize, kSize, Rgba8{0, 0, 0, 255});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Color c = pixel(x, y);
            image.SetPixel(x, y, Rgba8{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)});
        }
    }
    return image;
}

Color Shade(const Color& base, float amount) { return Color(base.r * amount, base.g * amount, base.b * amount, base.a); }

// u runs across the road (one picture per road width), v along it (one picture per 4 m).
Image Asphalt() {
    return Paint([](int x, int y) {
        const float grain = TiledNoise(x, y, 32);
        Color c = Shade(Color(0.24f, 0.24f, 0.25f, 1), 0.8f + 0.4f * grain);
        const float u = (x + 0.5f) / kSize;
        // The edge lines cover pixels 9 to 14 and their mirror image, 241 to 246. On a 10 m road
        // that is a 25 cm line, 35 cm in from the edge.
        if ((u > 0.035f && u < 0.06f) || (u > 0.94f && u < 0.965f)) c = Shade(Color(0.92f, 0.92f, 0.88f, 1), 0.9f + 0.1f * grain);
        return c;
    });
}

// The painted centre line: v runs in metres along the band; scaled to a picture every 6 m, a 3 m dash.
Image CentreLine() {
    return Paint([](int, int y) {
        const bool dash = y < kSize / 2;
        // The gap is fully transparent but keeps a dark colour, so filtered pixels at the end of a
        // dash fade towards asphalt.
        return dash ? Color(0.95f, 0.93f, 0.85f, 1) : Color(0.24f, 0.24f, 0.25f, 0);
    });
}

Image Grass() {
    return Paint([](int x, int y) {
        const float n = TiledNoise(x, y, 8);
        const float fine = TiledNoise(x, y, 64);
        return Color(0.25f + 0.12f * n, 0.40f + 0.16f * n + 0.05f * fine, 0.17f + 0.05f * fine, 1);
    });
}

Image Dirt() {
    return Paint([](int x, int y) {
        const float n = TiledNoise(x, y, 48);
        return Color(0.45f + 0.1f * n, 0.37f + 0.08f * n, 0.26f + 0.06f * n, 1);
    });
}

// Far hills for the walls at the edge of the world: a green ridge under a hazy sky band.
Image Hills() {
    return Paint([](int x, int y) {
        // y is held fixed, so the ridge depends on the column alone and forms a skyline. With both
        // noises at 0.5 it is 0.55 + 0.125 + 0.05 = 0.725, and the sky starts at row 186.
        const float ridge = 0.55f + 0.25f * TiledNoise(x, 0, 4) + 0.1f * TiledNoise(x, 7, 16);
        const float v = (y + 0.5f) / kSize;
        if (v > ridge) return Color(0.62f, 0.74f, 0.86f, 1);
        const float n = TiledNoise(x, y, 24);
        // Rises from about 0 at the foot to 1 at the ridge, lightening the hill towards the haze.
        const float depth = v / ridge;
        return Color(0.22f + 0.1f * n + 0.1f * depth, 0.36f + 0.1f * n + 0.08f * depth, 0.22f + 0.1f * depth, 1);
    });
}

Image Water() {
    return Paint([](int x, int y) {
        const float n = TiledNoise(x, y, 16);
        return Color(0.12f + 0.06f * n, 0.30f + 0.08f * n, 0.42f + 0.1f * n, 1);
    });
}

// One storey of one bay: u every 4 m, v every 3 m, a window with a sill in a rendered wall.
// The bottom-left corner stays plain wall for the roofs.
Image Facade() {
    return Paint([](int x, int y) {
        const float n = TiledNoise(x, y, 32);
        const Color wall(0.80f + 0.06f * n, 0.76f + 0.05f * n, 0.68f + 0.04f * n, 1);
        const bool window = x > 48 && x < 208 && y > 64 && y < 216;
        const bool frame = window && (x < 58 || x > 198 || y < 74 || y > 206 || (x > 124 && x < 132));
        // Frame pixels also count as window, so they must be handled before the glass, which would
        // otherwise cover them.
        if (frame) return Color(0.30f, 0.28f, 0.26f, 1);
        if (window) {
            const float sky = (y - 64) / 152.0f;
            return Color(0.20f + 0.25f * sky, 0.28f + 0.28f * sky, 0.36f + 0.3f * sky, 1);
        }
        // The sill sits just below the window and sticks out 8 pixels on either side.
        if (y > 56 && y < 64 && x > 40 && x < 216) return Color(0.62f, 0.60f, 0.56f, 1);
        return wall;
    });
}

// The facade's windows at night, four bays by four storeys a picture (the
// emission map repeats at a quarter of the facade's rate): most lit warm, some
// dark, walls and frames black so only the glass glows.
constexpr int kNightBays = 4;

Image FacadeNight() {
    constexpr int cell = kSize / kNightBays;
    return Paint([](int x, int y) {
        const int bay = x / cell;
        const int storey = y / cell;
        const int px = (x % cell) * kNightBays;
        const int py = (y % cell) * kNightBays;
        const bool glass = px >= 58 && px <= 198 && py >= 74 && py <= 206 && !(px > 124 && px < 132);
        const uint32_t hash = (static_cast<uint32_t>(bay * 73 + storey * 151 + 17) * 2654435761u) >> 24;
        if (!glass || hash % 10 < 3) return Color(0, 0, 0, 1);
        const float warmth = static_cast<float>(hash % 7) / 6.0f;
        const float lower = 1.0f - 0.25f * (py - 74) / 132.0f;
        return Color((0.85f + 0.1f * warmth) * lower, (0.62f + 0.12f * warmth) * lower, (0.30f + 0.15f * (1.0f - warmth)) * lower, 1);
    });
}

Image Concrete() {
    return Paint([](int x, int y) {
        const float n = TiledNoise(x, y, 40);
        // Joints two pixels wide, starting at 0 and 128, cut the picture into four slabs.
        const bool joint = x % 128 < 2 || y % 128 < 2;
        const float shade = joint ? 0.7f : 0.9f + 0.15f * n;
        return Shade(Color(0.62f, 0.62f, 0.60f, 1), shade);
    });
}

Image RailBed() {
    return Paint([](int x, int y) {
        const float n = TiledNoise(x, y, 96);
        return Shade(Color(0.45f, 0.42f, 0.40f, 1), 0.75f + 0.35f * n);
    });
}

bool Textured(AssetTree& assets, const std::string& name, const Image& image, const Color& tint, float smoothness,
              bool transparent = false, const glm::vec2& textureScale = {1.0f, 1.0f}) {
    if (!assets.SaveBytes(name + ".png", image.EncodePng())) return false;
    auto material = Material::Create("Lit", name);
    material->SetColor("_BaseColor", tint);
    material->SetFloat("_Smoothness", smoothness);
    if (transparent) material->SetFloat("_Surface", 1.0f);
    material->SetTextureScale("_BaseMap", textureScale);
    material->SetTexture("_BaseMap", FindSystem<AssetLibrary>()->LoadTexture(name));
    return assets.SaveMaterial(material, name);
}

bool Plain(AssetTree& assets, const std::string& name, const Color& colour, float smoothness, const Color& emission = Color(0, 0, 0, 1)) {
    auto material = Material::Create("Lit", name);
    material->SetColor("_BaseColor", colour);
    material->SetFloat("_Smoothness", smoothness);
    // Black, the default, means no glow and leaves the keyword off. A glowing material needs both
    // the colour and _EMISSION.
    if (emission.r + emission.g + emission.b > 0.0f) {
        material->SetColor("_EmissionColor", emission);
        material->EnableKeyword("_EMISSION");
    }
    return assets.SaveMaterial(material, name);
}

// The facade glows at night only through its emission map: the day and night
// cycle switches the emission on, and without a map the whole wall would light.
bool FacadeMaterial(AssetTree& assets) {
    const std::string night = std::string(WorldLooks::kFacade) + "Night";
    if (!assets.SaveBytes(std::string(WorldLooks::kFacade) + ".png", Facade().EncodePng()) ||
        !assets.SaveBytes(night + ".png", FacadeNight().EncodePng())) {
        return false;
    }
    auto material = Material::Create("Lit", WorldLooks::kFacade);
    material->SetColor("_BaseColor", Color::White());
    material->SetFloat("_Smoothness", 0.1f);
    material->SetTexture("_BaseMap", FindSystem<AssetLibrary>()->LoadTexture(WorldLooks::kFacade));
    material->SetTexture("_EmissionMap", FindSystem<AssetLibrary>()->LoadTexture(night));
    material->SetTextureScale("_EmissionMap", glm::vec2(1.0f / kNightBays));
    return assets.SaveMaterial(material, WorldLooks::kFacade);
}

}  // namespace

bool WorldLooks::Build(AuthoringContext& context) {
    AssetTree& assets = context.assets;
    const Color white = Color::White();
    return Textured(assets, kAsphalt, Asphalt(), white, 0.15f) &&
           Textured(assets, kCentreLine, CentreLine(), white, 0.2f, true, {1.0f, 1.0f / 6.0f}) &&
           Textured(assets, kDirt, Dirt(), white, 0.05f) && Textured(assets, kGrass, Grass(), white, 0.05f) &&
           Textured(assets, kHills, Hills(), white, 0.0f) && Textured(assets, kWater, Water(), white, 0.85f) &&
           FacadeMaterial(assets) && Textured(assets, kConcrete, Concrete(), white, 0.1f) &&
           Textured(assets, kParkLawn, Grass(), Color(0.85f, 1.0f, 0.8f, 1), 0.05f) &&
           Textured(assets, kRailBed, RailBed(), white, 0.05f) &&
           Plain(assets, kFence, Color(0.55f, 0.38f, 0.22f, 1), 0.1f) &&
           Plain(assets, kMetal, Color(0.35f, 0.37f, 0.40f, 1), 0.6f) &&
           Plain(assets, kLampGlow, Color(1.0f, 0.95f, 0.8f, 1), 0.3f, Color(1.0f, 0.85f, 0.55f, 1));
}

}  // namespace ic::author
