/*
 * Keeps a material's own values on top of its shader's defaults. Setters store by name without
 * asking the shader, and the colour, float and vector getters look there first and then fall back
 * to the shader's default. The main colour and texture calls take their property name from the
 * shader, and the render queue is worked out on each request. shader_ is a plain pointer that
 * Create fills in every case, so the shader has to outlive the material.
 */
#include "platform/render/Material.h"

#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace ic {
namespace {

// Name and type must both match, so a property declared as a float answers no to HasColor.
bool Declares(const Shader& shader, std::string_view name, ShaderPropertyType type) {
    const ShaderProperty* p = shader.FindProperty(name);
    return p && p->type == type;
}

// The type is not checked here: a default is held as a vector, and GetFloat takes its x.
glm::vec4 DefaultOf(const Shader& shader, std::string_view name) {
    const ShaderProperty* p = shader.FindProperty(name);
    return p ? p->defaultValue : glm::vec4(0.0f);
}

}  // namespace

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<Material> material(new Material());
    const Shader* shader = Shader::Find(shaderName);
    material->shader_ = shader ? shader : &Shader::Default();
    material->name_ = std::move(name);
    return material;
}

// The value maps are copied, but the textures in them are shared through their pointers. The asset
// name is cleared because the copy was made at run time, not loaded.
std::shared_ptr<Material> Material::Clone() const {
    std::shared_ptr<Material> copy(new Material(*this));
    copy->assetName_.clear();
    return copy;
}

std::shared_ptr<Material> Material::CloneInstance() const {
    std::shared_ptr<Material> copy = Clone();
    copy->name_ += " (Instance)";
    return copy;
}

// Values already set stay, including those the new shader does not declare, and count again under
// a shader that reads them.
void Material::SetShader(const Shader& shader) { shader_ = &shader; }

bool Material::HasProperty(std::string_view name) const { return shader_->FindProperty(name) != nullptr; }
bool Material::HasColor(std::string_view name) const { return Declares(*shader_, name, ShaderPropertyType::Color); }
bool Material::HasFloat(std::string_view name) const { return Declares(*shader_, name, ShaderPropertyType::Float); }
bool Material::HasVector(std::string_view name) const { return Declares(*shader_, name, ShaderPropertyType::Vector); }
bool Material::HasTexture(std::string_view name) const {
    return Declares(*shader_, name, ShaderPropertyType::Texture);
}

Color Material::GetColor(std::string_view name) const {
    // The std::less<> comparator lets the map be searched by string_view without building a
    // string.
    if (auto it = colors_.find(name); it != colors_.end()) return it->second;
    return Color::FromVec4(DefaultOf(*shader_, name));
}

void Material::SetColor(std::string_view name, const Color& value) { colors_.insert_or_assign(std::string(name), value); }

float Material::GetFloat(std::string_view name) const {
    if (auto it = floats_.find(name); it != floats_.end()) return it->second;
    return DefaultOf(*shader_, name).x;
}

void Material::SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }

glm::vec4 Material::GetVector(std::string_view name) const {
    if (auto it = vectors_.find(name); it != vectors_.end()) return it->second;
    return DefaultOf(*shader_, name);
}

void Material::SetVector(std::string_view name, const glm::vec4& value) {
    vectors_.insert_or_assign(std::string(name), value);
}

const Material::TextureSlot* Material::FindSlot(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : &it->second;
}

// Creates the slot on first use, so setting only an offset leaves a slot with no texture and a
// scale of 1.
Material::TextureSlot& Material::Slot(std::string_view name) {
    auto it = textures_.find(name);
    if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
    return it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const TextureSlot* slot = FindSlot(name);
    return slot ? slot->texture : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Slot(name).texture = std::move(texture); }

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    const TextureSlot* slot = FindSlot(name);
    return slot ? slot->offset : glm::vec2(0.0f);
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
    const TextureSlot* slot = FindSlot(name);
    return slot ? slot->scale : glm::vec2(1.0f);
}

void Material::SetTextureOffset(std::string_view name, const glm::vec2& offset) { Slot(name).offset = offset; }
void Material::SetTextureScale(std::string_view name, const glm::vec2& scale) { Slot(name).scale = scale; }

// A shader with no main colour property reads as white, and the matching setter then does nothing.
Color Material::color() const {
    std::string_view main = shader_->mainColorProperty();
    return main.empty() ? Color::White() : GetColor(main);
}

void Material::SetColor(const Color& value) {
    std::string_view main = shader_->mainColorProperty();
    if (!main.empty()) SetColor(main, value);
}

std::shared_ptr<Texture> Material::mainTexture() const {
    std::string_view main = shader_->mainTextureProperty();
    return main.empty() ? nullptr : GetTexture(main);
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    std::string_view main = shader_->mainTextureProperty();
    if (!main.empty()) SetTexture(main, std::move(texture));
}

void Material::EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }

void Material::DisableKeyword(std::string_view keyword) {
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

// An explicit queue wins, even over "_Surface". That float counts only if the current shader
// declares it, so a value left from another shader is ignored; from 0.5 up it means transparent.
int Material::renderQueue() const {
    if (renderQueue_ >= 0) return renderQueue_;
    if (HasFloat("_Surface") && GetFloat("_Surface") >= 0.5f) return RenderQueue::Transparent;
    return shader_->renderQueue();
}

// The limit itself is opaque: 2500 gives false and 2501 gives true, whether the queue was set or
// derived.
bool Material::isTransparent() const { return renderQueue() > 2500; }

}  // namespace ic
