/*
 * Times the core object model: a frame spent on idle components, the copying of a wired object
 * tree, and reads of a Ref through get and through the arrow. Each benchmark builds its own
 * BenchEngine before it creates any scene object. The tree copy and both Ref reads share
 * TreeWiring; the copy uses all ten of its references, while the reads need only one. Setup stays
 * ahead of the measuring loop.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "BenchEngine.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/FrameClock.h"
#include "platform/core/MemoryPrefsStore.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"

namespace ic {
namespace {

// Has an Update that does nothing, so a frame costs only the loop's own work.
class IdleUpdate final : public Component {
    IC_COMPONENT(IdleUpdate)
public:
    void Update() override {}
};

// Ten references into its own tree, the way a vehicle wires up its wheels, lights and doors.
class TreeWiring final : public Component {
    IC_COMPONENT(TreeWiring)
public:
    Ref<SceneObject> root;
    Ref<SceneObject> parent;
    Ref<SceneObject> next;
    Ref<Transform> rootPoint;
    Ref<Transform> parentPoint;
    Ref<Transform> nextPoint;
    Ref<Transform> firstChild;
    Ref<TreeWiring> rootWiring;
    Ref<TreeWiring> parentWiring;
    Ref<TreeWiring> nextWiring;

    // Hands each reference to the visitor under its own name. A new Ref member needs a line here
    // too, or code that works through Fields will not see it.
    void Fields(FieldVisitor& f) override {
        f("root", root);
        f("parent", parent);
        f("next", next);
        f("rootPoint", rootPoint);
        f("parentPoint", parentPoint);
        f("nextPoint", nextPoint);
        f("firstChild", firstChild);
        f("rootWiring", rootWiring);
        f("parentWiring", parentWiring);
        f("nextWiring", nextWiring);
    }
};

IC_REGISTER_COMPONENT(TreeWiring);

void BM_FrameWithIdleUpdates(benchmark::State& state) {
    BenchEngine bench;
    const auto count = static_cast<size_t>(state.range(0));
    for (size_t i = 0; i < count; ++i) SceneObject::Create("Idle")->AddComponent<IdleUpdate>();
    bench.engine().Frame();  // runs Start, which moves every component onto the Update list
    // Stops the run if the list is short, since the time would otherwise be reported for fewer
    // components than the counter says.
    if (bench.engine().UpdateCount() != count) {
        state.SkipWithError("not every component reached the Update list");
        return;
    }
    for (auto _ : state) bench.engine().Frame();
    state.counters["components"] = static_cast<double>(count);
}
BENCHMARK(BM_FrameWithIdleUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A template of `size` objects, each child hung under object (i - 1) / 3, every one wired to its neighbours.
SceneObject* BuildWiredTemplate(int size) {
    std::vector<SceneObject*> objects;
    std::vector<TreeWiring*> wiring;
    for (int i = 0; i < size; ++i) {
        // The parent's index is always below i, so it already exists. Objects 1 to 3 hang under 0,
        // and 4 to 6 under 1.
        Transform* parent = i == 0 ? nullptr : &objects[static_cast<size_t>((i - 1) / 3)]->transform();
        objects.push_back(SceneObject::Create("Part" + std::to_string(i), parent));
        wiring.push_back(objects.back()->AddComponent<TreeWiring>());
    }
    // Wiring waits for a second pass because next points forward to objects the first pass has yet
    // to create, and firstChild needs the children attached.
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObject& self = *objects[i];
        // The root has no parent in the tree, so it counts as its own.
        const size_t up = i == 0 ? 0 : (i - 1) / 3;
        // Wraps round, so in a tree of 30 object 29 is followed by object 0.
        const size_t after = (i + 1) % objects.size();
        TreeWiring& w = *wiring[i];
        w.root = objects[0];
        w.parent = objects[up];
        w.next = objects[after];
        w.rootPoint = &objects[0]->transform();
        w.parentPoint = &objects[up]->transform();
        w.nextPoint = &objects[after]->transform();
        // A leaf points at itself, which leaves no reference empty. In a tree of 30, objects 0 to
        // 9 have children and 10 to 29 are leaves.
        w.firstChild = self.transform().childCount() > 0 ? self.transform().GetChild(0) : &self.transform();
        w.rootWiring = wiring[0];
        w.parentWiring = wiring[up];
        w.nextWiring = wiring[after];
    }
    return Templates::Get().Adopt("Bench/WiredTree", *objects[0]);
}

void BM_InstantiateWiredTemplate(benchmark::State& state) {
    BenchEngine bench;
    SceneObject* original = BuildWiredTemplate(static_cast<int>(state.range(0)));
    SceneObject* holder = SceneObject::Create("Traffic");
    const glm::vec3 position{12, 0, -40};
    const glm::quat rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    for (auto _ : state) {
        SceneObject* copy = Instantiate(*original, position, rotation, &holder->transform());
        state.PauseTiming();
        // Each copy goes before the next is made, so the holder never gathers children, and the
        // pause keeps this out of the measured time.
        DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_InstantiateWiredTemplate)->Arg(30)->Unit(benchmark::kMicrosecond);

// The Ref sits in a component on the heap, as game code meets it, so every read loads it afresh.
TreeWiring& WiredPair() {
    SceneObject* target = SceneObject::Create("Target");
    TreeWiring& holder = *SceneObject::Create("Holder")->AddComponent<TreeWiring>();
    // Only next is set, as it is the one reference that both read benchmarks follow.
    holder.next = target;
    return holder;
}

void BM_RefGet(benchmark::State& state) {
    BenchEngine bench;
    TreeWiring& holder = WiredPair();
    for (auto _ : state) {
        SceneObject* target = holder.next.get();
        // Keeps the compiler from dropping a read whose result is otherwise unused.
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_RefGet);

void BM_RefArrow(benchmark::State& state) {
    BenchEngine bench;
    TreeWiring& holder = WiredPair();
    // Summed so that the member is really read, not just addressed.
    int layers = 0;
    for (auto _ : state) {
        layers += holder.next->layer();
        benchmark::DoNotOptimize(layers);
    }
}
BENCHMARK(BM_RefArrow);

}  // namespace
}  // namespace ic
