#pragma once

#include <memory>
#include <string>

#include "engine/assets/type.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Makes trees of objects that are not yet in any scene, and so are not awake.
class TreeBuilder {
public:
    /// Throws a ContentError with all of the file's faults.
    static std::unique_ptr<SceneObject> FromFile(const std::string& key);
    static std::unique_ptr<SceneObject> FromJson(const Json& json, std::string name);
    /// Copies the listed fields; references into the tree point into the copy.
    static std::unique_ptr<SceneObject> CopyOf(const SceneObject& original);

    /// Puts the tree under `parent`, with the pose that it has as its local one, and wakes it.
    static SceneObject& Place(std::unique_ptr<SceneObject> tree, Ref<SceneObject> parent);

private:
    static void ReadObject(SceneObject& object, const Json& json, Reader& reader);
    static void ReadMember(SceneObject& object, const Json::Member& member, Reader& reader);
    static void ReadChildren(SceneObject& parent, const Json& json, Reader& reader);
    static void ReadComponent(SceneObject& object, const Json::Member& member, Reader& reader);
    static std::unique_ptr<SceneObject> CopyShape(const SceneObject& original, CopyMap& copies);
};

}  // namespace engine
