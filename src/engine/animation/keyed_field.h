#pragma once

#include <functional>

#include "engine/animation/clip.h"

namespace engine {

class SceneObject;

/// A number, vector or colour of a component that a clip keys. Good for as long as its object lives.
struct KeyedField {
    std::function<Vec4()> read;
    std::function<void(Vec4)> write;
};

/// Refuses the track when the object has no such field.
KeyedField FindKeyedField(SceneObject& object, const Clip::Track& track);

}  // namespace engine
