#pragma once

#include <string>
#include <vector>

#include "engine/core/module.h"
#include "engine/core/ordered_map.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Trees of objects that are loaded to be copied. A template itself never wakes.
class Templates : public Module<Templates>, public Object {
public:
    /// Spreads many loads over frames.
    Task<Ref<SceneObject>> Load(std::string key);
    /// Throws a ContentError with all of the file's faults.
    SceneObject& LoadNow(const std::string& key);

    static bool IsValid(const std::string& key);
    /// Empty unless it is loaded.
    Ref<SceneObject> Find(const std::string& key) const { return _loaded.GetOr(key, {}); }
    /// Copies that were made stay as they are.
    void Release(const std::string& key);

private:
    static constexpr int kLoadsPerFrame = 16;

    OrderedMap<std::string, Ref<SceneObject>> _loaded;
    std::vector<std::string> _loading;
    int _busyFrame = -1;
    int _loadsLeft = 0;  ///< In that frame.
};

/// Copies a template or any other object, with its references into itself remapped, and wakes the copy in the call.
SceneObject& Instantiate(const SceneObject& original, Ref<SceneObject> parent = {}, Keep keep = Keep::LocalPose);
/// The copy wakes at that world pose.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});

}  // namespace engine
