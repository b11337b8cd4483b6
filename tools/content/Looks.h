#pragma once

#include <memory>
#include <string>

namespace ic {
class Material;
class Mesh;
}  // namespace ic

namespace ic::author {

struct AuthoringContext;

// The materials and meshes that many things share, saved under Materials/ and
// Meshes/ before the templates and scenes that use them.
class Looks {
public:
    static bool Build(AuthoringContext& context);
    // One of them by resource name ("Materials/Ground"), once built.
    static std::shared_ptr<Material> GetMaterial(const std::string& name);
    static std::shared_ptr<Mesh> GetMesh(const std::string& name);
};

}  // namespace ic::author
