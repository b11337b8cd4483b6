/*
 * Turns a material into a JSON document and back. Encode writes only the values set on the
 * material, so shader defaults are not frozen into the document, and Decode creates a material on
 * the named shader and replays the values through its setters. Both leave textures to the
 * callbacks, which translate between a texture and its resource name. Decode gives up at the first
 * entry it rejects and returns null, so a half-filled material never reaches the caller.
 */
#include "platform/render/MaterialFile.h"

#include <nlohmann/json.hpp>

#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace ic {
namespace {

using nlohmann::json;

// N is deduced from the braced list, so Floats({x, y}) gives an array of two.
template <size_t N>
json Floats(const float (&values)[N]) {
    json array = json::array();
    for (float v : values) array.push_back(v);
    return array;
}

// A number array of exactly N entries.
template <size_t N>
bool ReadFloats(const json& node, float (&out)[N]) {
    if (!node.is_array() || node.size() != N) return false;
    for (size_t i = 0; i < N; ++i) {
        // Entries before a bad one have already been written, so out is complete only when the
        // result is true.
        if (!node[i].is_number()) return false;
        out[i] = node[i].get<float>();
    }
    return true;
}

// Returns null so that each check in Decode can report and leave in one statement; error may be
// null.
std::shared_ptr<Material> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return nullptr;
}

// A section that is missing or not an object gives null and is skipped without an error. The
// pointer looks into document and is valid only as long as that is.
const json* Section(const json& document, const char* key) {
    auto it = document.find(key);
    return it != document.end() && it->is_object() ? &*it : nullptr;
}

}  // namespace

json MaterialFile::Encode(const Material& material, const TextureNamer& nameOf) {
    json doc = json::object();
    doc["name"] = material.name();
    doc["shader"] = std::string(material.shader().name());
    // A negative queue means unset; leaving it out lets the loaded material go on deriving its
    // queue.
    if (material.explicitRenderQueue() >= 0) doc["renderQueue"] = material.explicitRenderQueue();
    json colors = json::object();
    for (const auto& [name, c] : material.colors()) colors[name] = Floats({c.r, c.g, c.b, c.a});
    json floats = json::object();
    for (const auto& [name, v] : material.floats()) floats[name] = v;
    json vectors = json::object();
    for (const auto& [name, v] : material.vectors()) vectors[name] = Floats({v.x, v.y, v.z, v.w});
    json textures = json::object();
    for (const auto& [name, slot] : material.textures()) {
        json entry = json::object();
        // A slot may have an offset or scale but no texture; it is still written, with an empty
        // name that Decode does not try to load.
        entry["asset"] = slot.texture ? nameOf(slot.texture) : std::string();
        entry["offset"] = Floats({slot.offset.x, slot.offset.y});
        entry["scale"] = Floats({slot.scale.x, slot.scale.y});
        textures[name] = std::move(entry);
    }
    doc["colors"] = std::move(colors);
    doc["floats"] = std::move(floats);
    doc["vectors"] = std::move(vectors);
    doc["textures"] = std::move(textures);
    doc["keywords"] = json(material.keywords());
    return doc;
}

std::shared_ptr<Material> MaterialFile::Decode(const json& document, const TextureLoader& load, std::string* error) {
    if (!document.is_object()) return Fail(error, "a material is a JSON object");
    const std::string shaderName = document.value("shader", std::string("Lit"));
    // Checked before Create, which would quietly use the default shader for an unknown name.
    if (!Shader::Find(shaderName)) return Fail(error, "unknown shader \"" + shaderName + "\"");
    std::shared_ptr<Material> material = Material::Create(shaderName, document.value("name", std::string()));
    // A queue that is not an integer is ignored, and a negative one reads as unset.
    if (auto q = document.find("renderQueue"); q != document.end() && q->is_number_integer()) {
        material->SetRenderQueue(q->get<int>());
    }
    if (const json* colors = Section(document, "colors")) {
        for (const auto& [name, value] : colors->items()) {
            float c[4];
            if (!ReadFloats(value, c)) return Fail(error, "colour \"" + name + "\" is not four numbers");
            material->SetColor(name, Color(c[0], c[1], c[2], c[3]));
        }
    }
    if (const json* floats = Section(document, "floats")) {
        for (const auto& [name, value] : floats->items()) {
            if (!value.is_number()) return Fail(error, "float \"" + name + "\" is not a number");
            material->SetFloat(name, value.get<float>());
        }
    }
    if (const json* vectors = Section(document, "vectors")) {
        for (const auto& [name, value] : vectors->items()) {
            float v[4];
            if (!ReadFloats(value, v)) return Fail(error, "vector \"" + name + "\" is not four numbers");
            material->SetVector(name, glm::vec4(v[0], v[1], v[2], v[3]));
        }
    }
    if (const json* textures = Section(document, "textures")) {
        for (const auto& [name, value] : textures->items()) {
            if (!value.is_object()) return Fail(error, "texture \"" + name + "\" is not an object");
            const std::string asset = value.value("asset", std::string());
            // If load returns null, the slot simply has no texture and decoding goes on.
            if (!asset.empty()) material->SetTexture(name, load(asset));
            // These match the defaults of TextureSlot, so a missing offset or scale leaves the
            // texture unshifted and unscaled.
            float offset[2] = {0, 0};
            float scale[2] = {1, 1};
            if (value.contains("offset") && !ReadFloats(value["offset"], offset)) {
                return Fail(error, "texture \"" + name + "\" offset is not two numbers");
            }
            if (value.contains("scale") && !ReadFloats(value["scale"], scale)) {
                return Fail(error, "texture \"" + name + "\" scale is not two numbers");
            }
            // Setting these also creates the slot when no asset was named, so a slot without a
            // texture survives saving and loading.
            material->SetTextureOffset(name, {offset[0], offset[1]});
            material->SetTextureScale(name, {scale[0], scale[1]});
        }
    }
    if (auto keywords = document.find("keywords"); keywords != document.end()) {
        // Stricter than the sections above: keywords may be missing, but any other type than a
        // list is an error.
        if (!keywords->is_array()) return Fail(error, "keywords is not a list");
        for (const json& k : *keywords) {
            if (!k.is_string()) return Fail(error, "a keyword is not text");
            material->EnableKeyword(k.get<std::string>());
        }
    }
    return material;
}

}  // namespace ic
