/*
 * Holds the driving scene's road nodes, crane places and chosen city, and finds the nearest node
 * and the way between two nodes. On waking it collects the nodes and packs them into graph_, a
 * slice a frame; a search that comes sooner packs the rest at once. An edit of the links only
 * empties graph_, and the next search packs it again from nodes.
 */
#include "navigation/GPSManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>

#include "navigation/GPSNode.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"

namespace ic {

IC_REGISTER_COMPONENT(GPSManager);

void GPSManager::Fields(FieldVisitor& f) {
    f("Player", Player);
    f("currentDestinationIndex", currentDestinationIndex);
    f("cranePoints", cranePoints);
    f("autoFindCraneByTag", autoFindCraneByTag);
}

void GPSManager::Awake() {
    TakeOverInstance();
    RefreshNodes();
    RefreshCranes();
    // Here, while the scene is still coming in, not at the drive's first search.
    PackGraph();
}

void GPSManager::Start() {
    if (!Player) Player = FindWithTag("Player");
}

void GPSManager::RefreshNodes() {
    nodes.clear();
    for (GPSNode* node : FindObjectsOfType<GPSNode>()) nodes.emplace_back(node);
    // The packed graph came from the old list; once it is emptied, the next PackSlice begins from
    // the new one.
    graph_.Clear();
}

void GPSManager::PackGraph() {
    // The first slice runs here and now; the routine takes over only when work is left and no
    // earlier one still runs.
    if (!PackSlice(kNodesPackedPerFrame) && !IsRunning(packer_)) packer_ = StartRoutine(PackSlices());
}

bool GPSManager::PackSlice(size_t count) {
    if (!graph_.packing() && !graph_.built()) graph_.Begin(nodes);
    return graph_.Step(count);
}

Routine GPSManager::PackSlices() {
    do {
        co_await NextFrame();
        // Only the manager in charge hears of edits, and only its graph is searched.
        if (Instance != this) co_return;
    } while (!PackSlice(kNodesPackedPerFrame));
}

void GPSManager::GraphChanged() {
    if (Instance) Instance->graph_.Clear();
}

void GPSManager::RefreshCranes() {
    if (!autoFindCraneByTag) return;
    cranePoints.clear();
    for (SceneObject* crane : FindObjectsWithTag("Crane")) cranePoints.emplace_back(&crane->transform());
}

Transform* GPSManager::GetDestination(int index) {
    if (index < 0) return nullptr;
    return static_cast<size_t>(index) < citySpawnPoints.size() ? citySpawnPoints[index].get() : nullptr;
}

void GPSManager::SetDestination(int index) {
    // A rejected index leaves the current destination as it was.
    Transform* destination = GetDestination(index);
    if (!destination) {
        Log::Warning("Destination index tidak valid: " + std::to_string(index));
        return;
    }
    currentDestinationIndex = index;
    Log::Info("GPSManager tujuan: " + std::to_string(index) + " | " + destination->name());
}

// Straight-line distance, height included; on a tie the earlier node wins, and with no live node
// the result is null.
GPSNode* GPSManager::GetNearestNode(const glm::vec3& pos) const {
    GPSNode* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<GPSNode>& node : nodes) {
        if (!node) continue;
        const float d = glm::distance(pos, node->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = node.get();
        }
    }
    return best;
}

std::optional<std::vector<GPSNode*>> GPSManager::FindPath(GPSNode* start, GPSNode* goal) {
    if (!start || !goal) return std::nullopt;
    if (Instance) {
        // Finishes the packing in one call, so that no search runs on half a graph.
        Instance->PackSlice(SIZE_MAX);
        GPSGraphIndex& graph = Instance->graph_;
        // The graph holds everything its nodes reach: a goal it lacks is out of reach.
        if (const int from = graph.SlotOf(start); from >= 0) return graph.FindPath(from, graph.SlotOf(goal));
    }
    return WalkNodes(start, goal);
}

std::optional<std::vector<GPSNode*>> GPSManager::WalkNodes(GPSNode* start, GPSNode* goal) {
    // The nodes in the order they were reached: the queue of the search (read from `next`)
    // and the list of marks to clear afterwards.
    std::vector<GPSNode*> seen;
    seen.reserve(256);
    // Marked when reached, not when taken from the queue: a node with two edges into it is queued
    // once and keeps the parent nearest the start. With A to B to D and A to C to E to D, D keeps
    // B and the path is A, B, D.
    auto reach = [&seen](GPSNode* node, GPSNode* parent) {
        node->searchSeen_ = true;
        node->searchParent_ = parent;
        seen.push_back(node);
    };
    reach(start, nullptr);
    bool found = false;
    // An index, because reach appends to seen and may move its storage.
    for (size_t next = 0; next < seen.size(); ++next) {
        GPSNode* current = seen[next];
        if (current == goal) {
            found = true;
            break;
        }
        for (const GPSNode::Connection& edge : current->connections) {
            GPSNode* target = edge.targetNode.get();
            if (target && !target->searchSeen_) reach(target, current);
        }
    }
    std::optional<std::vector<GPSNode*>> path;
    if (found) {
        path.emplace();
        // The start has no parent, which ends the walk back; a start equal to the goal gives a
        // path of one node.
        for (GPSNode* at = goal; at; at = at->searchParent_) path->push_back(at);
        std::reverse(path->begin(), path->end());
    }
    // A mark left behind would hide its node from the next walk, so this runs whether or not the
    // goal was found.
    for (GPSNode* node : seen) {
        node->searchSeen_ = false;
        node->searchParent_ = nullptr;
    }
    return path;
}

Transform* GPSManager::GetNearestCrane(const SceneObject* player) const {
    if (!player) return nullptr;
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Transform>& crane : cranePoints) {
        if (!crane) continue;
        const float d = glm::distance(player->transform().position(), crane->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = crane.get();
        }
    }
    return best;
}

}  // namespace ic
