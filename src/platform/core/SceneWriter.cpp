/*
 * Turns live scene objects into JSON documents and puts finished documents on disk. Write flattens
 * the trees under the given roots into one list, numbers that list, and only then writes each
 * object with its components, so a reference can point forward as well as back. Component fields
 * go through a FieldWriter that is handed a callback turning object references into ids or
 * template paths. WriteScene and WriteTemplate are thin entries to Write, while Save takes a ready
 * document and knows nothing of scenes.
 */
#include "platform/core/SceneWriter.h"

#include <fstream>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/FieldWriter.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"

namespace ic {
namespace {

using nlohmann::json;

json Vec(const glm::vec3& v) { return {FieldWriter::Tidy(v.x), FieldWriter::Tidy(v.y), FieldWriter::Tidy(v.z)}; }

// The path from a template's root down to one of its objects.
std::string PathBelow(const SceneObject& root, const SceneObject& object) {
    // Climbs from the object and puts each name in front, stopping before the root, whose name is
    // left out: a Tire under Wheel under the root gives "Tire", then "Wheel/Tire".
    std::string path;
    for (const SceneObject* o = &object; o && o != &root; o = o->parentObject()) {
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return path;
}

}  // namespace

json SceneWriter::Write(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> objects;
    for (SceneObject* root : roots) {
        std::vector<Transform*> stack{&root->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            objects.push_back(&t->sceneObject());
            // Children are pushed last to first so that the first one is popped next. The list is
            // therefore depth-first in sibling order, with parents ahead of their children, as the
            // reader requires.
            for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
        }
    }
    std::unordered_map<const SceneObject*, int> ids;
    for (size_t i = 0; i < objects.size(); ++i) ids.emplace(objects[i], static_cast<int>(i + 1));

    // Without a running engine there is no template store to ask, and a reference into a template
    // then ends in the warning branch below.
    Templates* templates = Engine::Current() ? &Templates::Get() : nullptr;
    auto writeRef = [&](Object* target, const RefTarget& type) -> json {
        SceneObject* owner = nullptr;
        if (auto* o = dynamic_cast<SceneObject*>(target)) {
            owner = o;
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            owner = &c->sceneObject();
        }
        if (!owner) return nullptr;
        json ref = json::object();
        if (auto it = ids.find(owner); it != ids.end()) {
            ref["id"] = it->second;
        } else if (templates && templates->Contains(*owner)) {
            SceneObject* root = &owner->transform().root()->sceneObject();
            ref["template"] = templates->PathOf(*root);
            if (root != owner) ref["path"] = PathBelow(*root, *owner);
        } else {
            Log::Warning("Reference to \"" + owner->name() + "\" outside the document not written");
            return nullptr;
        }
        // A component is written under its own type name, not the field's declared type. For a
        // scene object the declared type is written unless it is SceneObject itself.
        if (auto* c = dynamic_cast<Component*>(target)) {
            ref["type"] = c->TypeName();
        } else if (std::string_view(type.typeName) != "SceneObject") {
            ref["type"] = type.typeName;
        }
        return ref;
    };

    json list = json::array();
    for (SceneObject* o : objects) {
        json node = json::object();
        node["id"] = ids[o];
        node["name"] = o->name();
        if (SceneObject* parent = o->parentObject()) node["parent"] = ids[parent];
        if (!o->activeSelf()) node["active"] = false;
        if (o->tag() != "Untagged") node["tag"] = o->tag();
        // Layers are written by name; a layer without a name falls back to its number.
        if (o->layer() != Layers::Default) {
            std::string_view layerName = Layers::LayerToName(o->layer());
            node["layer"] = layerName.empty() ? json(o->layer()) : json(std::string(layerName));
        }
        const Transform& t = o->transform();
        if (t.localPosition() != glm::vec3(0)) node["position"] = Vec(t.localPosition());
        const glm::quat q = t.localRotation();
        // glm's constructor takes w first, so this is the identity rotation. The array is written
        // as x, y, z, w, which would make the identity [0, 0, 0, 1].
        if (q != glm::quat(1, 0, 0, 0)) {
            node["rotation"] = {FieldWriter::Tidy(q.x), FieldWriter::Tidy(q.y), FieldWriter::Tidy(q.z),
                                FieldWriter::Tidy(q.w)};
        }
        // Like the properties above, scale is written only when it differs from its default.
        if (t.localScale() != glm::vec3(1)) node["scale"] = Vec(t.localScale());
        json components = json::array();
        for (const auto& c : o->components()) {
            FieldWriter writer(writeRef);
            c->Fields(writer);
            json entry = {{"type", c->TypeName()}};
            if (!c->enabled()) entry["enabled"] = false;
            json fields = writer.Take();
            if (!fields.empty()) entry["fields"] = std::move(fields);
            components.push_back(std::move(entry));
        }
        if (!components.empty()) node["components"] = std::move(components);
        list.push_back(std::move(node));
    }
    return {{"objects", std::move(list)}};
}

json SceneWriter::WriteScene(const Scene& scene) {
    json document = Write(scene.GetRootObjects());
    document["name"] = scene.name();
    return document;
}

json SceneWriter::WriteTemplate(const SceneObject& root) { return Write({const_cast<SceneObject*>(&root)}); }

bool SceneWriter::Save(const json& document, const std::filesystem::path& file) {
    // An error here is not checked on its own: if the folder does not exist, opening the temporary
    // file fails and is reported below.
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(1, '\t') << '\n';
        if (!out) {
            Log::Error("Cannot write " + temporary.string());
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Log::Error("Cannot write " + file.string() + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace ic
