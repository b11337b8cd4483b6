/*
 * Checks that RenderScene::Collect lists the render components that should take part in a frame,
 * however they came, went or changed. Tables of small cases cover single events such as disabling,
 * destroying, batching or unloading. A random run then compares the collected renderers with a
 * full search of the scene after each change. The last tests cover order and choice: cameras by
 * depth, cameras drawn only on some frames, and the sun. Destroy takes effect at the end of a
 * frame, so tests call Step before they look at its result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LightPool.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderScene.h"
#include "platform/render/StaticBatching.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

// Its members are public, and Step is made public too, because the case functions in the tables
// below are plain functions that reach the fixture through a reference.
class RegistryFixture : public test::EngineFixture {
public:
    using EngineFixture::Step;
    // Written before the tests run, so LoadEmptyScene has a scene without objects to switch to.
    RegistryFixture() { WriteAsset("scenes/Empty.json", R"({"objects": []})"); }

    // An object that draws a box, or only holds an empty filter without `mesh`.
    SceneObject* Box(const std::string& name, Transform* parent = nullptr, bool mesh = true) {
        SceneObject* o = SceneObject::Create(name, parent);
        MeshFilter* filter = o->AddComponent<MeshFilter>();
        if (mesh) filter->SetSharedMesh(Primitives::Box({1, 1, 1}));
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(material_);
        return o;
    }

    // Keeps the order of the input, so callers that don't care about order have to sort.
    static std::vector<std::string> Names(const std::vector<MeshRenderer*>& renderers) {
        std::vector<std::string> names;
        for (const MeshRenderer* r : renderers) names.push_back(r->name());
        return names;
    }

    void LoadEmptyScene() { ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Empty")); }

    std::shared_ptr<Material> material_ = Material::Create("Lit", "Grey");
};

using RenderRegistryTest = RegistryFixture;

// Gives null when the object has no renderer, so callers use it only on objects that got one from
// Box.
MeshRenderer* RendererOf(SceneObject* o) { return o->GetComponent<MeshRenderer>(); }

struct LifecycleCase {
    const char* name;
    // A plain function pointer: the lambdas in the table can't capture anything and get all they
    // need from the fixture.
    void (*arrange)(RegistryFixture& f);
    // The names expected from Collect, in order; an empty list means that nothing may be drawn.
    std::vector<std::string> collected;
};

// Adds the parameter to the shared fixture through WithParamInterface, because RegistryFixture
// already has the test base class.
class RenderRegistryLifecycle : public RegistryFixture, public ::testing::WithParamInterface<LifecycleCase> {};

const LifecycleCase kLifecycle[] = {
    {"Enabled", [](RegistryFixture& f) { f.Box("box"); }, {"box"}},
    {"RendererDisabled", [](RegistryFixture& f) { RendererOf(f.Box("box"))->SetEnabled(false); }, {}},
    {"RendererDisabledThenEnabled",
     [](RegistryFixture& f) {
         MeshRenderer* r = RendererOf(f.Box("box"));
         // Leaving and joining again must list the renderer once, not twice or not at all.
         r->SetEnabled(false);
         r->SetEnabled(true);
     },
     {"box"}},
    {"ObjectDeactivated", [](RegistryFixture& f) { f.Box("box")->SetActive(false); }, {}},
    {"ParentDeactivated",
     [](RegistryFixture& f) {
         SceneObject* parent = SceneObject::Create("parent");
         f.Box("box", &parent->transform());
         // The box's own active flag stays set; it has to leave the list because its parent is
         // off.
         parent->SetActive(false);
     },
     {}},
    {"ParentReactivated",
     [](RegistryFixture& f) {
         SceneObject* parent = SceneObject::Create("parent");
         f.Box("box", &parent->transform());
         parent->SetActive(false);
         parent->SetActive(true);
     },
     {"box"}},
    {"ObjectDestroyed",
     [](RegistryFixture& f) {
         Destroy(f.Box("box"));
         // The box is gone only after this frame ends.
         f.Step();
     },
     {}},
    {"ParentDestroyed",
     [](RegistryFixture& f) {
         SceneObject* parent = SceneObject::Create("parent");
         f.Box("box", &parent->transform());
         // Only the parent is destroyed explicitly; the child's renderer has to leave with it.
         Destroy(parent);
         f.Step();
     },
     {}},
    {"RendererDestroyed",
     [](RegistryFixture& f) {
         // Destroys the component alone, so the object and its filter stay behind without a
         // renderer.
         Destroy(RendererOf(f.Box("box")));
         f.Step();
     },
     {}},
    {"CreatedInactiveThenActivated",
     [](RegistryFixture& f) {
         SceneObject* parent = SceneObject::Create("parent");
         // The parent is off before the box exists, so the renderer is never active until the
         // parent is switched on below.
         parent->SetActive(false);
         SceneObject* box = f.Box("box", &parent->transform());
         EXPECT_TRUE(RenderScene::Collect().renderers.empty());
         // A frame passes while the box is inactive, to show that it doesn't join by merely
         // getting older.
         f.Step();
         parent->SetActive(true);
         EXPECT_TRUE(RendererOf(box)->isActiveAndEnabled());
     },
     {"box"}},
    {"SceneUnloaded",
     [](RegistryFixture& f) {
         f.Box("box");
         f.LoadEmptyScene();
     },
     {}},
    {"KeptAcrossSceneLoads",
     [](RegistryFixture& f) {
         // The box is moved out of the reach of scene loads, so the load below must leave its
         // renderer listed.
         DontDestroyOnLoad(*f.Box("box"));
         f.LoadEmptyScene();
     },
     {"box"}},
    {"RendererAddedAtRunTime",
     [](RegistryFixture& f) {
         SceneObject* o = SceneObject::Create("box");
         o->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Box({1, 1, 1}));
         // The object has lived through a frame before the renderer is added, so joining can't
         // depend on the object's creation.
         f.Step();
         o->AddComponent<MeshRenderer>()->SetSharedMaterial(f.material_);
     },
     {"box"}},
    {"FilterWithoutMesh", [](RegistryFixture& f) { f.Box("box", nullptr, false); }, {}},
    {"MeshSetAfterJoining",
     [](RegistryFixture& f) {
         SceneObject* o = f.Box("box", nullptr, false);
         // Collecting before the mesh arrives shows that the renderer is left out for now, and
         // that this first answer isn't kept.
         EXPECT_TRUE(RenderScene::Collect().renderers.empty());
         o->GetComponent<MeshFilter>()->SetSharedMesh(Primitives::Box({1, 1, 1}));
     },
     {"box"}},
    {"FilterAddedAfterRenderer",
     [](RegistryFixture& f) {
         SceneObject* o = SceneObject::Create("box");
         // The renderer joins with no filter beside it, so it has to notice one that is added
         // later.
         o->AddComponent<MeshRenderer>()->SetSharedMaterial(f.material_);
         EXPECT_TRUE(RenderScene::Collect().renderers.empty());
         o->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Box({1, 1, 1}));
     },
     {"box"}},
    {"MeshDropped",
     [](RegistryFixture& f) {
         SceneObject* o = f.Box("box");
         // The box is collected once with its mesh, so a mesh remembered from this call would show
         // up as a wrong entry after the drop.
         EXPECT_EQ(RenderScene::Collect().renderers.size(), 1u);
         o->GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
     },
     {}},
    {"FilterDestroyed",
     [](RegistryFixture& f) {
         SceneObject* o = f.Box("box");
         EXPECT_EQ(RenderScene::Collect().renderers.size(), 1u);
         // Only the filter goes. The renderer stays enabled but has no mesh left to draw.
         Destroy(o->GetComponent<MeshFilter>());
         f.Step();
     },
     {}},
    {"Batched",
     [](RegistryFixture& f) {
         MeshRenderer* r = RendererOf(f.Box("box"));
         r->isStatic = true;
         // A batch now draws the box, so the renderer must not be listed as well or it would be
         // drawn twice.
         EXPECT_EQ(StaticBatching::Build({r}).size(), 1u);
     },
     {}},
    {"BatchedThenReenabled",
     [](RegistryFixture& f) {
         MeshRenderer* r = RendererOf(f.Box("box"));
         r->isStatic = true;
         EXPECT_EQ(StaticBatching::Build({r}).size(), 1u);
         // Switching a batched renderer off and on must not bring it back beside its batch.
         r->SetEnabled(false);
         r->SetEnabled(true);
     },
     {}},
};

TEST_P(RenderRegistryLifecycle, CollectsExactlyTheDrawableRenderers) {
    // The case changes the scene through the fixture; expectations inside it also count towards
    // this test.
    GetParam().arrange(*this);
    EXPECT_EQ(RegistryFixture::Names(RenderScene::Collect().renderers), GetParam().collected);
}

// The generator uses the case's name as the test's suffix, so names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RenderRegistryLifecycle, ::testing::ValuesIn(kLifecycle),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RenderRegistryTest, StaticRenderersAwaitBatchingOnce) {
    MeshRenderer* moving = RendererOf(Box("moving"));
    MeshRenderer* still = RendererOf(Box("still"));
    still->isStatic = true;
    // Only the static box waits for batching; the moving one never appears in this list.
    EXPECT_EQ(Names(RenderScene::Collect().unbatchedStatic), std::vector<std::string>{"still"});
    StaticBatching::Build(RenderScene::Collect().unbatchedStatic);
    // Collected afresh, because a scene collected before Build would still hold the old lists.
    const RenderScene after = RenderScene::Collect();
    EXPECT_TRUE(after.unbatchedStatic.empty());
    EXPECT_EQ(after.renderers, std::vector<MeshRenderer*>{moving});
}

// Each kind of render component against its list in the collected scene.
struct KindCase {
    const char* name;
    // Adds one component of the kind and returns it as a Component, so one test can switch any of
    // them on and off.
    Component* (*add)(SceneObject& o);
    size_t (*listed)(const RenderScene& scene);
};

// The lambdas state their return type because a lambda returning Light* doesn't convert to a
// pointer to a function returning Component*.
const KindCase kKinds[] = {
    {"Light", [](SceneObject& o) -> Component* { return o.AddComponent<Light>(); },
     [](const RenderScene& s) { return s.lights.size(); }},
    {"Camera", [](SceneObject& o) -> Component* { return o.AddComponent<Camera>(); },
     [](const RenderScene& s) { return s.cameras.size(); }},
    {"ParticleSystem", [](SceneObject& o) -> Component* { return o.AddComponent<ParticleSystem>(); },
     [](const RenderScene& s) { return s.particles.size(); }},
    {"LightPool", [](SceneObject& o) -> Component* { return o.AddComponent<LightPool>(); },
     [](const RenderScene& s) { return s.pools.size(); }},
    {"ReflectionProbe", [](SceneObject& o) -> Component* { return o.AddComponent<ReflectionProbe>(); },
     [](const RenderScene& s) { return s.probes.size(); }},
};

TEST_F(RenderRegistryTest, EveryKindJoinsAndLeavesItsList) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        SceneObject* parent = SceneObject::Create("parent");
        SceneObject* o = SceneObject::Create(kind.name, &parent->transform());
        Component* c = kind.add(*o);
        // Expecting exactly one relies on each round leaving nothing of its kind behind.
        EXPECT_EQ(kind.listed(RenderScene::Collect()), 1u);
        c->SetEnabled(false);
        EXPECT_EQ(kind.listed(RenderScene::Collect()), 0u);
        // Enabled again before the parent goes off, so the next check tests the parent's state and
        // not the component's own flag.
        c->SetEnabled(true);
        parent->SetActive(false);
        EXPECT_EQ(kind.listed(RenderScene::Collect()), 0u);
        parent->SetActive(true);
        EXPECT_EQ(kind.listed(RenderScene::Collect()), 1u);
        // Destroying the parent takes the component with it once Step has ended the frame.
        Destroy(parent);
        Step();
        EXPECT_EQ(kind.listed(RenderScene::Collect()), 0u);
    }
}

// Leaving moves the last entry into the gap; the moved one must still be able to leave.
TEST_F(RenderRegistryTest, LeavingFromTheMiddleKeepsTheOthersListed) {
    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 5; ++i) boxes.push_back(RendererOf(Box("box" + std::to_string(i))));
    // With the last entry filling each gap, 0 1 2 3 4 becomes 0 4 2 3. Box 4 then leaves from its
    // new place, giving 0 3 2, and box 0 leaves 2 3. A stale position for box 4 would remove the
    // wrong entry.
    boxes[1]->SetEnabled(false);
    boxes[4]->SetEnabled(false);
    boxes[0]->SetEnabled(false);
    std::vector<std::string> names = Names(RenderScene::Collect().renderers);
    // Removal changes the order of the list, so only its contents are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"box2", "box3"}));
}

// What a full search of the live scenes finds, in no particular order.
std::vector<MeshRenderer*> SearchedRenderers() {
    // Works out the answer the slow way, straight from the objects, for comparison with the list
    // that Collect gives. Its condition restates the rule for drawing: active and enabled, with a
    // filter that has a mesh, and not in a batch. If that rule changes, this has to change with
    // it.
    std::vector<MeshRenderer*> found;
    for (SceneObject* o : LiveSceneObjects(false)) {
        const MeshFilter* filter = o->GetComponent<MeshFilter>();
        for (MeshRenderer* r : o->GetComponents<MeshRenderer>()) {
            if (r->isActiveAndEnabled() && filter && filter->sharedMesh() && !r->isBatched()) found.push_back(r);
        }
    }
    // Sorted by address, as the caller does with its own list, so that equal contents compare
    // equal.
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(RenderRegistryTest, MatchesASearchOfTheScenesThroughChurn) {
    // The fixed seed and the plain remainder below give the same sequence on each run, so a
    // failing round can be repeated.
    std::mt19937 random(7);
    std::vector<SceneObject*> groups;
    std::vector<SceneObject*> boxes;
    for (int g = 0; g < 4; ++g) {
        groups.push_back(SceneObject::Create("group"));
        // Boxes 0, 4 and 8 of each group start without a mesh, which makes 12 of the 40.
        for (int i = 0; i < 10; ++i) boxes.push_back(Box("box", &groups.back()->transform(), i % 4 != 0));
    }
    for (int round = 0; round < 400; ++round) {
        SceneObject* box = boxes[random() % boxes.size()];
        switch (random() % 6) {
            case 0: RendererOf(box)->SetEnabled(!RendererOf(box)->enabled()); break;
            case 1: box->SetActive(!box->activeSelf()); break;
            // Sets a random state rather than flipping it, so a group may also be given the state
            // it already has.
            case 2: groups[random() % groups.size()]->SetActive(random() % 2 == 0); break;
            case 3: {
                MeshFilter* filter = box->GetComponent<MeshFilter>();
                // Takes the mesh away or gives a new one, while the renderer itself stays as it
                // was.
                filter->SetSharedMesh(filter->sharedMesh() ? nullptr : Primitives::Box({1, 1, 1}));
                break;
            }
            case 4: {
                // Replaced by a new box in the same group, destroyed at the end of the frame.
                const auto at = std::find(boxes.begin(), boxes.end(), box) - boxes.begin();
                // The replacement is made while the old box still exists, because it needs the old
                // box's parent. It takes the same slot, so boxes holds no pointer to a destroyed
                // object after Step.
                boxes[static_cast<size_t>(at)] = Box("box", box->transform().parent());
                Destroy(box);
                Step();
                break;
            }
            // Moving between an active and an inactive group changes whether the box is drawn,
            // though no flag of its own changes.
            default: box->transform().SetParent(&groups[random() % groups.size()]->transform()); break;
        }
        std::vector<MeshRenderer*> collected = RenderScene::Collect().renderers;
        std::sort(collected.begin(), collected.end());
        // ASSERT stops at the first round that differs, before later changes hide which one caused
        // it.
        ASSERT_EQ(collected, SearchedRenderers()) << "after round " << round;
    }
}

TEST_F(RenderRegistryTest, CamerasDrawByDepthThenHierarchyWhateverOrderTheyJoined) {
    const auto add = [](const char* name, float depth) {
        Camera* camera = SceneObject::Create(name)->AddComponent<Camera>();
        camera->depth = depth;
        return camera;
    };
    Camera* first = add("first", 0);
    add("second", 0);
    add("overlay", 1);
    add("background", -1);
    // Switching it off and on makes this camera the last to join, so its place before "second" can
    // come only from the hierarchy.
    first->SetEnabled(false);
    first->SetEnabled(true);
    std::vector<std::string> order;
    for (const Camera* camera : RenderScene::Collect().cameras) order.push_back(camera->name());
    EXPECT_EQ(order, (std::vector<std::string>{"background", "first", "second", "overlay"}));
}

TEST_F(RenderRegistryTest, ACameraDrawnEveryFewFramesIsListedOnOneFrameInThatMany) {
    SceneObject::Create("main")->AddComponent<Camera>();
    Camera* minimap = SceneObject::Create("minimap")->AddComponent<Camera>();
    // The lower depth puts the minimap in front of the main camera on the frames when it is
    // listed.
    minimap->depth = -1;
    for (const int every : {1, 2, 3}) {
        minimap->drawEvery = every;
        int listed = 0;
        // Twelve frames divide evenly by 1, 2 and 3, so the count doesn't depend on which frame
        // the cycle starts: 12, 6 and 4.
        for (int frame = 0; frame < 12; ++frame) {
            Step();
            const std::vector<Camera*> cameras = RenderScene::Collect().cameras;
            EXPECT_EQ(cameras.front()->name(), cameras.size() == 2 ? "minimap" : "main");
            // The main camera is there on each frame, so the rest of the size is 1 when the
            // minimap is listed and 0 when it isn't.
            listed += static_cast<int>(cameras.size()) - 1;
        }
        EXPECT_EQ(listed, 12 / every) << every;
    }
}

TEST_F(RenderRegistryTest, TheSunIsTheBrightestDirectionalLightTheFirstOfEquals) {
    const auto add = [](const char* name, LightType type, float intensity) {
        Light* light = SceneObject::Create(name)->AddComponent<Light>();
        light->type = type;
        light->intensity = intensity;
        return light;
    };
    Light* first = add("first", LightType::Directional, 1);
    add("second", LightType::Directional, 1);
    // The brightest of the first three, but a point light, so it must not be chosen.
    add("lamp", LightType::Point, 5);
    // Joining again puts this light behind its equal; it must still win the tie.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(RenderScene::Collect().sun, first);
    // Light::Sun and the collected scene are separate ways to ask, and they have to agree.
    EXPECT_EQ(Light::Sun(), first);
    Light* brighter = add("brighter", LightType::Directional, 2);
    EXPECT_EQ(RenderScene::Collect().sun, brighter);
    // Turns off the object and not the light, which must be enough to hand the sun back to the
    // first light.
    brighter->sceneObject().SetActive(false);
    EXPECT_EQ(Light::Sun(), first);
}

}  // namespace
}  // namespace ic
