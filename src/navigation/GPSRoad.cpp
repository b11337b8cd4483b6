/*
 * Builds a flat road mesh over the GPS graph and hands it to this object's mesh filter. The build
 * mode picks one of two ways. Quads give each link a rectangle of its own; the network mode
 * collects the links in a graph, cuts that into chains and turns each chain into a strip, smoothed
 * if asked. With an empty graph or no chains, the network mode falls back to quads. Both ways use
 * EdgeKey to know an edge from either end, and both finish in ReplaceMesh.
 */
#include "navigation/GPSRoad.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include <glm/geometric.hpp>

#include "navigation/GPSManager.h"
#include "navigation/GPSNode.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Maths.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace ic {

IC_REGISTER_COMPONENT(GPSRoad);

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

using EdgeSet = std::unordered_set<std::string>;

bool Used(const EdgeSet& used, const GPSNode* a, const GPSNode* b) { return used.contains(GPSRoad::EdgeKey(a, b)); }
void MarkUsed(EdgeSet& used, const GPSNode* a, const GPSNode* b) { used.insert(GPSRoad::EdgeKey(a, b)); }
}  // namespace

void GPSRoad::Fields(FieldVisitor& f) {
    f("roadWidth", roadWidth);
    f("yOffset", yOffset);
    f("roadMaterial", roadMaterial);
    f("buildMode", buildMode);
    f("useSmoothing", useSmoothing);
    f("smoothSubdivisions", smoothSubdivisions);
}

void GPSRoad::Start() {
    // Has to come first: it fills meshRenderer, which the next line uses.
    Holder();
    if (roadMaterial) meshRenderer->SetSharedMaterial(roadMaterial.shared());
    StartRoutine(GenerateNextFrame());
}

Routine GPSRoad::GenerateNextFrame() {
    // GenerateRoad reads the node list that GPSManager fills in its Awake; waiting a frame keeps
    // the result from depending on the order in which objects start.
    co_await NextFrame();
    GenerateRoad();
}

MeshFilter& GPSRoad::Holder() {
    // The two components are checked separately, so an object that has one of them gets only the
    // other. Once found they are kept, and later calls just test the references.
    if (!meshFilter) {
        meshFilter = GetComponent<MeshFilter>();
        if (!meshFilter) meshFilter = sceneObject().AddComponent<MeshFilter>();
    }
    if (!meshRenderer) {
        meshRenderer = GetComponent<MeshRenderer>();
        if (!meshRenderer) meshRenderer = sceneObject().AddComponent<MeshRenderer>();
    }
    return *meshFilter;
}

void GPSRoad::GenerateRoad() {
    const GPSManager* manager = GPSManager::Instance;
    // A single node has nothing to be joined to. Returning here leaves the mesh already on the
    // filter in place.
    if (!manager || manager->nodes.size() < 2) {
        Log::Warning("❌ GPSRoad: GPSManager belum punya node cukup untuk generate road!");
        return;
    }
    switch (buildMode) {
        case BuildMode::SmoothNetwork: GenerateSmoothNetworkMesh(); break;
        case BuildMode::PerConnectionQuads: GeneratePerConnectionMesh(); break;
    }
}

void GPSRoad::GeneratePerConnectionMesh() {
    std::vector<glm::vec3> verts;
    std::vector<uint32_t> tris;
    std::vector<glm::vec2> uvs;
    uint32_t index = 0;
    // A two-way link is stored on both of its nodes: one quad for it is enough.
    EdgeSet emitted;
    if (const GPSManager* manager = GPSManager::Instance) {
        for (const Ref<GPSNode>& node : manager->nodes) {
            if (!node) continue;
            for (const GPSNode::Connection& link : node->connections) {
                const GPSNode* target = link.targetNode.get();
                // The second half of insert's result is false for a key already present. Whichever
                // end is listed first therefore sets the quad's direction, and the other end's
                // entry is skipped.
                if (!target || !emitted.insert(EdgeKey(node.get(), target)).second) continue;
                AddQuad(node->position() + kUp * yOffset, target->position() + kUp * yOffset, verts, tris, uvs, index);
            }
        }
    }
    if (verts.empty()) {
        Log::Error("❌ GPSRoad: Tidak ada mesh road yang tergenerate (PerConnection)!");
        return;
    }
    ReplaceMesh("GPSRoad_PerConnection", std::move(verts), std::move(tris), std::move(uvs));
}

void GPSRoad::AddQuad(const glm::vec3& a, const glm::vec3& b, std::vector<glm::vec3>& verts,
                      std::vector<uint32_t>& tris, std::vector<glm::vec2>& uvs, uint32_t& index) const {
    // For a link along +z, up cross dir is +x, so a width of 7 puts the corners at x -3.5 and
    // +3.5. On a 45 degree slope the cross product is only about 0.71 long, and the quad is about
    // 4.95 wide.
    const glm::vec3 dir = maths::Normalized(b - a);
    // Not normalised again: a sloping quad comes out narrower than the road.
    const glm::vec3 right = glm::cross(kUp, dir) * (roadWidth / 2.0f);
    verts.insert(verts.end(), {a - right, a + right, b - right, b + right});
    // The corners are numbered a-left, a-right, b-left, b-right. Both triangles run in the same
    // turning sense, with their edge cross products pointing up.
    tris.insert(tris.end(), {index, index + 2, index + 1, index + 2, index + 3, index + 1});
    // The second coordinate runs from 0 to 1 over the whole link, so a texture stretches with the
    // link's length; the strips use distance instead.
    uvs.insert(uvs.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
    // Has to stay equal to the number of vertices so far, as the next quad's triangles count from
    // it.
    index += 4;
}

void GPSRoad::GenerateSmoothNetworkMesh() {
    const GPSRoadGraph graph = BuildGraphFromConnections();
    if (graph.empty()) {
        Log::Warning("GPSRoad: Graph kosong, fallback ke PerConnectionQuads.");
        GeneratePerConnectionMesh();
        return;
    }
    const std::vector<std::vector<glm::vec3>> paths = BuildAllPaths(graph);
    if (paths.empty()) {
        Log::Warning("GPSRoad: Tidak ada path yang bisa dibentuk, fallback ke PerConnectionQuads.");
        GeneratePerConnectionMesh();
        return;
    }
    BuildMeshFromPaths(paths);
}

GPSRoadGraph GPSRoad::BuildGraphFromConnections() const {
    GPSRoadGraph graph;
    const GPSManager* manager = GPSManager::Instance;
    if (!manager) return graph;
    for (const Ref<GPSNode>& node : manager->nodes) {
        if (!node) continue;
        graph.Add(node.get());
        for (const GPSNode::Connection& link : node->connections) {
            // Called for each stored link, so a two-way road is passed in from both of its ends.
            if (GPSNode* target = link.targetNode.get()) graph.Link(node.get(), target);
        }
    }
    return graph;
}

std::vector<std::vector<glm::vec3>> GPSRoad::BuildAllPaths(const GPSRoadGraph& graph) const {
    std::vector<std::vector<glm::vec3>> paths;
    EdgeSet used;

    // Open chains, from every dead end and junction to the next one.
    for (const GPSRoadGraph::NodeData& start : graph.records()) {
        // A node of degree 2 lies inside a chain; any other linked node ends one. Take A-B-J,
        // where J also links to C and D: starting at A gives A,B,J, and starting at J gives J,C
        // and J,D, while the way back to B is already used.
        if (start.degree() == 0 || start.degree() == 2) continue;
        GPSNode* s = start.node;
        for (GPSNode* nb : start.neighbors) {
            if (Used(used, s, nb)) continue;
            std::vector<GPSNode*> chain{s};
            GPSNode* prev = s;
            GPSNode* cur = nb;
            while (true) {
                chain.push_back(cur);
                // Marked at each step, so the node at the far end does not lay the same chain
                // again in reverse.
                MarkUsed(used, prev, cur);
                // Dereferenced directly, so each neighbour in the graph needs a record of its own.
                const GPSRoadGraph::NodeData& record = *graph.Find(cur);
                GPSNode* next = nullptr;
                for (GPSNode* n : record.neighbors) {
                    if (n != prev && !Used(used, cur, n)) {
                        next = n;
                        break;
                    }
                }
                const size_t degree = record.degree();
                prev = cur;
                cur = next;
                // Tested after the node has joined the chain, so strips meeting at a junction all
                // reach its centre. A loop that returns to the junction it left ends there too,
                // since that node's degree is not 2.
                if (degree != 2 || !next) break;
            }
            EmitChain(chain, paths);
        }
    }

    // What is left are closed rings of degree-2 nodes.
    for (const GPSRoadGraph::NodeData& start : graph.records()) {
        // This pass has to come second: run first, it would start in the middle of open chains and
        // cut them there.
        if (start.degree() != 2) continue;
        GPSNode* s = start.node;
        for (GPSNode* nb : start.neighbors) {
            if (Used(used, s, nb)) continue;
            std::vector<GPSNode*> chain{s};
            GPSNode* prev = s;
            GPSNode* cur = nb;
            while (true) {
                chain.push_back(cur);
                MarkUsed(used, prev, cur);
                const std::vector<GPSNode*>& around = graph.Find(cur)->neighbors;
                if (around.size() != 2) break;
                // With two neighbours there is just one way on, the one not come from.
                auto nextIt = std::find_if(around.begin(), around.end(), [prev](GPSNode* n) { return n != prev; });
                if (nextIt == around.end()) break;
                GPSNode* next = *nextIt;
                // The start is added again to close the band: a ring of A, B and C gives A,B,C,A.
                if (next == s) {
                    chain.push_back(s);
                    // Marked, or the ring comes round a second time from s's other side.
                    MarkUsed(used, cur, s);
                    break;
                }
                prev = cur;
                cur = next;
            }
            EmitChain(chain, paths);
        }
    }
    return paths;
}

void GPSRoad::EmitChain(const std::vector<GPSNode*>& chain, std::vector<std::vector<glm::vec3>>& paths) const {
    if (chain.size() < 2) return;
    std::vector<glm::vec3> points;
    points.reserve(chain.size());
    // The lift is applied here, before smoothing, so BuildMeshFromPaths adds none.
    for (const GPSNode* node : chain) points.push_back(node->position() + kUp * yOffset);
    paths.push_back(std::move(points));
}

std::vector<glm::vec3> GPSRoad::BuildSmoothedPoints(const std::vector<glm::vec3>& points, int subdivisions) {
    const size_t n = points.size();
    if (n < 2 || subdivisions < 1) return points;
    std::vector<glm::vec3> out;
    // One first point plus the subdivisions of each segment: 3 points with 6 subdivisions give 1 +
    // 6 * 2 = 13.
    out.reserve(1 + static_cast<size_t>(subdivisions) * (n - 1));
    for (size_t k = 0; k + 1 < n; ++k) {
        // The curve needs a point on either side of the segment; at the two ends of the chain the
        // end point itself stands in for the missing one.
        const glm::vec3& p0 = points[k == 0 ? 0 : k - 1];
        const glm::vec3& p1 = points[k];
        const glm::vec3& p2 = points[k + 1];
        const glm::vec3& p3 = points[std::min(k + 2, n - 1)];
        // Later segments skip step 0, which is the same point as the last step of the segment
        // before. Kept, it would add a row of zero length.
        for (int i = k == 0 ? 0 : 1; i <= subdivisions; ++i) {
            out.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(subdivisions)));
        }
    }
    return out;
}

glm::vec3 GPSRoad::CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                              float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 this comes to p1 and at t = 1 to p2, so the smoothed road still passes through each
    // node and bends only in between. For evenly spaced values 0, 1, 2, 3, t = 0.5 gives 1.5.
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

std::string GPSRoad::EdgeKey(const GPSNode* a, const GPSNode* b) {
    if (!a || !b) return "";
    // An object's address is its identity for as long as it lives, which covers one build.
    auto ida = reinterpret_cast<uintptr_t>(a);
    auto idb = reinterpret_cast<uintptr_t>(b);
    // Smaller address first: 200 with 100 and 100 with 200 both give "100_200". The underscore
    // keeps pairs such as 1, 23 and 12, 3 apart.
    if (idb < ida) std::swap(ida, idb);
    return std::to_string(ida) + "_" + std::to_string(idb);
}

void GPSRoad::BuildMeshFromPaths(const std::vector<std::vector<glm::vec3>>& paths) {
    std::vector<glm::vec3> verts;
    std::vector<uint32_t> tris;
    std::vector<glm::vec2> uvs;
    const float half = roadWidth / 2.0f;
    for (const std::vector<glm::vec3>& path : paths) {
        if (path.size() < 2) continue;
        // A two-point chain is never smoothed.
        const std::vector<glm::vec3> p = useSmoothing && path.size() > 2 && smoothSubdivisions >= 1
                                             ? BuildSmoothedPoints(path, smoothSubdivisions)
                                             : path;
        const size_t n = p.size();
        // The strips share one vertex list, so each strip's indices count from where its own
        // vertices begin.
        const auto base = static_cast<uint32_t>(verts.size());
        float dist = 0.0f;
        for (size_t i = 0; i < n; ++i) {
            glm::vec3 tangent;
            if (i == 0) {
                tangent = p[1] - p[0];
            } else if (i == n - 1) {
                tangent = p[n - 1] - p[n - 2];
            } else {
                // An inner point takes its direction from both neighbours, and its two vertices
                // serve the segments before and after it, so a bend leaves no gap.
                tangent = (p[i + 1] - p[i - 1]) * 0.5f;
            }
            // The squared length is compared, so this catches tangents shorter than 0.01, as
            // between coinciding points. They have no usable direction, and +z stands in.
            if (glm::dot(tangent, tangent) < 0.0001f) tangent = {0.0f, 0.0f, 1.0f};
            tangent = maths::Normalized(tangent);
            // Normalised, unlike the quads: the band keeps its full width on slopes.
            const glm::vec3 side = maths::Normalized(glm::cross(kUp, tangent));
            // Measured along the points actually drawn, smoothed or not, and from 0 for each
            // chain. A straight strip 10 long ends at 10, so texture density does not depend on
            // node spacing.
            if (i > 0) dist += glm::distance(p[i], p[i - 1]);
            verts.push_back(p[i] - side * half);
            verts.push_back(p[i] + side * half);
            uvs.emplace_back(0.0f, dist);
            uvs.emplace_back(1.0f, dist);
            if (i > 0) {
                // Each point adds a left and a right vertex. With base 0 and i = 1, l is 2 and r
                // is 3, giving the triangles 0,2,1 and 2,3,1, the same order as in AddQuad.
                const uint32_t l = base + 2 * static_cast<uint32_t>(i);
                const uint32_t r = l + 1;
                tris.insert(tris.end(), {l - 2, l, r - 2, l, r, r - 2});
            }
        }
    }
    if (verts.empty()) {
        Log::Error("❌ GPSRoad: Tidak ada vertex yang tergenerate (SmoothNetwork)!");
        return;
    }
    ReplaceMesh("GPSRoad_SmoothNetwork", std::move(verts), std::move(tris), std::move(uvs));
}

void GPSRoad::ReplaceMesh(const char* meshName, std::vector<glm::vec3> verts, std::vector<uint32_t> tris,
                          std::vector<glm::vec2> uvs) {
    // Indices are 32-bit all the way; the mesh picks the wide format itself once
    // a large network passes 65,535 vertices.
    std::shared_ptr<Mesh> mesh = Mesh::Create(meshName);
    mesh->SetVertices(std::move(verts));
    mesh->SetTriangles(std::move(tris), 0);
    mesh->SetUV(std::move(uvs));
    // Normals and bounds are derived from the vertices and triangles, so they are worked out after
    // those are set and before the filter gets the mesh.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    // Goes through Holder rather than the field, so a rebuild works even when Start has not run on
    // this object.
    Holder().SetMesh(std::move(mesh));
}

}  // namespace ic
