/*
 * Copies an object tree in two passes, then wakes it separately. The first pass creates each
 * object with its transform and components, and records in remap which copy stands for which
 * original. The second copies component fields, with remap at hand to redirect references into the
 * tree. The root stays dormant until Wake, so a caller can still place it.
 */
#include "platform/core/ObjectCloner.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldCopier.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace ic {

SceneObject* ObjectCloner::Clone(const SceneObject& original, Scene& scene, Transform* parent) {
    Engine& engine = Engine::Get();
    std::vector<SceneObject*> sources;
    std::vector<SceneObject*> copies;
    FieldCopier::Remap remap;

    auto copyObject = [&](const SceneObject& source, Transform* copyParent, auto&& self) -> void {
        SceneObject* copy = engine.NewObject(source.name(), &scene);
        copy->SetTag(source.tag());
        copy->SetLayer(source.layer());
        copy->activeSelf_ = source.activeSelf();
        // Only the root is marked dormant; it is the one copy made without a parent.
        if (!copyParent) copy->dormant_ = true;
        const Transform& from = source.transform();
        copy->transform().localPosition_ = from.localPosition();
        copy->transform().localRotation_ = from.localRotation();
        copy->transform().localScale_ = from.localScale();
        copy->transform().Link(copyParent, -1);
        remap.emplace(&source, copy);
        remap.emplace(&from, &copy->transform());
        for (const auto& component : source.components()) {
            const ComponentRegistry::Entry* entry = ComponentRegistry::Find(component->TypeName());
            if (!entry) {
                Log::Error(std::string("Cannot copy component ") + component->TypeName() + " of \"" + source.name() +
                           "\": its type is not registered");
                // The component gets no remap entry, so the field pass skips it as well.
                continue;
            }
            Component* made = copy->AddComponent(entry->create(), entry->callbacks);
            made->enabled_ = component->enabled();
            remap.emplace(component.get(), made);
        }
        sources.push_back(const_cast<SceneObject*>(&source));
        copies.push_back(copy);
        for (Transform* child : from.children()) self(child->sceneObject(), &copy->transform(), self);
    };
    copyObject(original, nullptr, copyObject);

    FieldCopier copier;
    // This waits for the whole tree because a field may refer to an object or component copied
    // later than its owner, such as a child.
    for (size_t i = 0; i < sources.size(); ++i) {
        for (const auto& component : sources[i]->components()) {
            auto it = remap.find(component.get());
            if (it == remap.end()) continue;
            copier.Record(*component);
            copier.Apply(*static_cast<Component*>(it->second), remap);
        }
    }

    // The root is first because copyObject stores each copy before going into its children.
    SceneObject* root = copies.front();
    // Attaching comes last, so a parent inside the original tree does not gain the copy as a child
    // while that tree is being walked.
    if (parent) root->Reparent(parent);
    return root;
}

void ObjectCloner::Wake(SceneObject& root) {
    // Cleared before the refresh, so that RefreshActive no longer finds the root dormant.
    root.dormant_ = false;
    root.RefreshActive();
}


}  // namespace ic
