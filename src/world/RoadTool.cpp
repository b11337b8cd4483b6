/*
 * Turns a row of control-point transforms into road, dirt, terrain and background meshes, kept in
 * folders under a common root. ReloadNodesFromFolderTarget refills controlPoints from the node
 * folder and can start GenerateRoad, which empties the mesh folder, samples the centre line and
 * passes it to the mesh builders. GetSampledCenterLine keeps its last result under a hash of the
 * positions and shaping settings, so unchanged input is not sampled again. TerrainYOffset and
 * EndcapFactor work out a noise height and an end ramp from distances along the road.
 */
#include "world/RoadTool.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/HubRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Maths.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "world/RoadCenterLine.h"
#include "world/RoadTerrainNoise.h"

namespace ic {

IC_REGISTER_COMPONENT(RoadTool);

Ref<Transform> RoadTool::GlobalParentTarget;

namespace {
const HubRegistry::Registrar kRegistered{[] { RoadTool::GlobalParentTarget.Reset(); }};

uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

}  // namespace

// cachedCenter_ and cacheHash_ are left out because they can be worked out again from the fields
// listed here.
void RoadTool::Fields(FieldVisitor& f) {
    f("generateTerrain", generateTerrain);
    f("roadWidth", roadWidth);
    f("dirtWidth", dirtWidth);
    f("terrainWidth", terrainWidth);
    f("roadRaiseHeight", roadRaiseHeight);
    f("roadMaterial", roadMaterial);
    f("dirtMaterial", dirtMaterial);
    f("terrainMaterial", terrainMaterial);
    f("backgroundMaterial", backgroundMaterial);
    f("dirtPhysicMaterial", dirtPhysicMaterial);
    f("terrainPhysicMaterial", terrainPhysicMaterial);
    f("editMode", editMode);
    f("meshBaked", meshBaked);
    f("uvScaleRoad", uvScaleRoad);
    f("uvScaleDirt", uvScaleDirt);
    f("uvScaleTerrain", uvScaleTerrain);
    f("uvScaleBackground", uvScaleBackground);
    f("generateBackground", generateBackground);
    f("backgroundHeight", backgroundHeight);
    f("backgroundVerticalOffset", backgroundVerticalOffset);
    f("backgroundEdgePad", backgroundEdgePad);
    f("backgroundPadWidth", backgroundPadWidth);
    f("maxIncline", maxIncline);
    f("splineSamplesPerSegment", splineSamplesPerSegment);
    f("splineResampleStep", splineResampleStep);
    f("roadLength", roadLength);
    f("controlPoints", controlPoints);
    f("terrainOuterLeft", terrainOuterLeft);
    f("terrainOuterRight", terrainOuterRight);
    f("terrainInnerLeft", terrainInnerLeft);
    f("terrainInnerRight", terrainInnerRight);
    f("terrainBgOuterLeft", terrainBgOuterLeft);
    f("terrainBgOuterRight", terrainBgOuterRight);
    f("variationAmplitude", variationAmplitude);
    f("variationAlongScale", variationAlongScale);
    f("variationLateralScale", variationLateralScale);
    f("terrainEdgeFalloff", terrainEdgeFalloff);
    f("noiseSeed", noiseSeed);
    f("layer2Weight", layer2Weight);
    f("flatPad", flatPad);
    f("padWidth", padWidth);
    f("padOffset", padOffset);
    f("padMaterialOverride", padMaterialOverride);
    f("useFlatEndcaps", useFlatEndcaps);
    f("flatLength", flatLength);
    f("flatEase", flatEase);
}

void RoadTool::ReloadNodesFromFolderTarget(bool regenerate, [[maybe_unused]] bool pingNodeFolder) {
    controlPoints.clear();
    if (Transform* nodes = FindFolder(kNodeFolder)) {
        // The order of the children becomes the order of the points along the road.
        for (Transform* child : nodes->children()) controlPoints.emplace_back(child);
    }
    ForgetCenterLine();
    if (!regenerate) return;
    try {
        GenerateRoad();
    } catch (const std::exception& e) {
        // Logged instead of passed on, so the caller carries on; the mesh folder may already have
        // been emptied by then.
        Log::Error(std::string("[RoadTool] GenerateRoad failed: ") + e.what());
    }
}

void RoadTool::GenerateRoad() {
    // Leaves before the folder is cleared, so existing meshes survive a call with too few points.
    if (controlPoints.size() < 2) return;
    Transform* nodes = GetOrCreateFolder(kNodeFolder);
    Transform* meshes = GetOrCreateFolder(kMeshFolder);
    ClearChildren(*meshes);
    // Points kept elsewhere move into the node folder, otherwise the next reload would lose them.
    for (const Ref<Transform>& point : controlPoints) {
        if (point && point->parent() != nodes) point->SetParent(nodes, true);
    }

    const std::vector<glm::vec3> points = GetSampledCenterLine();
    // Empty references count in controlPoints.size() but are skipped when sampling, so two entries
    // can still give no line. The old meshes are gone at this stage.
    if (points.size() < 2) return;
    roadLength = road::DistancesAlong(points).back();

    CreateRoadAndDirtMeshesSeparated(points, *meshes);
    if (generateTerrain) CreateTerrainMesh(points, *meshes);
    if (generateBackground) CreateBackgroundMesh(points, *meshes);
}

// The control points stay, so GenerateRoad can build everything again.
void RoadTool::ClearMesh() {
    if (Transform* meshes = FindFolder(kMeshFolder)) ClearChildren(*meshes);
    ClearEdgeLines();
    ForgetCenterLine();
}

Transform* RoadTool::AddControlPoint(const glm::vec3& worldPosition) {
    Transform* nodes = GetOrCreateFolder(kNodeFolder);
    // controlPoints is not touched here: a reload picks the new node up, and takes its place from
    // the child order, not from the number in its name.
    SceneObject* point = SceneObject::Create("Node_" + std::to_string(nodes->childCount()), nodes);
    point->transform().SetPosition(worldPosition);
    return &point->transform();
}

// FindFolder and GetOrCreateFolder both start from this root, so setting GlobalParentTarget or
// moving the tool to another parent changes which folders they see.
Transform* RoadTool::GetRootParent() const {
    if (GlobalParentTarget) return GlobalParentTarget.get();
    if (Transform* parent = transform().parent()) return parent;
    return &transform();
}

Transform* RoadTool::FindFolder(std::string_view name) const {
    // Looks at direct children, and the first of several with the same name wins.
    for (Transform* child : GetRootParent()->children()) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

Transform* RoadTool::GetOrCreateFolder(std::string_view name) const {
    if (Transform* folder = FindFolder(name)) return folder;
    return &SceneObject::Create(std::string(name), GetRootParent())->transform();
}

void RoadTool::ClearChildren(Transform& folder) {
    // Copied first: each destroy unlinks a child from the list being walked.
    const std::vector<Transform*> children = folder.children();
    for (Transform* child : children) DestroyImmediate(&child->sceneObject());
}

void RoadTool::ClearEdgeLines() {
    for (auto* edge : {&terrainOuterLeft, &terrainOuterRight, &terrainInnerLeft, &terrainInnerRight,
                       &terrainBgOuterLeft, &terrainBgOuterRight}) {
        edge->clear();
    }
}

void RoadTool::ForgetCenterLine() {
    // The empty optional is what marks the cache as invalid; 0 could also be a real hash.
    cachedCenter_.reset();
    cacheHash_ = 0;
}

int RoadTool::CenterLineHash() const {
    // Unsigned, because the multiplications are meant to wrap and signed overflow would be
    // undefined. A single point at the origin takes it from 17 to 17 * 23 = 391, and multiplying
    // at each step makes the order of the points count.
    uint32_t hash = 17;
    for (const Ref<Transform>& point : controlPoints) {
        // Sampling skips empty references too, so the hash covers the same points that shape the
        // line.
        if (!point) continue;
        const glm::vec3 p = point->position();
        // Shifted as a signed value, so a negative z fills the top bits with ones; an unsigned
        // shift would give another hash.
        const uint32_t hz = static_cast<uint32_t>(std::bit_cast<int32_t>(p.z) >> 2);
        hash = hash * 23 + (Bits(p.x) ^ (Bits(p.y) << 2) ^ hz);
    }
    // These shape the line as much as the points do.
    hash = hash * 23 + static_cast<uint32_t>(splineSamplesPerSegment);
    hash = hash * 23 + Bits(splineResampleStep);
    hash = hash * 23 + Bits(maxIncline);
    return std::bit_cast<int32_t>(hash);
}

std::vector<glm::vec3> RoadTool::GetSampledCenterLine() {
    if (controlPoints.size() < 2) return {};
    const int hash = CenterLineHash();
    if (cachedCenter_ && hash == cacheHash_) return *cachedCenter_;

    std::vector<glm::vec3> line = SampleSplineCatmullRomFromTransforms(controlPoints, splineSamplesPerSegment);
    // A step of 0.001 or less turns resampling off and keeps the raw spline samples.
    if (splineResampleStep > 0.001f) line = road::ResampleByDistance(line, splineResampleStep);
    // Comes last because resampling makes new points, and the slope has to be limited between the
    // points the meshes are built from.
    road::ApplyInclineLimit(line, maxIncline);
    cacheHash_ = hash;
    cachedCenter_ = line;
    return line;
}

std::vector<glm::vec3> RoadTool::SampleSplineCatmullRomFromTransforms(const std::vector<Ref<Transform>>& points,
                                                                      int samplesPerSegment) const {
    std::vector<glm::vec3> positions;
    positions.reserve(points.size());
    for (const Ref<Transform>& point : points) {
        if (point) positions.push_back(point->position());
    }
    return road::SampleSplineCatmullRom(positions, samplesPerSegment);
}

float RoadTool::TerrainYOffset(float alongMeters, float lateralMeters, bool isLeft) const {
    // The lateral distance loses its sign below, so without a second seed both sides of the road
    // would mirror each other.
    const int seed = isLeft ? noiseSeed : noiseSeed + 97;
    const float a = alongMeters / std::max(variationAlongScale, 0.0001f);
    const float l = std::abs(lateralMeters) / std::max(variationLateralScale, 0.0001f);
    const float coarse = road::Perlin2D(a, l, seed);
    // Three times the frequency adds smaller bumps, and the shifted seed keeps them from being a
    // scaled copy of the coarse noise.
    const float fine = road::Perlin2D(3 * a, 3 * l, seed + 197);
    // Blends from coarse alone at weight 0 to the plain mean of both at weight 1. Coarse 0.8, fine
    // 0.4 and weight 0.5 give 0.7.
    const float mixed = coarse + ((coarse + fine) / 2 - coarse) * maths::Clamp01(layer2Weight);
    // Centres the noise on zero: 0.7 with an amplitude of 2 gives 0.8, and 0.5 gives no offset.
    return variationAmplitude * (mixed - 0.5f) * 2;
}

float RoadTool::EndcapFactor(float s, float totalLen) const {
    // 0 stands for fully level and 1 for no levelling, so 1 everywhere switches the end caps off.
    if (!useFlatEndcaps) return 1;
    const float f = flatLength;
    const float e = std::max(flatEase, 0.0001f);
    // With flatLength 10 and flatEase 5 this is 0 up to 10 m, 0.5 at 12.5 m and 1 from 15 m on.
    const float start = s <= f ? 0 : s >= f + e ? 1 : road::Smooth01((s - f) / e);
    const float levelFrom = std::max(totalLen - f, 0.0f);
    // The level stretch is tested first, so on a road shorter than flatLength, where both limits
    // are 0, the start still counts as level.
    const float end = s >= levelFrom                          ? 0
                      : s <= std::max(totalLen - f - e, 0.0f) ? 1
                                                              : road::Smooth01((levelFrom - s) / e);
    // The lower ramp wins where the two meet: a 15 m road with flatLength 10 is level throughout.
    return std::min(start, end);
}

}  // namespace ic
