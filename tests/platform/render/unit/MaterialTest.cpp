/*
 * Checks materials from three sides: the values they hold, how renderers copy them, and how they
 * are saved. A material pairs a shader, which declares properties and their defaults, with the
 * values set on top, and reading falls through to the default when nothing was set. Renderers
 * share materials until one is asked for its own, at which point an instance takes the shared
 * one's place. The file tests turn a material into JSON and back, with callbacks that translate
 * between textures and names.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialFile.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

TEST(Material, PropertiesAreTheShadersOwn) {
    std::shared_ptr<Material> lit = Material::Create("Lit");
    std::shared_ptr<Material> sky = Material::Create("Sky");
    EXPECT_TRUE(lit->HasColor("_BaseColor"));
    EXPECT_FALSE(lit->HasColor("_Color"));
    EXPECT_TRUE(lit->HasTexture("_BaseMap"));
    // Properties are typed: the name exists on this shader, but as a texture, so asking for it as
    // a colour fails.
    EXPECT_FALSE(lit->HasColor("_BaseMap"));
    EXPECT_TRUE(sky->HasColor("_Tint"));
    EXPECT_TRUE(sky->HasFloat("_Exposure"));
    EXPECT_FALSE(sky->HasColor("_BaseColor"));
    // Setting a property the shader lacks stores it, but the shader still lacks it.
    lit->SetColor("_Tint", Color::Red());
    EXPECT_FALSE(lit->HasProperty("_Tint"));
    // The value can be read back although the shader does not declare it, so a Get succeeding says
    // nothing about whether the shader has the property.
    EXPECT_EQ(lit->GetColor("_Tint"), Color::Red());
}

TEST(Material, UnsetValuesReadAsTheShadersDefaults) {
    std::shared_ptr<Material> sky = Material::Create("Sky");
    EXPECT_EQ(sky->GetColor("_Tint"), Color(0.5f, 0.5f, 0.5f, 1));
    // Defaults come from the shader and need not be neutral: the sky starts at an exposure of 1.3,
    // not 1.
    EXPECT_FLOAT_EQ(sky->GetFloat("_Exposure"), 1.3f);
    std::shared_ptr<Material> lit = Material::Create("Lit");
    EXPECT_EQ(lit->GetColor("_BaseColor"), Color::White());
    EXPECT_EQ(lit->GetColor("_EmissionColor"), Color(0, 0, 0, 0));
    // An unset texture reads as null, while its scale still reads as 1 by 1.
    EXPECT_EQ(lit->GetTexture("_BaseMap"), nullptr);
    EXPECT_EQ(lit->GetTextureScale("_BaseMap"), glm::vec2(1, 1));
}

TEST(Material, MainColourAndTextureFollowTheShader) {
    std::shared_ptr<Material> lit = Material::Create("Lit");
    std::shared_ptr<Material> ui = Material::Create("UI");
    // Without a name the colour goes to whatever the shader calls its main one: _BaseColor on Lit
    // and _Color on UI.
    lit->SetColor(Color::Blue());
    ui->SetColor(Color::Green());
    EXPECT_EQ(lit->GetColor("_BaseColor"), Color::Blue());
    EXPECT_EQ(ui->GetColor("_Color"), Color::Green());
    std::shared_ptr<Texture> texture = Texture::Create(2, 2);
    lit->SetMainTexture(texture);
    EXPECT_EQ(lit->GetTexture("_BaseMap"), texture);
}

TEST(Material, UnknownShadersDrawAsLit) {
    // Creating a material falls back to Lit for an unknown shader, whereas looking the shader up
    // directly returns null. Code that must notice a wrong name has to use the lookup.
    EXPECT_EQ(Material::Create("NoSuchShader")->shader().name(), "Lit");
    EXPECT_EQ(Shader::Find("NoSuchShader"), nullptr);
}

TEST(Material, KeywordsAndQueues) {
    std::shared_ptr<Material> m = Material::Create("Lit");
    EXPECT_FALSE(m->IsKeywordEnabled("_EMISSION"));
    m->EnableKeyword("_EMISSION");
    // Enabling twice stores the keyword once, so a single disable is enough to clear it.
    m->EnableKeyword("_EMISSION");
    EXPECT_TRUE(m->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(m->keywords().size(), 1u);
    m->DisableKeyword("_EMISSION");
    EXPECT_FALSE(m->IsKeywordEnabled("_EMISSION"));

    EXPECT_FALSE(m->isTransparent());
    m->SetFloat("_Surface", 1);
    EXPECT_TRUE(m->isTransparent());
    // An explicit queue overrides the surface setting, which is still 1 at this point.
    m->SetRenderQueue(RenderQueue::Geometry);
    EXPECT_FALSE(m->isTransparent());
    // This shader is transparent from the start, with neither surface nor queue set.
    EXPECT_TRUE(Material::Create("Particle")->isTransparent());
}

TEST(Material, AnInstanceIsACopyNamedAsOne) {
    std::shared_ptr<Material> body = Material::Create("Lit", "Body");
    body->SetColor("_BaseColor", Color::Red());
    body->EnableKeyword("_EMISSION");
    // Given an asset name so that its absence on the instance means something: the copy is no
    // longer the asset.
    body->SetAssetName("Materials/Body");
    std::shared_ptr<Material> instance = body->CloneInstance();
    EXPECT_EQ(instance->name(), "Body (Instance)");
    EXPECT_EQ(instance->GetColor("_BaseColor"), Color::Red());
    EXPECT_TRUE(instance->IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(instance->assetName().empty());
    // Editing the instance must leave the source's values alone.
    instance->SetColor("_BaseColor", Color::Blue());
    EXPECT_EQ(body->GetColor("_BaseColor"), Color::Red());
}

class RendererMaterials : public test::EngineFixture {};

TEST_F(RendererMaterials, MaterialsCopiesTheSharedOnesOnceAndLeavesThemAlone) {
    std::shared_ptr<Material> shared = Material::Create("Lit", "Lamp");
    MeshRenderer* a = SceneObject::Create("A")->AddComponent<MeshRenderer>();
    MeshRenderer* b = SceneObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first access makes the copy and stores it in the renderer, so later reads through either
    // accessor return it.
    std::shared_ptr<Material> own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Lamp (Instance)");
    EXPECT_EQ(a->material(), own) << "a second access gives the same instance";
    EXPECT_EQ(a->sharedMaterial(), own) << "the instance replaces the shared material";
    // The other renderer still holds the original, since the copy belongs to the first one alone.
    EXPECT_EQ(b->sharedMaterial(), shared);

    own->SetColor("_BaseColor", Color::Red());
    // White is the shader's default, so the shared material was never written to.
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::White());

    // Assigning a material makes it the renderer's own: no further copy.
    std::shared_ptr<Material> given = Material::Create("Lit", "Given");
    // The renderer takes the given material as its own, so the next access returns this very
    // pointer.
    b->SetMaterial(given);
    EXPECT_EQ(b->material(), given);
    // Assigning a shared one again starts the copying over.
    b->SetSharedMaterial(shared);
    // The flag that marks the slot as owned must be cleared by assigning a shared material, or
    // this access would hand out the shared one for editing.
    EXPECT_NE(b->material(), shared);
}

TEST_F(RendererMaterials, EverySlotGetsItsOwnInstance) {
    std::shared_ptr<Material> body = Material::Create("Lit", "Body");
    std::shared_ptr<Material> glass = Material::Create("Lit", "Glass");
    MeshRenderer* r = SceneObject::Create("Car")->AddComponent<MeshRenderer>();
    // The empty slot must survive as null so that later slots keep their positions.
    r->SetSharedMaterials({body, glass, nullptr});
    const std::vector<std::shared_ptr<Material>> own = r->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0]->name(), "Body (Instance)");
    EXPECT_EQ(own[1]->name(), "Glass (Instance)");
    EXPECT_EQ(own[2], nullptr);
    // Compares pointers, so a second call must not have made new copies.
    EXPECT_EQ(r->materials(), own);
}

TEST(MaterialFile, RoundTripKeepsValuesKeywordsAndTextureNames) {
    std::shared_ptr<Material> m = Material::Create("Lit", "Road");
    m->SetColor("_BaseColor", {0.1f, 0.2f, 0.3f, 1});
    m->SetFloat("_Smoothness", 0.25f);
    m->SetVector("_Wind", {1, 2, 3, 4});
    m->EnableKeyword("_EMISSION");
    m->SetRenderQueue(2100);
    std::shared_ptr<Texture> asphalt = Texture::Create(4, 4, false, "asphalt");
    // The texture's own name differs from the one the callback supplies, so the check on the
    // loaded name shows which of them was written.
    m->SetTexture("_BaseMap", asphalt);
    m->SetTextureScale("_BaseMap", {1, 8});
    m->SetTextureOffset("_BaseMap", {0.5f, 0});

    // The material file does not know where textures live: the caller names them on encoding and
    // finds them by that name on decoding.
    const nlohmann::json doc = MaterialFile::Encode(*m, [](const std::shared_ptr<Texture>&) { return "Textures/Asphalt"; });
    std::string loaded;
    std::string error;
    std::shared_ptr<Material> back = MaterialFile::Decode(
        doc,
        [&](const std::string& name) {
            loaded = name;
            return asphalt;
        },
        &error);
    // Ends the test before a null result is dereferenced, and shows the decoder's reason.
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(loaded, "Textures/Asphalt");
    EXPECT_EQ(back->name(), "Road");
    EXPECT_EQ(back->shader().name(), "Lit");
    EXPECT_EQ(back->GetColor("_BaseColor"), m->GetColor("_BaseColor"));
    EXPECT_FLOAT_EQ(back->GetFloat("_Smoothness"), 0.25f);
    EXPECT_EQ(back->GetVector("_Wind"), glm::vec4(1, 2, 3, 4));
    EXPECT_TRUE(back->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(back->renderQueue(), 2100);
    // Pointer equality holds because the loader returns the same texture object that was saved.
    EXPECT_EQ(back->GetTexture("_BaseMap"), asphalt);
    EXPECT_EQ(back->GetTextureScale("_BaseMap"), glm::vec2(1, 8));
    EXPECT_EQ(back->GetTextureOffset("_BaseMap"), glm::vec2(0.5f, 0));
}

TEST(MaterialFile, MalformedDocumentsAreRefused) {
    // These are all valid JSON, so the refusal has to come from the decoder: a list at the top, an
    // unknown shader, a colour with two parts, a text where a number belongs, a scale with one
    // part, keywords that are not a list, and a keyword that is not text. An unknown shader is an
    // error here, although Material::Create would fall back to Lit.
    const char* cases[] = {
        R"([1, 2])",
        R"({"shader": "Glitter"})",
        R"({"colors": {"_BaseColor": [1, 2]}})",
        R"({"floats": {"_Smoothness": "high"}})",
        R"({"textures": {"_BaseMap": {"scale": [1]}}})",
        R"({"keywords": "_EMISSION"})",
        R"({"keywords": [3]})",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_EQ(MaterialFile::Decode(nlohmann::json::parse(text), [](const std::string&) { return nullptr; }, &error),
                  nullptr)
            << text;
        // A refusal must also give a reason, not just a null result.
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace ic
