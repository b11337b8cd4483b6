/*
 * Builds a scene's objects from a JSON document in two passes that can be spread over many calls.
 * Step parses the text on its first call, then creates each object with its parent link and bare
 * components, and only when all exist fills in component fields, since a field may refer to an
 * object later in the list. entries_ carries the state between calls, pairing each JSON node with
 * its object, and byId_ maps ids to positions in it. Bad input throws SceneFormatError part-way,
 * after which the caller must use Discard to remove what was built.
 */
#include "platform/core/SceneReader.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Layers.h"
#include "platform/core/Maths.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneFormatError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"

namespace ic {
namespace {

using nlohmann::json;

std::string Shown(const json& j) {
    std::string text = j.dump();
    // Over 40 characters, 37 are kept and the dots bring it back to 40.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// The object's own properties share the field reader's checks and messages.
struct ObjectHeader {
    std::string name = "SceneObject";
    bool active = true;
    std::string tag = "Untagged";
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1, 1, 1};

    void Fields(FieldVisitor& f) {
        f("name", name);
        f("active", active);
        f("tag", tag);
        f("position", position);
        f("rotation", rotation);
        f("scale", scale);
    }
};

// Deeper documents are refused before parsing: parsing, copying and printing
// JSON all recurse, and a hostile file must not overflow the stack.
constexpr int kMaxNesting = 64;
// Tree walks over objects recurse too.
constexpr int kMaxParentDepth = 256;

// Counts the deepest open brackets without recursion: [{"a":[1]}] gives 3. Brackets inside strings
// don't count, and unbalanced ones are left for the parser to refuse.
int NestingDepth(const std::string& text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

SceneReader::SceneReader(std::string source, std::string text) : source_(std::move(source)), text_(std::move(text)) {}

SceneReader::~SceneReader() = default;

std::string SceneReader::Where(size_t index) const {
    const Entry& e = entries_[index];
    return source_ + ": object \"" + e.name + "\" (id " + std::to_string(e.id) + ")";
}

void SceneReader::Parse() {
    if (NestingDepth(text_) > kMaxNesting) {
        throw SceneFormatError(source_ + ": nested deeper than " + std::to_string(kMaxNesting) + " levels");
    }
    // Parser errors are turned into SceneFormatError, the one type that SceneManager::Build
    // catches.
    try {
        document_ = json::parse(text_);
    } catch (const json::exception& e) {
        throw SceneFormatError(source_ + ": not a valid JSON document (" + e.what() + ")");
    }
    text_.clear();
    if (!document_.is_object()) throw SceneFormatError(source_ + ": the document must be a JSON object");
    auto objects = document_.find("objects");
    if (objects == document_.end() || !objects->is_array()) {
        throw SceneFormatError(source_ + ": the document needs an \"objects\" list");
    }
    entries_.reserve(objects->size());
    for (size_t i = 0; i < objects->size(); ++i) {
        const json& node = (*objects)[i];
        // Counted from 1, as the object may have no usable id or name to show yet.
        std::string label = source_ + ": object #" + std::to_string(i + 1);
        if (!node.is_object()) throw SceneFormatError(label + ": expected an object, got " + Shown(node));
        auto id = node.find("id");
        if (id == node.end() || !id->is_number_integer()) throw SceneFormatError(label + ": needs a whole-number \"id\"");
        Entry entry;
        // Points into document_, which must stay alive and unchanged while entries_ is in use.
        entry.node = &node;
        entry.id = id->get<int64_t>();
        auto name = node.find("name");
        // This name is for messages; a name of the wrong type gets the fallback here, and Create
        // reads the field again through FieldReader.
        entry.name = name != node.end() && name->is_string() ? name->get<std::string>() : "SceneObject";
        if (!byId_.emplace(entry.id, i).second) {
            throw SceneFormatError(label + " (\"" + entry.name + "\"): id " + std::to_string(entry.id) + " is used twice");
        }
        entries_.push_back(std::move(entry));
    }
    parsed_ = true;
}

// Creating and filling count one unit each: with 10 objects, all created and 5 filled, it is 15 /
// 20 = 0.75. An empty list counts as complete, which also avoids dividing by zero.
float SceneReader::Fraction() const {
    if (!parsed_) return 0;
    const size_t total = entries_.size() * 2;
    return total == 0 ? 1.0f : static_cast<float>(created_ + filled_) / static_cast<float>(total);
}

// One unit of budget covers one object in one pass, and what the first loop leaves goes to the
// second: 100 objects and a budget of 150 create all and fill 50. Parsing is outside the budget
// and happens whole in the first call.
bool SceneReader::Step(Scene& target, size_t budget) {
    if (!parsed_) Parse();
    while (budget > 0 && created_ < entries_.size()) {
        Create(target, created_++);
        --budget;
    }
    while (budget > 0 && created_ == entries_.size() && filled_ < entries_.size()) {
        Fill(filled_++);
        --budget;
    }
    return filled_ == entries_.size();
}

void SceneReader::Create(Scene& target, size_t index) {
    Entry& entry = entries_[index];
    const json& node = *entry.node;
    const std::string where = Where(index);

    Transform* parent = nullptr;
    auto parentId = node.find("parent");
    // No parent, null and 0 all mean a root, so an object with id 0 cannot be named as a parent.
    if (parentId != node.end() && !parentId->is_null() && !(parentId->is_number_integer() && *parentId == 0)) {
        if (!parentId->is_number_integer()) throw SceneFormatError(where + ", field \"parent\": expected an id");
        auto it = byId_.find(parentId->get<int64_t>());
        // A parent must stand earlier in the list. That rules out cycles and self-parenting, and
        // means its object already exists below.
        if (it == byId_.end() || it->second >= index) {
            throw SceneFormatError(where + ", field \"parent\": no earlier object has id " + Shown(*parentId));
        }
        parent = &entries_[it->second].object->transform();
        // Depth 256 still passes and 257 is refused.
        entry.depth = entries_[it->second].depth + 1;
        if (entry.depth > kMaxParentDepth) {
            throw SceneFormatError(where + ", field \"parent\": more than " + std::to_string(kMaxParentDepth) +
                                   " levels of parents");
        }
    }

    ObjectHeader header;
    json headerFields = json::object();
    for (const char* key : {"name", "active", "tag", "position", "rotation", "scale"}) {
        if (auto it = node.find(key); it != node.end()) headerFields[key] = *it;
    }
    FieldReader headerReader(headerFields, where, nullptr);
    header.Fields(headerReader);

    int layer = Layers::Default;
    if (auto it = node.find("layer"); it != node.end()) {
        if (it->is_string()) {
            layer = Layers::NameToLayer(it->get<std::string>());
        } else if (it->is_number_integer()) {
            const auto wide = it->get<int64_t>();
            // Checked at full width: cast first, 4294967296 would become 0 and pass as a valid
            // layer.
            layer = wide >= 0 && wide < Layers::kCount ? static_cast<int>(wide) : -1;
        } else {
            layer = -1;
        }
        if (layer < 0 || layer >= Layers::kCount) {
            throw SceneFormatError(where + ", field \"layer\": no such layer " + Shown(*it));
        }
    }
    if (auto it = node.find("euler"); it != node.end()) {
        json eulerField = {{"euler", *it}};
        glm::vec3 degrees{0, 0, 0};
        FieldReader eulerReader(eulerField, where, nullptr);
        eulerReader("euler", degrees);
        // When both are given, euler replaces rotation.
        header.rotation = maths::EulerToQuat(degrees);
    }

    // Errors in the object's own fields have thrown by now, before anything is made. A bad
    // component below can still throw, but by then the object hangs on its parent or stands in
    // roots_, where Discard reaches it.
    SceneObject* object = Engine::Get().NewObject(header.name, &target);
    entry.object = object;
    object->activeSelf_ = header.active;
    object->SetTag(header.tag);
    object->SetLayer(layer);
    Transform& t = object->transform();
    t.localPosition_ = header.position;
    t.localRotation_ = glm::normalize(header.rotation);
    t.localScale_ = header.scale;
    t.Link(parent, -1);
    if (!parent) roots_.push_back(object);

    auto components = node.find("components");
    if (components == node.end()) return;
    if (!components->is_array()) throw SceneFormatError(where + ", field \"components\": expected a list");
    for (const json& c : *components) {
        auto type = c.is_object() ? c.find("type") : c.end();
        if (!c.is_object() || type == c.end() || !type->is_string()) {
            throw SceneFormatError(where + ": a component needs a \"type\" text, got " + Shown(c));
        }
        const ComponentRegistry::Entry* registered = ComponentRegistry::Find(type->get<std::string>());
        if (!registered) {
            throw SceneFormatError(where + ": unknown component type \"" + type->get<std::string>() + "\"");
        }
        Component* made = object->AddComponent(registered->create(), registered->callbacks);
        if (auto enabled = c.find("enabled"); enabled != c.end()) {
            if (!enabled->is_boolean()) {
                throw SceneFormatError(where + ", component \"" + registered->typeName +
                                       "\", field \"enabled\": expected true or false");
            }
            // Set directly after AddComponent, which is early enough in a staged scene because the
            // object is not active and OnEnable has not run.
            made->enabled_ = enabled->get<bool>();
        }
    }
}

void SceneReader::Fill(size_t index) {
    Entry& entry = entries_[index];
    auto components = entry.node->find("components");
    if (components == entry.node->end()) return;
    const auto& made = entry.object->components();
    // Create added one component per list item in the same order, so the same index pairs the data
    // with its component.
    for (size_t i = 0; i < components->size() && i < made.size(); ++i) {
        const json& c = (*components)[i];
        Component& component = *made[i];
        auto fields = c.find("fields");
        if (fields == c.end()) continue;
        std::string where = Where(index) + ", component \"" + component.TypeName() + "\"";
        // Resolves a reference for FieldReader: either a template, with an optional path to a
        // child in it, or an id in this document. It returns null with the reason in error.
        FieldReader reader(*fields, where, [this](const json& ref, const RefTarget& target, std::string& error) -> Object* {
            SceneObject* object = nullptr;
            if (auto path = ref.find("template"); path != ref.end()) {
                if (!path->is_string()) {
                    error = "\"template\" must be a path text";
                    return nullptr;
                }
                object = Templates::Get().Load(path->get<std::string>());
                if (!object) {
                    error = "template \"" + path->get<std::string>() + "\" could not be loaded";
                    return nullptr;
                }
                if (auto child = ref.find("path"); child != ref.end()) {
                    Transform* found = child->is_string() ? object->transform().Find(child->get<std::string>()) : nullptr;
                    if (!found) {
                        error = "template \"" + path->get<std::string>() + "\" has no child " + Shown(*child);
                        return nullptr;
                    }
                    object = &found->sceneObject();
                }
            } else {
                auto id = ref.find("id");
                if (id == ref.end() || !id->is_number_integer()) {
                    error = "a reference needs an \"id\" or a \"template\", got " + Shown(ref);
                    return nullptr;
                }
                auto it = byId_.find(id->get<int64_t>());
                if (it == byId_.end()) {
                    error = "no object has id " + Shown(*id);
                    return nullptr;
                }
                // Any id works here, earlier or later in the list, because filling starts after
                // every object is created.
                object = entries_[it->second].object;
            }
            std::string typeName;
            // A type that is missing or not text leaves typeName empty, and the message then names
            // the field's own target type.
            if (auto type = ref.find("type"); type != ref.end() && type->is_string()) typeName = type->get<std::string>();
            Object* picked = target.pick(*object, typeName);
            if (!picked) {
                error = "object \"" + object->name() + "\" has no " +
                        (typeName.empty() ? std::string(target.typeName) : typeName);
            }
            return picked;
        });
        component.Fields(reader);
        reader.Finish();
    }
}

// Roots stand for their whole trees. entries_ is cleared too, as its object pointers are dead
// afterwards.
void SceneReader::Discard() {
    for (SceneObject* root : roots_) DestroyImmediate(root);
    roots_.clear();
    entries_.clear();
}

}  // namespace ic
