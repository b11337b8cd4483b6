#pragma once

#include <memory>
#include <string>

namespace ic {

class FieldVisitor;

// A component field holding a render asset (Mesh, Material or Texture). It is
// stored in scenes as {"asset": "<resource name>"} and resolved through the
// engine's AssetLibrary when read, so every field naming one resource shares it.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}

    T* get() const { return asset_.get(); }
    T* operator->() const { return asset_.get(); }
    T& operator*() const { return *asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    const std::shared_ptr<T>& shared() const { return asset_; }
    void Set(std::shared_ptr<T> asset) { asset_ = std::move(asset); }
    void Reset() { asset_.reset(); }

    void Fields(FieldVisitor& f);

    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.asset_ == b.asset_; }

private:
    std::shared_ptr<T> asset_;
    // The name last written or read, kept so visitors that copy fields see a stable value.
    std::string name_;
};

class Material;
class Mesh;
class Texture;
extern template class AssetRef<Material>;
extern template class AssetRef<Mesh>;
extern template class AssetRef<Texture>;

}  // namespace ic
