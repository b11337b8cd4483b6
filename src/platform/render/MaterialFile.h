#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace ic {

class Material;
class Texture;

// The JSON ".mat" file of a material:
//   {"name": "Road", "shader": "Lit", "renderQueue": 2000,
//    "colors": {"_BaseColor": [1, 1, 1, 1]}, "floats": {"_Smoothness": 0.2},
//    "vectors": {...}, "keywords": ["_EMISSION"],
//    "textures": {"_BaseMap": {"asset": "Textures/Road", "offset": [0, 0], "scale": [1, 4]}}}
// Textures are named by their resource; the callers resolve and name them.
class MaterialFile {
public:
    static constexpr const char* kExtension = ".mat";
    using TextureLoader = std::function<std::shared_ptr<Texture>(const std::string& name)>;
    using TextureNamer = std::function<std::string(const std::shared_ptr<Texture>& texture)>;

    static nlohmann::json Encode(const Material& material, const TextureNamer& nameOf);
    // None when the document is not a material, with the reason in `error`.
    static std::shared_ptr<Material> Decode(const nlohmann::json& document, const TextureLoader& load,
                                            std::string* error = nullptr);
};

}  // namespace ic
