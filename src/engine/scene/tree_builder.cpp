/*
 * Turns content files and existing objects into detached trees, which sleep until Place hands them
 * to the scenes. From JSON, objects and their components are read recursively with one shared
 * Reader, whose Finish runs once the whole tree has been read. A copy is made in two passes, the
 * shape first and the component fields second, so that references within the tree can be mapped to
 * their copies.
 */
#include "engine/scene/tree_builder.h"

#include "engine/assets/content_files.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

constexpr std::string_view kEnabledKey = "enabled";

template <class T>
T ValueOf(const Json& json) {
    T value;
    value_forms::Read(value, json);
    return value;
}

/// Looks among the holder's descendants, then among its parent's, and so on outwards.
Ref<SceneObject> FindNearest(SceneObject& holder, const Json& path) {
    // For "#Body/Head" the name is "Body", and "Head" is then looked up from the match.
    const std::string_view text = std::string_view(path.AsString()).substr(1);
    const std::string_view name = text.substr(0, text.find('/'));
    for (Ref<SceneObject> scope = holder; scope; scope = scope->Parent()) {
        std::vector<Ref<SceneObject>> found;
        scope->VisitTree(Inactive::Include, [&](SceneObject& object) {
            if (object.Name() == name) found.emplace_back(object);
        });
        // Two of a name are a fault only within the same scope; a nearer match hides those farther
        // out.
        if (found.size() > 1) path.Fail("'{}' could be '{}' or '{}'", name, found[0]->Path(), found[1]->Path());
        // The nearest match is final: if the rest of the path is missing from there, the result is
        // empty and no wider scope is tried.
        if (!found.empty()) return name == text ? found[0] : found[0]->Find(text.substr(name.size() + 1));
    }
    return {};
}

SceneObject& FindTarget(SceneObject& holder, const Json& path) {
    const std::string& text = path.AsString();
    if (text.starts_with('@')) return Templates::Get().LoadNow(text.substr(1));
    const Ref<SceneObject> target = text.starts_with('#') ? FindNearest(holder, path) : holder.Find(text);
    if (!target) path.Fail("there is no object '{}' as seen from '{}'", text, holder.Path());
    return *target;
}

Reader::Resolver ResolverFor(SceneObject& holder) {
    // Offers the object before its components and stops at the first that is accepted. The holder
    // is captured by reference, so it has to outlive the reader's use of this.
    return [&holder](const Json& path, FunctionRef<bool(Object&)> accept) {
        SceneObject& target = FindTarget(holder, path);
        if (accept(target)) return;
        for (const auto& component : target.Components()) {
            if (accept(*component)) return;
        }
    };
}

std::unique_ptr<Component> AsComponent(std::unique_ptr<Object> object) {
    // Checked before release, so that an object of the wrong type is still freed by its owner when
    // this fails.
    if (!dynamic_cast<Component*>(object.get())) Fail("{} is not a component", TypeName(typeid(*object)));
    return std::unique_ptr<Component>(static_cast<Component*>(object.release()));
}

}  // namespace

std::unique_ptr<SceneObject> TreeBuilder::FromFile(const std::string& key) {
    // The root is named after the last part: "Props/Crate" gives "Crate". Without a slash, npos
    // plus 1 wraps to 0 and keeps the whole key.
    return FromJson(ContentFiles::Get().Read(key), key.substr(key.rfind('/') + 1));
}

std::unique_ptr<SceneObject> TreeBuilder::FromJson(const Json& json, std::string name) {
    std::unique_ptr<SceneObject> root = SceneObject::MakeDetached(std::move(name));
    Reader reader;
    ReadObject(*root, json, reader);
    reader.Finish();
    return root;
}

void TreeBuilder::ReadObject(SceneObject& object, const Json& json, Reader& reader) {
    reader.Attempt(json, [&] {
        // First, so that the children can inherit it.
        if (const Json* layer = json.Find("layer"))
            reader.Attempt(*layer, [&] { object._layer = Layers::Read(*layer); });
        for (const Json::Member& member : json.Members()) {
            // A null member counts as absent.
            if (!member.value.IsNull()) reader.Attempt(member.value, [&] { ReadMember(object, member, reader); });
        }
    });
}

void TreeBuilder::ReadMember(SceneObject& object, const Json::Member& member, Reader& reader) {
    const auto& [key, value] = member;
    if (key == "name") return object.SetName(value.AsString());
    if (key == "active") return object.SetActive(value.AsBool());
    if (key == "position") return object.SetLocalPosition(ValueOf<Vec3>(value));
    if (key == "rotation") return object.SetLocalRotation(ValueOf<Quat>(value));
    if (key == "scale") return object.SetLocalScale(ValueOf<Vec3>(value));
    if (key == "children") return ReadChildren(object, value, reader);
    // ReadObject has read it already; without this line it would be refused as unknown.
    if (key == "layer") return;
    if (key != "components") value.Fail("an object has no field '{}'", key);
    for (const Json::Member& component : value.Members()) {
        if (!component.value.IsNull())
            reader.Attempt(component.value, [&] { ReadComponent(object, component, reader); });
    }
}

void TreeBuilder::ReadChildren(SceneObject& parent, const Json& json, Reader& reader) {
    const auto read = [&](std::string name, const Json& description) {
        if (description.IsNull()) return;
        SceneObject& child = parent.Attach(SceneObject::MakeDetached(std::move(name)));
        // A starting value, which the child's own layer replaces when it has one.
        child._layer = parent._layer;
        ReadObject(child, description, reader);
    };
    if (json.IsArray()) {
        // The name is the number of children so far, so a null takes no number: [a, null, b] gives
        // "0" and "1".
        for (const Json& child : json.Items()) read(std::to_string(parent.ChildCount()), child);
    } else {
        for (const auto& [name, child] : json.Members()) read(name, child);
    }
}

void TreeBuilder::ReadComponent(SceneObject& object, const Json::Member& member, Reader& reader) {
    const std::string name = member.key.substr(0, member.key.find('#'));  // "BoxCollider#2" is a second one.
    const RegisteredType* type = TypeRegistry::Get().Find(name);
    if (!type) member.value.Fail("there is no component '{}'", name);

    Component& component = object.Attach(AsComponent(type->create()));
    if (const Json* enabled = member.value.Find(kEnabledKey)) component._enabled = enabled->AsBool();
    // Set anew for each component, as its paths are looked up from the object that holds it.
    reader.SetResolver(ResolverFor(object));
    // The cast to void gives the address of the whole object, which can differ from that of its
    // Component base.
    type->record().Read(dynamic_cast<void*>(&component), member.value, reader, kEnabledKey);
}

std::unique_ptr<SceneObject> TreeBuilder::CopyOf(const SceneObject& original) {
    CopyMap copies;
    std::unique_ptr<SceneObject> copy = CopyShape(original, copies);
    // Switched-off children are included, or their copied components would keep their initial
    // fields.
    original.VisitTree(Inactive::Include, [&](const SceneObject& object) {
        for (const auto& component : object._components) {
            const Component& from = *component;
            const RecordType& type = TypeRegistry::Get().Of(typeid(from)).record();
            type.Copy(dynamic_cast<const void*>(&from), dynamic_cast<void*>(copies.at(&from)), copies);
        }
    });
    return copy;
}

std::unique_ptr<SceneObject> TreeBuilder::CopyShape(const SceneObject& original, CopyMap& copies) {
    std::unique_ptr<SceneObject> copy = SceneObject::MakeDetached(original._name);
    copy->_layer = original._layer;
    copy->_active = original._active;
    // Written directly, as a new object's world pose starts out stale. Being active in the
    // hierarchy is not copied; that is settled when the tree is placed.
    copy->_local = original._local;
    copies[&original] = copy.get();
    for (const auto& component : original._components) {
        const Component& from = *component;
        Component& to = copy->Attach(AsComponent(TypeRegistry::Get().Of(typeid(from)).create()));
        to._enabled = from._enabled;
        copies[&from] = &to;
    }
    for (const auto& child : original._children) copy->Attach(CopyShape(*child, copies));
    return copy;
}

SceneObject& TreeBuilder::Place(std::unique_ptr<SceneObject> tree, Ref<SceneObject> parent) {
    return Scenes::Get().Adopt(std::move(tree), parent);
}

}  // namespace engine
