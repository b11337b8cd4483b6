// Path finding and nearest-node lookups on the built world's GPS graph, breadth-first
// search on a large generated road graph against a plain search over the same links,
// packing both graphs for the search, and rebuilding the route ribbon for the longest trip.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "core/GameManager.h"
#include "navigation/GPSGraphIndex.h"
#include "navigation/GPSManager.h"
#include "navigation/GPSNode.h"
#include "navigation/GPSRoute.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/MemoryPrefsStore.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/AssetLibrary.h"
#include "platform/ui/UiSystem.h"

namespace ic {
namespace {

// Uses IC_ASSETS if set, and otherwise the assets folder beside the one that holds the program.
std::filesystem::path BuiltAssets() {
    if (const char* dir = std::getenv("IC_ASSETS")) return dir;
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

// The game headless with the built "Play" scene loaded and its first frames run.
class PlayWorld {
public:
    PlayWorld() {
        EngineOptions options;
        options.assetsDir = BuiltAssets();
        options.dataDir = std::filesystem::temp_directory_path();
        options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
        options.prefs = std::make_unique<MemoryPrefsStore>();
        engine_ = std::make_unique<Engine>(std::move(options));
        engine_->AddSystem(std::make_unique<AssetLibrary>());
        engine_->AddSystem(std::make_unique<HeadlessInput>());
        engine_->AddSystem(std::make_unique<UiSystem>());
        engine_->AddSystem(std::make_unique<AudioSystem>(AudioSystemOptions{.output = AudioOutput::Silent}));
        loaded_ = engine_->Scenes().LoadSceneImmediate("Play");
        // Runs no frames if the scene failed to load; loaded() then reports it and the benchmark
        // is skipped.
        for (int i = 0; i < 3 && loaded_; ++i) engine_->Frame();
    }
    void Frame() { engine_->Frame(); }
    // Asks for the manager as well as the scene, because the benchmarks go straight through
    // GPSManager::Instance.
    bool loaded() const { return loaded_ && GPSManager::Instance; }
    // Positions keep the order of the spawn points, and the list is empty if the scene has no
    // GameManager.
    std::vector<glm::vec3> Cities() const {
        std::vector<glm::vec3> out;
        if (auto* manager = FindObjectOfType<GameManager>()) {
            for (const auto& city : manager->citySpawnPoints) out.push_back(city->position());
        }
        return out;
    }

private:
    std::unique_ptr<Engine> engine_;
    bool loaded_ = false;
};

void BM_FindPathBetweenCities(benchmark::State& state) {
    PlayWorld world;
    if (!world.loaded()) return state.SkipWithError("no built Play scene");
    const std::vector<glm::vec3> cities = world.Cities();
    // Holds each pair in both directions, so five cities at different places give 20 trips. The
    // nearest nodes are looked up here, outside the loop, which leaves only the path finding to be
    // timed.
    std::vector<std::pair<GPSNode*, GPSNode*>> trips;
    for (const glm::vec3& a : cities) {
        for (const glm::vec3& b : cities) {
            if (a != b) trips.emplace_back(GPSManager::Instance->GetNearestNode(a), GPSManager::Instance->GetNearestNode(b));
        }
    }
    size_t i = 0;
    for (auto _ : state) {
        // Takes the trips in turn, so the reported time is an average over short and long ones.
        const auto& [from, to] = trips[i++ % trips.size()];
        benchmark::DoNotOptimize(GPSManager::FindPath(from, to));
    }
    state.counters["nodes"] = static_cast<double>(GPSManager::Instance->nodes.size());
}
BENCHMARK(BM_FindPathBetweenCities)->Unit(benchmark::kMicrosecond);

void BM_NearestNode(benchmark::State& state) {
    PlayWorld world;
    if (!world.loaded()) return state.SkipWithError("no built Play scene");
    const std::vector<glm::vec3> cities = world.Cities();
    // The fixed seed gives the same points on every run, so that results can be compared.
    std::mt19937 random(7);
    std::vector<glm::vec3> points;
    for (int k = 0; k < 256; ++k) {
        const glm::vec3 c = cities[random() % cities.size()];
        // Moves each point off its city by -200 to 199 in x and 0 to 1199 in z, so the lookups do
        // not all start beside a spawn point.
        points.push_back(c + glm::vec3(static_cast<float>(random() % 400) - 200.0f, 0.0f, static_cast<float>(random() % 1200)));
    }
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(GPSManager::Instance->GetNearestNode(points[i++ % points.size()]));
}
BENCHMARK(BM_NearestNode)->Unit(benchmark::kMicrosecond);

size_t LinkCount(const std::vector<Ref<GPSNode>>& nodes) {
    size_t links = 0;
    // Adds up the connections stored on each node; an empty reference adds none.
    for (const Ref<GPSNode>& node : nodes) links += node ? node->connections.size() : 0;
    return links;
}

void BM_PackThePlayGraph(benchmark::State& state) {
    PlayWorld world;
    if (!world.loaded()) return state.SkipWithError("no built Play scene");
    const std::vector<Ref<GPSNode>>& nodes = GPSManager::Instance->nodes;
    for (auto _ : state) {
        // A new index for each iteration, so its memory is also allocated and freed within the
        // measured time.
        GPSGraphIndex index;
        index.Build(nodes);
        benchmark::DoNotOptimize(index);
    }
    state.counters["nodes"] = static_cast<double>(nodes.size());
    state.counters["links"] = static_cast<double>(LinkCount(nodes));
}
BENCHMARK(BM_PackThePlayGraph)->Unit(benchmark::kMicrosecond);

// A road-like grid of two-way streets, 250 x 400 nodes, some links one-way.
struct GeneratedGraph {
    static constexpr int kWide = 250;
    static constexpr int kLong = 400;
    std::vector<GPSNode*> nodes;
    // The same links as the nodes hold, kept as plain indices, so the reference search walks an
    // equal graph without touching scene objects.
    std::vector<std::vector<int>> adjacency;

    GeneratedGraph() {
        nodes.reserve(kWide * kLong);
        for (int z = 0; z < kLong; ++z) {
            for (int x = 0; x < kWide; ++x) {
                SceneObject* o = SceneObject::Create("N");
                o->transform().SetPosition({x * 10.0f, 0.0f, z * 10.0f});
                nodes.push_back(o->AddComponent<GPSNode>());
            }
        }
        adjacency.resize(nodes.size());
        // A fixed seed, so the same streets are one-way on every run.
        std::mt19937 random(3);
        auto link = [&](int a, int b) {
            // About one street in eight is one-way, and it then runs from a to b, towards higher x
            // or z. Node 0 can therefore always reach the far corner.
            const bool twoWay = random() % 8 != 0;
            nodes[a]->ConnectTo(nodes[b], twoWay);
            adjacency[a].push_back(b);
            if (twoWay) adjacency[b].push_back(a);
        };
        for (int z = 0; z < kLong; ++z) {
            for (int x = 0; x < kWide; ++x) {
                // Rows lie one after another: x = 3, z = 2 is node 503.
                const int at = z * kWide + x;
                // Links only to the right and forward, so each street is made once: 99,600 across
                // and 99,750 along, 199,350 in all.
                if (x + 1 < kWide) link(at, at + 1);
                if (z + 1 < kLong) link(at, at + kWide);
            }
        }
    }

    // The plain search the game's must keep up with: indices, a parent array, a queue.
    std::vector<int> ReferencePath(int start, int goal) const {
        // In this array -2 marks a node not yet reached and -1 marks the start; other values are
        // the node it was reached from.
        std::vector<int> parent(adjacency.size(), -2);
        std::deque<int> queue{start};
        parent[start] = -1;
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            if (at == goal) break;
            for (int next : adjacency[at]) {
                // The first arrival is kept, which in a breadth-first search is one with the
                // fewest links. Marking on entry also keeps a node from being queued twice.
                if (parent[next] == -2) {
                    parent[next] = at;
                    queue.push_back(next);
                }
            }
        }
        std::vector<int> path;
        // The goal was never reached, so the path is empty.
        if (parent[goal] == -2) return path;
        // Follows the parents back until the start's -1, so the path comes out goal first.
        for (int at = goal; at >= 0; at = parent[at]) path.push_back(at);
        return path;
    }
};

void BM_BreadthFirstOnAGeneratedRoadGraph(benchmark::State& state) {
    EngineOptions options;
    options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
    Engine engine(std::move(options));
    const GeneratedGraph graph;
    // The manager packs a first slice of the graph as it wakes, the first search the rest
    // (no frame runs in between here); both are timed on their own.
    const auto wakeStart = std::chrono::steady_clock::now();
    // The graph has to stand before this line, because the manager starts on the nodes as it
    // wakes.
    SceneObject::Create("GPS")->AddComponent<GPSManager>();
    const auto searchStart = std::chrono::steady_clock::now();
    const int start = 0;
    // The far corner is the hardest goal: 249 + 399 = 648 links away, further than any other node,
    // so the plain search takes every other node off its queue first.
    const int goal = static_cast<int>(graph.nodes.size()) - 1;
    benchmark::DoNotOptimize(GPSManager::FindPath(graph.nodes[start], graph.nodes[goal]));
    const auto searchEnd = std::chrono::steady_clock::now();
    state.counters["wake_ms"] = std::chrono::duration<double, std::milli>(searchStart - wakeStart).count();
    state.counters["first_search_ms"] = std::chrono::duration<double, std::milli>(searchEnd - searchStart).count();
    // The benchmark's own time covers both searches together, so each is also summed separately
    // here.
    double game = 0.0, reference = 0.0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(GPSManager::FindPath(graph.nodes[start], graph.nodes[goal]));
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(graph.ReferencePath(start, goal));
        auto t2 = std::chrono::steady_clock::now();
        game += std::chrono::duration<double, std::milli>(t1 - t0).count();
        reference += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    state.counters["nodes"] = static_cast<double>(graph.nodes.size());
    // Mean time per iteration. The wake and the first search were measured before the loop and are
    // not part of it.
    state.counters["game_ms"] = game / static_cast<double>(state.iterations());
    state.counters["reference_ms"] = reference / static_cast<double>(state.iterations());
    // Below 1 means the game's search was the faster of the two, and 2 means it took twice as
    // long.
    state.counters["ratio"] = reference > 0.0 ? game / reference : 0.0;
}
BENCHMARK(BM_BreadthFirstOnAGeneratedRoadGraph)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PackAGeneratedRoadGraph(benchmark::State& state) {
    EngineOptions options;
    options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
    Engine engine(std::move(options));
    const GeneratedGraph graph;
    // Build takes references, so the plain pointers are wrapped once, outside the measured loop.
    const std::vector<Ref<GPSNode>> nodes(graph.nodes.begin(), graph.nodes.end());
    for (auto _ : state) {
        GPSGraphIndex index;
        index.Build(nodes);
        benchmark::DoNotOptimize(index);
    }
    state.counters["nodes"] = static_cast<double>(nodes.size());
    state.counters["links"] = static_cast<double>(LinkCount(nodes));
}
BENCHMARK(BM_PackAGeneratedRoadGraph)->Unit(benchmark::kMillisecond)->Iterations(10);

// The packing as the manager spreads it over the load's frames: the longest slice is the
// one a frame feels.
void BM_PackAGeneratedRoadGraphInSlices(benchmark::State& state) {
    EngineOptions options;
    options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
    Engine engine(std::move(options));
    const GeneratedGraph graph;
    const std::vector<Ref<GPSNode>> nodes(graph.nodes.begin(), graph.nodes.end());
    double longest = 0.0;
    size_t slices = 0;
    for (auto _ : state) {
        GPSGraphIndex index;
        slices = 0;
        // The clock starts before Begin, so the cost of setting up falls into the first slice.
        auto t0 = std::chrono::steady_clock::now();
        index.Begin(nodes);
        bool done = false;
        while (!done) {
            // Step returns true once the packing is complete, and the loop then ends with that
            // slice counted.
            done = index.Step(GPSManager::kNodesPackedPerFrame);
            const auto t1 = std::chrono::steady_clock::now();
            // The longest is kept over all iterations, while the slice count starts again with
            // each one and so describes the last.
            longest = std::max(longest, std::chrono::duration<double, std::milli>(t1 - t0).count());
            ++slices;
            // The next slice starts from the same reading that ended this one, so no time falls
            // between two slices.
            t0 = t1;
        }
        benchmark::DoNotOptimize(index);
    }
    state.counters["slices"] = static_cast<double>(slices);
    state.counters["longest_slice_ms"] = longest;
}
BENCHMARK(BM_PackAGeneratedRoadGraphInSlices)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RibbonForTheLongestTrip(benchmark::State& state) {
    PlayWorld world;
    if (!world.loaded()) return state.SkipWithError("no built Play scene");
    GPSRoute* route = FindObjectOfType<GPSRoute>(true);
    if (!route) return state.SkipWithError("no route ribbon in the scene");
    // Switched on here, so the ribbon is measured active however the scene left it.
    route->sceneObject().SetActive(true);
    // Destinations go by index from zero, so the last of n cities is n - 1.
    GPSManager::Instance->SetDestination(static_cast<int>(world.Cities().size()) - 1);
    const bool firstBuild = state.range(0) != 0;
    for (auto _ : state) {
        // Only this call is measured; the clearing and the frame below run while the timer is
        // paused.
        route->RequestPath();
        // The frame lets the last build's arrows go, as it does in the game.
        state.PauseTiming();
        // Clearing comes before the frame, so the old arrows can go during it and the next request
        // finds none standing.
        if (firstBuild) route->ClearRoute();
        world.Frame();
        state.ResumeTiming();
    }
    // Read after the last pass, to show how large a ribbon the time stands for.
    state.counters["waypoints"] = static_cast<double>(route->waypoints().size());
    state.counters["arrows"] = static_cast<double>(route->routeArrows().size());
}
// 0: a rebuild of the route shown; 1: a first build, with no arrows standing yet.
BENCHMARK(BM_RibbonForTheLongestTrip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ic
