/*
 * Prepares a vehicle model's object tree: moves mods and callipers, resets nested transforms, fits
 * a body collider and sets layers and shadows. Each step is a separate call, and nothing here
 * fixes their order. Parts are found by exact object name, and a step that cannot find its part
 * leaves the tree as it was. Several steps walk the tree with VisitBelow, which leaves out the
 * root itself.
 */
#include "vehicle/VehicleGenerator.h"

#include <cstdio>
#include <functional>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Bounds.h"
#include "platform/render/MeshRenderer.h"

namespace ic {

IC_REGISTER_COMPONENT(VehicleGenerator);

namespace {

// Every transform below `root` with its depth (children are 1), inactive ones included.
void VisitBelow(Transform& root, const std::function<void(Transform&, int)>& visit, int depth = 1) {
    for (Transform* child : root.children()) {
        // A node is visited before its children and used again afterwards, so the visitor must not
        // destroy it.
        visit(*child, depth);
        VisitBelow(*child, visit, depth + 1);
    }
}

std::string Text(const glm::vec3& v) {
    char text[96];
    // Very large values are cut off at the buffer's end rather than written past it.
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

}  // namespace

void VehicleGenerator::Fields(FieldVisitor& f) { f("PlayerModel", PlayerModel); }

void VehicleGenerator::UnPrefab() { Log::Error("UnPrefab hanya bisa dijalankan di Editor."); }

Transform* VehicleGenerator::FindChildByName(const Transform& parent, std::string_view name) {
    for (Transform* child : parent.children()) {
        if (child->name() == name) return child;
        // An earlier child's whole subtree is searched before the next sibling, so a deep match
        // can win over a shallower one. The parent's own name is not tested.
        if (Transform* found = FindChildByName(*child, name)) return found;
    }
    return nullptr;
}

void VehicleGenerator::ResetTransformFromGrandchild(Transform* root) {
    if (!root) return;
    int count = 0;
    VisitBelow(*root, [&count](Transform& node, int depth) {
        // Direct children keep their transforms: in root, Body, Bolt, Body has depth 1 and Bolt
        // depth 2, so only Bolt is reset. Positions stay as they are at every depth.
        if (depth < 2) return;
        node.SetLocalScale({1, 1, 1});
        // glm::quat takes w first, so this is the identity rotation.
        node.SetLocalRotation(glm::quat(1, 0, 0, 0));
        ++count;
    });
    Log::Info("[VehicleGenerator] ResetTransformFromGrandchild: " + std::to_string(count) +
              " node grandchild+ direset di bawah " + root->name());
}

void VehicleGenerator::HandleMods(Transform* instance) {
    Transform* mods = instance ? FindChildByName(*instance, "Mods") : nullptr;
    if (!mods) {
        Log::Warning("⚠️ Object 'Mods' tidak ditemukan di dalam PlayerModel.");
        return;
    }
    // Mods leaves the model here, so a second call on the same model finds nothing and warns.
    mods->SetParent(&transform(), true);
    Log::Info("📦 Mods berhasil di-unparent dan dijadikan child dari VehicleGenerator.");
    // Only the groups are switched off; the Mods object keeps its own active state.
    for (Transform* group : mods->children()) group->sceneObject().SetActive(false);
}

void VehicleGenerator::CreateBodyBoxCollider(Transform* instance) {
    if (!instance) {
        Log::Warning("[VehicleGenerator] CreateBodyBoxCollider: instance null.");
        return;
    }
    Transform* body = FindChildByName(*instance, "Body");
    if (!body) {
        Log::Warning("[VehicleGenerator] CreateBodyBoxCollider: 'Body' tidak ditemukan di bawah PlayerModel.");
        return;
    }
    std::vector<MeshRenderer*> renderers;
    // VisitBelow skips its root, so Body's own renderer is collected separately.
    if (auto* own = body->sceneObject().GetComponent<MeshRenderer>()) renderers.push_back(own);
    VisitBelow(*body, [&renderers](Transform& node, int) {
        if (auto* renderer = node.sceneObject().GetComponent<MeshRenderer>()) renderers.push_back(renderer);
    });
    if (renderers.empty()) {
        Log::Warning("[VehicleGenerator] CreateBodyBoxCollider: 'Body' tidak punya Renderer untuk dihitung bounds-nya.");
        return;
    }
    // Starting from a real renderer keeps a default Bounds from stretching the result.
    Bounds world = renderers.front()->bounds();
    for (size_t i = 1; i < renderers.size(); ++i) world.Encapsulate(renderers[i]->bounds());

    const glm::vec3 lo = world.min();
    const glm::vec3 hi = world.max();
    Bounds local;
    // The three bits of corner choose low or high for x, y and z: corner 5 takes hi.x, lo.y and
    // hi.z. All eight are converted because, when this object is rotated, any of them may be the
    // outermost in its local space.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        const glm::vec3 inRoot = transform().InverseTransformPoint(point);
        if (corner == 0) {
            local = Bounds::FromMinMax(inRoot, inRoot);
        } else {
            local.Encapsulate(inRoot);
        }
    }
    // The old collider goes at once, so repeated calls do not pile up boxes; settings made on it
    // by hand are lost.
    if (auto* old = sceneObject().GetComponent<BoxCollider>()) DestroyImmediate(old);
    auto* box = sceneObject().AddComponent<BoxCollider>();
    box->center = local.center;
    // Extents are half sizes, so an extent of 1 gives a side of 2.
    box->size = local.extents * 2.0f;
    Log::Info("[VehicleGenerator] BoxCollider dibuat/diupdate di '" + sceneObject().name() +
              "' dari Body. Size: " + Text(box->size) + ", Center (local): " + Text(box->center));
}

void VehicleGenerator::ChangeLayerRecursive(SceneObject& obj, int layer) {
    // Unlike the VisitBelow walks, this one includes the starting object.
    obj.SetLayer(layer);
    for (Transform* child : obj.transform().children()) ChangeLayerRecursive(child->sceneObject(), layer);
}

void VehicleGenerator::ReparentCallipers(Transform& newPlayerModel) {
    for (const char* name : {"CalliperFL", "CalliperFR", "CalliperRL", "CalliperRR"}) {
        Transform* calliper = FindChildByName(newPlayerModel, name);
        // A missing calliper is passed over without a message and the others are still moved.
        if (!calliper) continue;
        calliper->SetParent(&newPlayerModel, true);
        Log::Info(std::string("Calliper ") + name + " berhasil dipindahkan ke " + newPlayerModel.name());
    }
}

void VehicleGenerator::UpdateShadowSettings(Transform& rootObject) {
    VisitBelow(rootObject, [](Transform& node, int) {
        auto* renderer = node.sceneObject().GetComponent<MeshRenderer>();
        if (!renderer) return;
        // The name is tested node by node and not inherited: a mesh under Body with another name
        // falls to the last branch and neither casts nor receives shadows. The root's own renderer
        // is not touched.
        const std::string& name = node.name();
        if (name == "Body") {
            renderer->shadowCastingMode = ShadowCastingMode::On;
            renderer->receiveShadows = true;
        } else if (name == "Dashboard") {
            renderer->shadowCastingMode = ShadowCastingMode::Off;
            renderer->receiveShadows = true;
        } else if (name == "Glass") {
            renderer->shadowCastingMode = ShadowCastingMode::On;
            renderer->receiveShadows = false;
        } else if (name == "Shadow") {
            renderer->shadowCastingMode = ShadowCastingMode::ShadowsOnly;
            renderer->receiveShadows = false;
        } else {
            renderer->shadowCastingMode = ShadowCastingMode::Off;
            renderer->receiveShadows = false;
        }
    });
    Log::Info("✨ Shadow settings updated: Body (Both), Dashboard (Receive Only), Glass (Cast Only).");
}

void VehicleGenerator::SetWheelColliderLayer(Transform* root) {
    if (!root) return;
    const int layer = Layers::NameToLayer("WheelCollider");
    // A negative number means the layer is not defined, so the method stops before any object is
    // given it.
    if (layer < 0) {
        Log::Warning(
            "[VehicleGenerator] Layer 'WheelCollider' belum ada. Buat dulu di Project Settings > Tags and Layers.");
        return;
    }
    int count = 0;
    VisitBelow(*root, [layer, &count](Transform& node, int) {
        // Only objects that hold a WheelCollider change layer; their children and visible meshes
        // keep theirs.
        if (!node.sceneObject().GetComponent<WheelCollider>()) return;
        node.sceneObject().SetLayer(layer);
        ++count;
    });
    Log::Info("[VehicleGenerator] SetWheelColliderLayer: " + std::to_string(count) +
              " WheelCollider di-set ke layer 'WheelCollider' di bawah '" + root->name() + "'.");
}

}  // namespace ic
