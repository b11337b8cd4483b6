/*
 * Builds the model of each vehicle design and checks its named parts, drawing cost, mod variants,
 * lamp placement and materials. The parameterised tests run once per design through Build, while
 * the VehicleModels tests compare the designs with one another inside a single test. Collect
 * flattens a model into a list of parts with meshes, and IsVariant and GroupOf then sort out the
 * interchangeable mods by parent and name. The checks therefore lean on the naming scheme:
 * variants sit directly under "Mods" and end in an underscore and a number.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "tools/vehicles/VehicleDesigns.h"

namespace ic::test {
namespace {

using author::VehicleDesign;
using author::VehicleDesigns;

// Plain pointers that own nothing: an entry is good only while its scene object lives and its
// filter keeps the same mesh.
struct Part {
    SceneObject* object;
    MeshRenderer* renderer;
    const Mesh* mesh;
};

// Walks depth first, parent before children. An object lacking a renderer, a filter or a mesh is
// left out of the list, but its children are still visited, so empty grouping nodes hide nothing
// below them.
void Collect(Transform& t, std::vector<Part>& parts) {
    SceneObject& o = t.sceneObject();
    auto* renderer = o.GetComponent<MeshRenderer>();
    auto* filter = o.GetComponent<MeshFilter>();
    if (renderer && filter && filter->sharedMesh()) parts.push_back({&o, renderer, filter->sharedMesh().get()});
    for (Transform* child : t.children()) Collect(*child, parts);
}

// Anywhere below, as the generator and the lamp code search.
const Transform* FindBelow(const Transform& t, const std::string& name) {
    for (const Transform* child : t.children()) {
        if (child->sceneObject().name() == name) return child;
        // A child's whole subtree is searched before its next sibling, so with duplicate names the
        // first in depth-first order wins. The starting transform itself is not compared.
        if (const Transform* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

bool IsVariant(const SceneObject& o) { return o.transform().parent() && o.transform().parent()->sceneObject().name() == "Mods"; }
// Cuts at the last underscore, so "Bumper_Front_2" gives "Bumper_Front". A name with no underscore
// comes back whole, because rfind then returns npos.
std::string GroupOf(const std::string& name) { return name.substr(0, name.rfind('_')); }

class VehicleModelTest : public EngineFixture, public ::testing::WithParamInterface<size_t> {
protected:
    const VehicleDesign& design() const { return VehicleDesigns()[GetParam()]; }
    SceneObject* Build() {
        SceneObject* holder = SceneObject::Create("Holder");
        return author::BuildVehicleModel(design(), holder->transform());
    }
};

TEST_P(VehicleModelTest, CarriesEveryPartTheGeneratorAndTheLampsLookFor) {
    SceneObject* model = Build();
    for (const char* name : {"Body", "Glass", "Dashboard", "Shadow", "Trim", "Driver", "Steer", "Spion", "DriverCam",
                             "DriverPosition", "CenterView", "Mods", "HeadLamp", "RearLamp", "ReverseLamp",
                             "TurnSignalLeft", "TurnSignalRight", "WheelFL", "WheelFR", "WheelRL", "WheelRR", "RimFL",
                             "RimFR", "RimRL", "RimRR", "CalliperFL", "CalliperFR", "CalliperRL", "CalliperRR"}) {
        EXPECT_NE(FindBelow(model->transform(), name), nullptr) << design().id << " has no " << name;
    }
    // The front right wheel stands for the layout: half the track towards +x, half the wheelbase
    // towards +z, and its centre one radius up, so that the tyre touches the model's y = 0.
    const Transform* wheel = model->transform().Find("WheelFR");
    ASSERT_NE(wheel, nullptr);
    EXPECT_FLOAT_EQ(wheel->localPosition().x, design().recipe.track / 2);
    EXPECT_FLOAT_EQ(wheel->localPosition().y, design().recipe.wheelRadius);
    EXPECT_FLOAT_EQ(wheel->localPosition().z, design().recipe.wheelbase / 2);
}

TEST_P(VehicleModelTest, StaysWithinSixThousandTrianglesAndTwentyDraws) {
    std::vector<Part> parts;
    Collect(Build()->transform(), parts);
    int triangles = 0, draws = 0;
    std::map<std::string, int> heaviestVariant;
    for (const Part& p : parts) {
        const std::string& name = p.object->name();
        if (IsVariant(*p.object)) {
            // A new group starts at 0, so its first variant sets the maximum. With variants of 300
            // and 450 triangles the group adds 450 once after the loop, not 750, as a car wears
            // one variant of a group at a time.
            int& heaviest = heaviestVariant[GroupOf(name)];
            heaviest = std::max(heaviest, p.mesh->triangleCount());
            // Only a group's default shows until the player picks another.
            if (name.ends_with("_0")) draws += p.mesh->subMeshCount();
            continue;
        }
        // Counted before the draw filter below, so the shadow mesh and inner mirror weigh on the
        // triangle budget even though they add no draws.
        triangles += p.mesh->triangleCount();
        // The shadow mesh is never drawn and the inner mirror only from the driver's seat,
        // where the driver figure is hidden instead.
        if (p.renderer->shadowCastingMode != ShadowCastingMode::ShadowsOnly && name != "Spion") {
            draws += p.mesh->subMeshCount();
        }
    }
    for (const auto& [group, heaviest] : heaviestVariant) triangles += heaviest;
    std::printf("%-10s %5d triangles with the heaviest variants, %2d draws\n", design().id.c_str(), triangles, draws);
    EXPECT_LE(triangles, 6000);
    EXPECT_LE(draws, 20);
}

TEST_P(VehicleModelTest, HasTwoModGroupsOrMoreWhoseVariantsDifferInShape) {
    std::vector<Part> parts;
    Collect(Build()->transform(), parts);
    std::map<std::string, std::vector<Bounds>> groups;
    for (const Part& p : parts) {
        if (IsVariant(*p.object)) groups[GroupOf(p.object->name())].push_back(p.mesh->bounds());
    }
    EXPECT_GE(groups.size(), 2u);
    for (const auto& [group, shapes] : groups) {
        EXPECT_GE(shapes.size(), 2u) << group;
        for (size_t a = 0; a < shapes.size(); ++a) {
            for (size_t b = a + 1; b < shapes.size(); ++b) {
                // Adds the differences in size and centre per axis, and one axis above 0.05 is
                // enough. A variant 0.04 wider whose centre moves 0.02 the same way scores 0.06
                // and passes. Shapes that differ only inside equal bounds count as alike.
                const glm::vec3 d = glm::abs(shapes[a].size() - shapes[b].size()) +
                                    glm::abs(shapes[a].center - shapes[b].center);
                EXPECT_GT(std::max({d.x, d.y, d.z}), 0.05f) << group << " variants " << a << " and " << b << " look alike";
            }
        }
    }
}

TEST_P(VehicleModelTest, LampsSitAtTheirEndsAndSides) {
    SceneObject* model = Build();
    // Bounds are taken from the mesh itself without the part's transform, so the comparisons below
    // assume that body and lamps are modelled around the same origin. The name must belong to a
    // part with a mesh, as nothing here checks for null.
    auto bounds = [&](const char* name) {
        return model->transform().Find(name)->sceneObject().GetComponent<MeshFilter>()->sharedMesh()->bounds();
    };
    const Bounds body = bounds("Body");
    // The front is +z: the head lamps must reach to within 0.05 of the nose or beyond it, and the
    // rear and reverse lamps likewise at the tail.
    EXPECT_GT(bounds("HeadLamp").max().z, body.max().z - 0.05f);
    EXPECT_LT(bounds("RearLamp").min().z, body.min().z + 0.05f);
    EXPECT_LT(bounds("ReverseLamp").min().z, body.min().z + 0.05f);
    // Testing the inner edge of the mesh, not its centre, keeps the whole signal on its own side
    // of the centre line.
    EXPECT_LT(bounds("TurnSignalLeft").max().x, 0.0f);
    EXPECT_GT(bounds("TurnSignalRight").min().x, 0.0f);
    EXPECT_NEAR(body.size().x, design().body.width, 0.01f);
    EXPECT_NEAR(body.size().z, design().body.length, 0.01f);
}

class VehicleModels : public EngineFixture {};

TEST_F(VehicleModels, EachVehiclePaintsWithMaterialsOfItsOwn) {
    // Holds material addresses from the vehicles already visited. The holders are not destroyed
    // inside the loop, so their renderers go on using these materials and an address stays a fair
    // identity.
    std::set<const Material*> seen;
    std::set<std::string> ids;
    for (const VehicleDesign& d : VehicleDesigns()) {
        EXPECT_TRUE(ids.insert(d.id).second) << d.id;
        SceneObject* holder = SceneObject::Create("Holder");
        std::vector<Part> parts;
        Collect(author::BuildVehicleModel(d, holder->transform())->transform(), parts);
        // One vehicle may use a material on several parts, so duplicates are removed here first;
        // inserting straight into the shared set would report a vehicle as sharing with itself.
        std::set<const Material*> mine;
        for (const Part& p : parts) mine.insert(p.renderer->sharedMaterial().get());
        for (const Material* m : mine) EXPECT_TRUE(seen.insert(m).second) << d.id << " shares " << m->name();
        for (const char* part : {"Body", "Glass"}) {
            const auto it = std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.object->name() == part; });
            ASSERT_NE(it, parts.end());
            EXPECT_EQ(it->renderer->sharedMaterial()->name(), std::string(part) + "_" + d.id);
            // Mapped from the side, so that a livery has somewhere to go.
            EXPECT_EQ(it->mesh->uv().size(), it->mesh->vertices().size()) << d.id << " " << part;
        }
        const auto rim = std::find_if(parts.begin(), parts.end(), [](const Part& p) { return p.object->name() == "RimFL"; });
        ASSERT_NE(rim, parts.end());
        EXPECT_TRUE(rim->renderer->sharedMaterial()->name().starts_with("Rims"));
    }
}

TEST_F(VehicleModels, TheSixAreOfDifferentKindsAndSizes) {
    std::map<std::string, const VehicleDesign*> byId;
    for (const VehicleDesign& d : VehicleDesigns()) byId[d.id] = &d;
    // Checked before the lookups below, because operator[] on a missing id would insert a null
    // pointer that the lambdas then dereference.
    for (const char* kind : {"Hatchback", "Sedan", "Suv", "Pickup", "Van", "Bus"}) ASSERT_TRUE(byId.contains(kind)) << kind;
    auto length = [&](const char* id) { return byId[id]->body.length; };
    // Height of the roof above the road: the gap under the body plus the body's own height.
    auto height = [&](const char* id) { return byId[id]->recipe.groundClearance + byId[id]->recipe.bodySize.y; };
    EXPECT_LT(length("Hatchback"), length("Sedan"));
    EXPECT_LT(length("Pickup"), length("Bus"));
    EXPECT_GT(height("Suv"), height("Sedan"));
    EXPECT_GT(height("Van"), height("Suv"));
    EXPECT_GT(height("Bus"), height("Van"));
    EXPECT_GT(byId["Bus"]->recipe.mass, 3 * byId["Van"]->recipe.mass);
    EXPECT_LT(byId["Hatchback"]->recipe.mass, byId["Sedan"]->recipe.mass);
}

// The parameter is an index into the designs, and the generator turns it into the design's id. Ids
// must be unique and made of characters that GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(PlayerVehicles, VehicleModelTest, ::testing::Range<size_t>(0, VehicleDesigns().size()),
                         [](const auto& p) { return VehicleDesigns()[p.param].id; });

}  // namespace
}  // namespace ic::test
