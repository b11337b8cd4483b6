// Physics step cost of cars on wheel colliders over a 100k-triangle road,
// against bare Bullet raycast vehicles on the same road in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/vec3.hpp>

#include "BenchEngine.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/MemoryPrefsStore.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRecipe.h"

namespace ic {
namespace {

constexpr int kRoadCells = 224;  // 224 * 224 * 2 = 100,352 triangles
constexpr float kCellSize = 4;
constexpr float kCarSpacing = 20;
// Serves as the frame length for the engine's cars and as the step for bare Bullet, so one
// iteration of either vehicle benchmark simulates the same 0.02 s.
constexpr float kStep = 0.02f;

// A gently rolling square of road centred on the origin.
struct RoadMesh {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;

    // Makes 225 x 225 shared vertices, with x and z running from -448 to 448. The height stays
    // within 0.3 of zero.
    RoadMesh() {
        const float half = kRoadCells * kCellSize / 2;
        for (int z = 0; z <= kRoadCells; ++z) {
            for (int x = 0; x <= kRoadCells; ++x) {
                const float px = static_cast<float>(x) * kCellSize - half;
                const float pz = static_cast<float>(z) * kCellSize - half;
                vertices.emplace_back(px, 0.3f * std::sin(px * 0.05f) * std::cos(pz * 0.04f), pz);
            }
        }
        for (int z = 0; z < kRoadCells; ++z) {
            for (int x = 0; x < kRoadCells; ++x) {
                // Corners a and b are neighbours in x, and c and d are the same pair one row
                // further in z. The first cell has 0, 1, 225 and 226 and gives triangles 0, 225, 1
                // and 1, 225, 226, both counter-clockwise seen from above.
                const int a = z * (kRoadCells + 1) + x, b = a + 1, c = a + kRoadCells + 1, d = c + 1;
                indices.insert(indices.end(), {a, c, b, b, c, d});
            }
        }
    }
};

// Built on the first call and then shared, so the engine's cars and the bare Bullet ones drive
// over the same triangles.
const RoadMesh& Road() {
    static const RoadMesh road;
    return road;
}

// Where car i of n stands: a square block around the origin.
glm::vec3 Slot(int i, int n) {
    // The side is the smallest square that holds n. For 50 cars it is 8 and start is -70, so car 9
    // stands in column 1, row 1, at x -50 and z -50.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    const float start = -(static_cast<float>(side) - 1) * kCarSpacing / 2;
    return {start + static_cast<float>(i % side) * kCarSpacing, 0.5f, start + static_cast<float>(i / side) * kCarSpacing};
}

MeshCollider* MakeRoad() {
    auto* road = SceneObject::Create("Road")->AddComponent<MeshCollider>();
    road->SetMesh(Road().vertices, Road().indices);
    return road;
}

void BM_RoadMeshBuild(benchmark::State& state) {
    BenchEngine bench(double{kStep});
    // Generates the shared mesh ahead of the loop, so the first iteration does not pay for it.
    Road();
    for (auto _ : state) {
        MeshCollider* road = MakeRoad();
        // The first query makes the world take the new collider in.
        benchmark::DoNotOptimize(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
        state.PauseTiming();
        // Each round's road is deactivated, untimed, before the next is made, so active roads do
        // not add up in the same place.
        road->sceneObject().SetActive(false);
        state.ResumeTiming();
    }
    state.counters["triangles"] = static_cast<double>(Road().indices.size() / 3);
}
BENCHMARK(BM_RoadMeshBuild)->Unit(benchmark::kMillisecond);

// Our cars: each frame is one fixed step with every car's FixedUpdate, its four
// wheels, Bullet's step and the wheel models placed.
void BM_VehiclePhysicsStep(benchmark::State& state) {
    BenchEngine bench(double{kStep});
    MakeRoad();
    const int n = static_cast<int>(state.range(0));
    std::vector<VehicleController*> cars;
    for (int i = 0; i < n; ++i) {
        SceneObject* car = BuildVehicle(VehicleRecipe{});
        car->transform().SetPosition(Slot(i, n));
        cars.push_back(car->GetComponent<VehicleController>());
    }
    // Throttle is full up to 15 km/h, falls to 0.5 at 17.5 and reaches zero at 20. The inputs are
    // set before Frame, so the step that follows can use them.
    auto drive = [&] {
        // Round and round at about 20 km/h, each car in its own circle.
        for (VehicleController* car : cars) car->SetInput({0.4f, std::clamp((20 - car->speedKmh()) * 0.2f, 0.0f, 1.0f), 0, 0});
        bench.engine().Frame();
    };
    // A hundred steps are two simulated seconds, in which the cars settle and gather speed before
    // timing starts.
    for (int i = 0; i < 100; ++i) drive();
    for (auto _ : state) drive();
    float kmh = 0;
    for (VehicleController* car : cars) kmh += std::abs(car->speedKmh());
    state.counters["kmh"] = kmh / static_cast<float>(n);
    state.counters["vehicles"] = n;
    // The two flags together report time divided by iterations and by n, the cost of one car for
    // one step: 200 cars at 4 ms a step give 20 microseconds.
    state.counters["per_vehicle"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VehiclePhysicsStep)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same road and cars in bare Bullet with its own raycast vehicle.
class BareBulletWorld {
public:
    explicit BareBulletWorld(int cars)
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        const RoadMesh& road = Road();
        vertices_.reserve(road.vertices.size() * 3);
        for (const glm::vec3& v : road.vertices) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
        indices_ = road.indices;
        // Bullet keeps pointers into both vectors instead of copying them, so they are filled
        // before this and must not be resized while the shape is in use.
        mesh_ = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(indices_.size() / 3), indices_.data(),
                                                             static_cast<int>(3 * sizeof(int)),
                                                             static_cast<int>(road.vertices.size()), vertices_.data(),
                                                             static_cast<int>(3 * sizeof(float)));
        // The flags ask for a quantized bounding tree and for building it here, so no timed step
        // carries that cost.
        roadShape_ = std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true, true);
        // Mass 0 is how Bullet marks a body as static.
        roadBody_ = std::make_unique<btRigidBody>(0, nullptr, roadShape_.get());
        world_.addRigidBody(roadBody_.get());
        raycaster_ = std::make_unique<btDefaultVehicleRaycaster>(&world_);
        const VehicleRecipe recipe;
        chassisBox_ = std::make_unique<btBoxShape>(
            btVector3(recipe.bodySize.x / 2, recipe.bodySize.y / 2, recipe.bodySize.z / 2));
        // Bullet takes a body's origin as its centre of mass. The compound exists to hold the box
        // off-centre from that origin.
        chassis_ = std::make_unique<btCompoundShape>(false);
        // The height of the box's centre above the centre of mass, both measured from the ground:
        // clearance 0.2, height 1 and a centre of mass at 0.5 would give 0.2.
        const float lift = recipe.groundClearance + recipe.bodySize.y / 2 - recipe.centerOfMassHeight;
        chassis_->addChildShape(btTransform(btQuaternion(0, 0, 0, 1), btVector3(0, lift, 0)), chassisBox_.get());
        btVector3 inertia(0, 0, 0);
        chassisBox_->calculateLocalInertia(recipe.mass, inertia);
        // The tuning of Bullet's own vehicle demo: the car rides on its springs, clear of the road.
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 20;
        tuning.m_suspensionCompression = 4.4f;
        tuning.m_suspensionDamping = 2.3f;
        tuning.m_frictionSlip = 1000;
        for (int i = 0; i < cars; ++i) {
            const glm::vec3 at = Slot(i, cars);
            auto body = std::make_unique<btRigidBody>(recipe.mass, nullptr, chassis_.get(), inertia);
            // The body's origin is the centre of mass, so it is placed that much above the slot.
            body->setWorldTransform(
                btTransform(btQuaternion(0, 0, 0, 1), btVector3(at.x, at.y + recipe.centerOfMassHeight, at.z)));
            // Bullet would otherwise put slow bodies to sleep, and sleeping cars would make a step
            // look cheaper.
            body->setActivationState(DISABLE_DEACTIVATION);
            world_.addRigidBody(body.get());
            auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), raycaster_.get());
            // Names the axes by index: x is right, y is up and z is forward.
            vehicle->setCoordinateSystem(0, 1, 2);
            for (int w = 0; w < 4; ++w) {
                const bool front = w < 2;
                // Wheels 0 and 1 are at the front, 2 and 3 at the back, with odd ones at positive
                // x; Step relies on this order. The mount is a wheel radius plus the suspension
                // length above the car's ground level, so a wheel at rest length just reaches it.
                const btVector3 where((w % 2 ? 1 : -1) * recipe.track / 2,
                                      recipe.wheelRadius + recipe.suspensionDistance - recipe.centerOfMassHeight,
                                      (front ? 1 : -1) * recipe.wheelbase / 2);
                vehicle->addWheel(where, btVector3(0, -1, 0), btVector3(-1, 0, 0), recipe.suspensionDistance,
                                  recipe.wheelRadius, tuning, front);
            }
            // Shortens the lever with which sideways tyre forces roll the body, so that cornering
            // cars are less apt to tip over.
            for (int w = 0; w < 4; ++w) vehicle->getWheelInfo(w).m_rollInfluence = 0.1f;
            world_.addAction(vehicle.get());
            // The world and the vehicle hold raw pointers to the body; moving the unique_ptr
            // leaves the body where it is, so they stay valid.
            bodies_.push_back(std::move(body));
            vehicles_.push_back(std::move(vehicle));
        }
    }
    // Members are destroyed in reverse order, so the vehicles, bodies and shapes go before world_.
    // Taking them out first leaves the world no pointers to freed objects.
    ~BareBulletWorld() {
        for (auto& v : vehicles_) world_.removeAction(v.get());
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        world_.removeRigidBody(roadBody_.get());
    }
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;

    void Step() {
        for (auto& v : vehicles_) {
            const float kmh = v->getCurrentSpeedKmHour();
            // The same throttle curve as for the engine's cars, scaled to a force for each rear
            // wheel: 4000 up to 15 km/h, 2000 at 17.5 and none from 20.
            const float force = std::clamp((20 - kmh) * 0.2f, 0.0f, 1.0f) * 4000;
            v->applyEngineForce(force, 2);
            v->applyEngineForce(force, 3);
            v->setSteeringValue(0.25f, 0);
            v->setSteeringValue(0.25f, 1);
        }
        // With zero substeps Bullet advances by exactly kStep in one step, instead of cutting the
        // time into its own fixed slices.
        world_.stepSimulation(kStep, 0);
    }
    float MeanKmh() const {
        float sum = 0;
        for (const auto& v : vehicles_) sum += std::abs(v->getCurrentSpeedKmHour());
        // The lower bound of 1 makes an empty world report 0 instead of dividing by zero.
        return sum / static_cast<float>(std::max<size_t>(vehicles_.size(), 1));
    }

private:
    // The order of these first five matters: world_ is built from the other four, so they are
    // declared before it and outlive it.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> mesh_;
    std::unique_ptr<btBvhTriangleMeshShape> roadShape_;
    std::unique_ptr<btRigidBody> roadBody_;
    std::unique_ptr<btDefaultVehicleRaycaster> raycaster_;
    std::unique_ptr<btBoxShape> chassisBox_;
    std::unique_ptr<btCompoundShape> chassis_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles_;
};

void BM_BareBulletRaycastVehicleStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BareBulletWorld world(n);
    // The same warm-up as for the engine's cars, so both are timed after two simulated seconds.
    for (int i = 0; i < 100; ++i) world.Step();
    for (auto _ : state) world.Step();
    state.counters["kmh"] = world.MeanKmh();
    state.counters["vehicles"] = n;
    state.counters["per_vehicle"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareBulletRaycastVehicleStep)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ic
