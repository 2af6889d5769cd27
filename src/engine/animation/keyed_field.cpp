/*
 * Resolves a path such as "CanvasGroup.alpha" to a pair of functions that read and write the value
 * as a Vec4. The path is split at its first dot into an owner and a field name. Find looks up the
 * owner and FieldOf copies the field's bytes; an empty result stands for "not found" until
 * FindKeyedField refuses the track.
 */
#include "engine/animation/keyed_field.h"

#include <cstring>

#include "engine/assets/type_registry.h"
#include "engine/core/list.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// 0 for a type that is not made of floats.
std::size_t BytesOf(const Type& type) {
    if (&type == &TypeOf<float>()) return sizeof(float);
    if (&type == &TypeOf<Vec2>()) return sizeof(Vec2);
    if (&type == &TypeOf<Vec3>()) return sizeof(Vec3);
    return &type == &TypeOf<Color>() ? sizeof(Color) : 0;
}

/// `locate` gives the record, which may have moved since the last time.
template <class Locate>
KeyedField FieldOf(const RecordType& type, Locate locate, std::string_view name) {
    const Field* field = FindFirst(type.Fields(locate()), [&](const Field& f) { return f.name == name; });
    const std::size_t bytes = field ? BytesOf(field->type()) : 0;
    if (bytes == 0) return {};
    const auto read = [=] {
        Vec4 value(0);
        // Copies just the field's own floats, so the remaining components stay 0; the write below
        // copies back the same number of bytes.
        std::memcpy(static_cast<void*>(&value), field->In(locate()), bytes);
        return value;
    };
    return {read, [=](Vec4 value) { std::memcpy(field->In(locate()), &value.x, bytes); }};
}

KeyedField Find(SceneObject& object, std::string_view owner, std::string_view name) {
    // The material is reached through its renderer, and anew at each access, so no pointer to it
    // is kept.
    if (const Ref<Renderer> renderer = object.GetComponent<Renderer>(); renderer && owner == "Material") {
        return FieldOf(
            RecordTypeOf<Material>(), [=] { return &renderer->GetMaterial(); }, name);
    }
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>(); rect && owner == "RectTransform") {
        if (name != "sizeDelta") return {};  // Its other fields hold only through their setters.
        return {[=] { return Vec4(rect->SizeDelta(), 0, 0); }, [=](Vec4 size) { rect->SetSizeDelta(Vec2(size)); }};
    }
    for (const auto& held : object.Components()) {
        Component& component = *held;
        if (TypeName(typeid(component)) != owner) continue;
        // The cast to void* yields the start of the whole object, whatever base it is held by, to
        // match the record looked up by its dynamic type.
        const auto locate = [whole = dynamic_cast<void*>(&component)] { return whole; };
        return FieldOf(TypeRegistry::Get().Of(typeid(component)).record(), locate, name);
    }
    return {};
}

}  // namespace

KeyedField FindKeyedField(SceneObject& object, const Clip::Track& track) {
    const std::string_view path = track.field;
    KeyedField field = Find(object, path.substr(0, path.find('.')), path.substr(path.find('.') + 1));
    if (!field.write) track.joint.Fail("'{}' has no number, vector or colour '{}'", object.Path(), path);
    return field;
}

}  // namespace engine
