/*
 * Builds object trees in code or from JSON and checks that copying, adopting as a template, saving
 * and loading keep their values and references. BuildCar gives several tests the same tree, whose
 * references point to siblings, back to the root and out of the tree. Copies come from
 * Instantiate, templates are held by path in Templates, and saved documents go through SceneWriter
 * and back in through the scene manager. Pointers to scene objects are good only until the next
 * scene load; a Ref becomes empty instead.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "SceneFiles.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/SceneReader.h"
#include "platform/core/SceneWriter.h"
#include "platform/core/Templates.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

using test::Holder;

class TemplateFixture : public test::EngineFixture {
protected:
    // Car (Holder) with children Body (Holder) and Wheel; refs inside the tree and one outside.
    SceneObject* BuildCar(SceneObject* outside) {
        SceneObject* car = SceneObject::Create("Car");
        car->SetTag("Player");
        SceneObject* body = SceneObject::Create("Body", &car->transform());
        SceneObject* wheel = SceneObject::Create("Wheel", &car->transform());
        // Off both the X and the Z axis, so that a wrong turn or a missing offset shows in the
        // clone test.
        wheel->transform().SetLocalPosition({1, 0, 2});
        Holder* h = car->AddComponent<Holder>();
        Holder* bodyHolder = body->AddComponent<Holder>();
        h->count = 4;
        h->mode = Holder::Mode::Wild;
        h->target = outside;
        h->point = &wheel->transform();
        h->partner = bodyHolder;
        // The order matters to the clone test, which expects Body at index 1.
        h->points = {&wheel->transform(), &body->transform()};
        h->wheels = {{0.5f, true}};
        // Closes a loop between the two holders, so copying can't simply follow references; it has
        // to map each one to its counterpart.
        bodyHolder->partner = h;
        return car;
    }
};

// A reference to something inside the copied tree must point to the copy's own part, while one
// that leads out of the tree must still point to the same object.
TEST_F(TemplateFixture, CloneRemapsReferencesInsideTheTreeAndKeepsOutsideOnes) {
    SceneObject* world = SceneObject::Create("World");
    SceneObject* car = BuildCar(world);
    SceneObject* copy = Instantiate(*car, glm::vec3(10, 0, 0), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Holder& h = *copy->GetComponent<Holder>();
    EXPECT_EQ(h.count, 4);
    EXPECT_EQ(h.mode, Holder::Mode::Wild);
    EXPECT_EQ(h.target.get(), world);
    // Both trees have a Wheel, so the parent is what tells that this is the copy's.
    EXPECT_EQ(h.point->sceneObject().parentObject(), copy);
    EXPECT_EQ(h.partner->sceneObject().name(), "Body");
    EXPECT_NE(h.partner.get(), car->GetComponent<Holder>()->partner.get());
    // Going to the copied Body's holder and back must end at the copy, not at the original car.
    EXPECT_EQ(h.partner->partner.get(), &h);
    EXPECT_EQ(h.points[1].get(), copy->transform().Find("Body"));
    EXPECT_TRUE(h.wheels[0].front);
    EXPECT_EQ(copy->tag(), "Player");
    // awakeCount is not a visited field, so this is the copy's own single Awake.
    EXPECT_EQ(h.awakeCount, 1);
    // The turn takes (1, 0, 2) to (2, 0, -1), and the copy's position adds 10 to x, giving (12, 0,
    // -1).
    EXPECT_NEAR(h.point->position().x, 12.0f, 1e-4f);  // (1, 0, 2) turned a quarter about +Y
    EXPECT_NEAR(h.point->position().z, -1.0f, 1e-4f);
}

TEST_F(TemplateFixture, AdoptedTemplatesStopRunningAndCopiesStartFresh) {
    // Without an outside object the target reference is simply empty.
    SceneObject* car = BuildCar(nullptr);
    // Adopting makes the object inactive, so from here on neither its holders nor its tag turn up
    // in the queries.
    Templates::Get().Adopt("Vehicles/Car", *car);
    EXPECT_FALSE(car->activeInHierarchy());
    EXPECT_EQ(FindWithTag("Player"), nullptr);
    SceneObject* first = Instantiate(*car);
    SceneObject* second = Instantiate(*car, &first->transform());
    // The template is inactive, yet its copies are active without further calls.
    EXPECT_TRUE(second->activeInHierarchy());
    EXPECT_EQ(second->parentObject(), first);
    // Each of the two copies has a holder on Car and one on Body, which makes 4. The template's
    // own two are inactive and not counted.
    EXPECT_EQ(FindObjectsOfType<Holder>().size(), 4u);
}

// Writes the scene, loads it and writes it again; equal object lists show that nothing was lost or
// changed on the way.
TEST_F(TemplateFixture, SavedSceneReadsBackTheSame) {
    SceneObject* world = SceneObject::Create("World");
    SceneObject* car = BuildCar(world);
    car->transform().SetLocalEulerAngles({0, 45, 0});
    car->GetComponent<Holder>()->label = "Kanan";
    // Being enabled is not one of the fields Holder visits, so this checks that the document
    // carries it as well.
    car->GetComponent<Holder>()->SetEnabled(false);
    auto first = SceneWriter::WriteScene(engine_->Scenes().GetActiveScene());
    ASSERT_TRUE(SceneWriter::Save(first, assets_.Path() / "scenes" / "Saved.json"));
    // Replaces the scene that world and car belong to, so neither pointer may be used after this
    // call.
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Saved"));
    SceneObject* loaded = FindWithTag("Player");
    ASSERT_NE(loaded, nullptr);
    Holder& h = *loaded->GetComponent<Holder>();
    EXPECT_FALSE(h.enabled());
    EXPECT_EQ(h.label, "Kanan");
    EXPECT_EQ(h.target->name(), "World");
    EXPECT_NEAR(loaded->transform().eulerAngles().y, 45.0f, 1e-3f);
    auto second = SceneWriter::WriteScene(engine_->Scenes().GetActiveScene());
    EXPECT_EQ(first["objects"], second["objects"]);
}

TEST_F(TemplateFixture, TemplatesLoadFromResourcesByPathAndAreReferencedByPath) {
    WriteAsset("resources/Traffic/Car/Sedan.json",
               R"({"objects": [{"id": 1, "name": "Sedan", "tag": "Car", "components": [{"type": "Holder", "fields": {"count": 2}}]},
                               {"id": 2, "name": "Door", "parent": 1}]})");
    // Written after Sedan but expected before it below, so LoadAll can't be returning files in the
    // order they were made.
    WriteAsset("resources/Traffic/Car/Bus.json", R"({"objects": [{"id": 1, "name": "Bus"}]})");
    // The target names a whole template. The point adds a path, because it refers to the child
    // Door inside that template.
    WriteAsset("scenes/Play.json",
               R"({"objects": [{"id": 1, "name": "Pool", "components": [{"type": "Holder", "fields": {
                   "target": {"template": "Traffic/Car/Sedan"}, "point": {"template": "Traffic/Car/Sedan", "path": "Door"}}}]}]})");
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Play"));
    Holder& pool = *FindObject("Pool")->GetComponent<Holder>();
    ASSERT_TRUE(pool.target);
    // Loading the path again gives the same object that the scene's reference holds, so a template
    // exists once and is shared.
    EXPECT_EQ(pool.target.get(), Templates::Get().Load("Traffic/Car/Sedan"));
    EXPECT_EQ(pool.point->sceneObject().name(), "Door");
    // Pool refers to the template itself; a car to use in the scene has to be made as a copy.
    SceneObject* car = Instantiate(*pool.target);
    EXPECT_EQ(car->GetComponent<Holder>()->count, 2);
    std::vector<std::string> names;
    for (SceneObject* t : Templates::Get().LoadAll("Traffic/Car")) names.push_back(t->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Bus", "Sedan"}));
    // A missing template gives null and a warning, not an error.
    EXPECT_EQ(Templates::Get().Load("Traffic/Car/Tram"), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Template not found: Traffic/Car/Tram"));

    // Written back, the references name the template again.
    auto document = SceneWriter::WriteScene(engine_->Scenes().GetActiveScene());
    // Pool is the scene's only object and Holder its only component, hence the zero indexes.
    auto fields = document["objects"][0]["components"][0]["fields"];
    EXPECT_EQ(fields["target"]["template"], "Traffic/Car/Sedan");
    EXPECT_EQ(fields["point"]["path"], "Door");
}

// Covers both kinds of reference, to a component and to a transform, when a new empty scene
// replaces the one they point into.
TEST_F(TemplateFixture, RefsEmptyWhenTheirSceneUnloads) {
    WriteAsset("scenes/Play.json", R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Holder"}]}]})");
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Play"));
    Ref<Holder> holder = FindObjectOfType<Holder>();
    Ref<Transform> transform = &holder->transform();
    ASSERT_TRUE(holder);
    engine_->Scenes().NewScene("Empty");
    EXPECT_FALSE(holder);
    EXPECT_FALSE(transform);
    // get() gives null, not the stale address.
    EXPECT_EQ(holder.get(), nullptr);
}

}  // namespace
}  // namespace ic
