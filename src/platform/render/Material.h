#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"

namespace ic {

class Shader;
class Texture;

// A shader and the values it draws with: named colours, floats, vectors and
// textures (each texture with an offset and scale), and keywords such as
// "_EMISSION". Shared between renderers through shared_ptr; a renderer's
// `materials()` gives it instances of its own.
class Material {
public:
    // An unknown shader draws as "Lit".
    static std::shared_ptr<Material> Create(std::string_view shaderName = "Lit", std::string name = "");
    // Same shader, values and keywords; named "<name> (Instance)".
    std::shared_ptr<Material> CloneInstance() const;
    // Same shader, values and keywords and the same name.
    std::shared_ptr<Material> Clone() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The resource this material was loaded from or saved as; empty for one made at run time.
    const std::string& assetName() const { return assetName_; }
    void SetAssetName(std::string name) { assetName_ = std::move(name); }

    const Shader& shader() const { return *shader_; }
    void SetShader(const Shader& shader);

    // Whether the shader reads the property (of any type).
    bool HasProperty(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    bool HasVector(std::string_view name) const;
    bool HasTexture(std::string_view name) const;

    // A value not set gives the shader's default (zero when the shader lacks it).
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    glm::vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const glm::vec4& value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    glm::vec2 GetTextureOffset(std::string_view name) const;
    glm::vec2 GetTextureScale(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const glm::vec2& offset);
    void SetTextureScale(std::string_view name, const glm::vec2& scale);

    // The shader's main colour and texture ("_BaseColor"/"_BaseMap" on the lit shader).
    Color color() const;
    void SetColor(const Color& value);
    std::shared_ptr<Texture> mainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

    // The shader's queue unless set; "_Surface" 1 makes a lit or unlit material transparent.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool isTransparent() const;

    // The values set on this material (not the shader's defaults), for saving.
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, glm::vec4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, TextureSlot, std::less<>>& textures() const { return textures_; }
    int explicitRenderQueue() const { return renderQueue_; }

private:
    Material() = default;
    const TextureSlot* FindSlot(std::string_view name) const;
    TextureSlot& Slot(std::string_view name);

    std::string name_;
    std::string assetName_;
    const Shader* shader_ = nullptr;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::set<std::string, std::less<>> keywords_;
    int renderQueue_ = -1;
};

}  // namespace ic
