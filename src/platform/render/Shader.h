#pragma once

#include <span>
#include <string_view>

#include <glm/vec4.hpp>

namespace ic {

enum class ShaderPropertyType { Color, Float, Vector, Texture };

// A property a shader reads, with the value a material has until it sets one.
// A texture's default is the colour of the 1x1 picture used in its place.
struct ShaderProperty {
    const char* name;
    ShaderPropertyType type;
    glm::vec4 defaultValue;
};

// Render queues: opaque geometry first, then transparent back to front.
struct RenderQueue {
    static constexpr int Background = 1000;
    static constexpr int Geometry = 2000;
    static constexpr int AlphaTest = 2450;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;
};

// One of the renderer's built-in shaders, found by name: "Lit", "Unlit",
// "Sky", "Particle", "UI", "LightPool". Immutable; the renderer compiles each
// once per GL context.
class Shader {
public:
    // None for an unknown name.
    static const Shader* Find(std::string_view name);
    // "Lit", which stands in for unknown shaders.
    static const Shader& Default();

    std::string_view name() const { return name_; }
    int renderQueue() const { return renderQueue_; }
    std::span<const ShaderProperty> properties() const { return properties_; }
    const ShaderProperty* FindProperty(std::string_view name) const;
    // The main colour and texture properties ("_BaseColor" and "_BaseMap",
    // or "_Color" and "_MainTex"); empty when the shader has none.
    std::string_view mainColorProperty() const { return mainColor_; }
    std::string_view mainTextureProperty() const { return mainTexture_; }

    constexpr Shader(std::string_view name, int renderQueue, std::span<const ShaderProperty> properties,
                     std::string_view mainColor, std::string_view mainTexture)
        : name_(name), renderQueue_(renderQueue), properties_(properties), mainColor_(mainColor),
          mainTexture_(mainTexture) {}

private:
    std::string_view name_;
    int renderQueue_;
    std::span<const ShaderProperty> properties_;
    std::string_view mainColor_;
    std::string_view mainTexture_;
};

}  // namespace ic
