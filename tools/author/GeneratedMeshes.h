#pragma once

#include <string>

#include <vector>

namespace ic {
class MeshFilter;
class Scene;
}  // namespace ic

namespace ic::author {

class AssetTree;

// Meshes the builders made while a scene was authored have no resource yet:
// each is saved as "<prefix>/<object path>" so the scene can refer to it.
// False when one could not be written.
// Every mesh holder of the scene, inactive ones included.
std::vector<MeshFilter*> MeshFiltersOf(const Scene& scene);

bool SaveGeneratedMeshes(AssetTree& assets, const Scene& scene, const std::string& prefix);

}  // namespace ic::author
