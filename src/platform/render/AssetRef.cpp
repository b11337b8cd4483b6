/*
 * Passes a held asset through a field visitor as a name, and loads another asset if the visitor
 * changes that name. With an AssetLibrary in the engine, names and loads go through it; otherwise
 * the asset's own name and a direct file load are used.
 */
#include "platform/render/AssetRef.h"

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace ic {
namespace {

// The unused pointer parameter only selects the overload, letting the template below pick the
// loader by type.
std::shared_ptr<Mesh> Load(AssetLibrary* library, const std::string& name, const Mesh*) {
    return AssetLibrary::LoadMeshFrom(library, name);
}
std::shared_ptr<Material> Load(AssetLibrary* library, const std::string& name, const Material*) {
    return AssetLibrary::LoadMaterialFrom(library, name);
}
std::shared_ptr<Texture> Load(AssetLibrary* library, const std::string& name, const Texture*) {
    return AssetLibrary::LoadTextureFrom(library, name);
}

}  // namespace

template <class T>
void AssetRef<T>::Fields(FieldVisitor& f) {
    AssetLibrary* library = FindSystem<AssetLibrary>();
    // The name is rebuilt on each visit because Set and Reset change only the pointer.
    if (!asset_) {
        name_.clear();
    } else {
        name_ = library ? library->NameOf(asset_) : asset_->assetName();
    }
    const std::string before = name_;
    f("asset", name_);
    // An unchanged name keeps the current object, so a visitor that only reads fields never causes
    // a load.
    if (name_ == before) return;
    asset_ = name_.empty() ? nullptr : Load(library, name_, static_cast<const T*>(nullptr));
}

template class AssetRef<Material>;
template class AssetRef<Mesh>;
template class AssetRef<Texture>;

}  // namespace ic
