#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "navigation/GPSGraphIndex.h"
#include "platform/core/Component.h"
#include "platform/core/Singleton.h"

namespace ic {

class GPSNode;

// The driving scene's GPS: the scene's nodes, the current destination city,
// nearest-node lookup and breadth-first path finding over the road graph.
class GPSManager : public Component, public Singleton<GPSManager> {
    IC_COMPONENT(GPSManager)
public:
    // The cities' places, in the order of the route selection's city list: handed
    // over by the gameplay controller, which owns them.
    std::vector<Ref<Transform>> citySpawnPoints;
    Ref<SceneObject> Player;
    int currentDestinationIndex = 0;
    std::vector<Ref<Transform>> cranePoints;
    bool autoFindCraneByTag = true;
    std::vector<Ref<GPSNode>> nodes;
    // A slice this size costs a few milliseconds even on two busy cores; the drive's
    // scene packs in one.
    static constexpr size_t kNodesPackedPerFrame = 8192;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;

    Transform* GetDestination(int index);
    Transform* GetCurrentDestination() { return GetDestination(currentDestinationIndex); }
    void SetDestination(int index);
    GPSNode* GetNearestNode(const glm::vec3& pos) const;
    // The fewest-node path from start to goal along the directed edges; none when unreachable.
    static std::optional<std::vector<GPSNode*>> FindPath(GPSNode* start, GPSNode* goal);
    // Links were edited or a node went: the search packs the graph again on its next use.
    static void GraphChanged();
    const GPSGraphIndex& graph() const { return graph_; }
    void RefreshNodes();
    void RefreshCranes();
    Transform* GetNearestCrane(const SceneObject* player) const;

private:
    // The search over the nodes themselves, for nodes the manager's graph does not hold.
    static std::optional<std::vector<GPSNode*>> WalkNodes(GPSNode* start, GPSNode* goal);
    // Packs the graph for the search a slice a frame from waking on, so that a large one is
    // ready without a long frame; a search before it is done packs the rest at once.
    void PackGraph();
    bool PackSlice(size_t count);
    Routine PackSlices();

    GPSGraphIndex graph_;
    RoutineHandle packer_;
};

}  // namespace ic
