#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/module.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace engine {

class Camera;
class Lighting;
class Renderer;

/// The running components of one kind, in the order in which they were enabled.
template <class T>
class Roster {
public:
    void Add(T& member) { _members.push_back(&member); }
    /// Searches from the end, where the short-lived ones are.
    void Remove(T& member) { _members.erase(std::find(_members.rbegin(), _members.rend(), &member).base() - 1); }

    const std::vector<T*>& All() const { return _members; }

private:
    std::vector<T*> _members;
};

/// What a slow device can do without.
struct Quality {
    bool shadows = true;
    bool smoothEdges = true;
};

/// All that there is to draw. It is only data: a Painter turns it into pixels.
class Stage : public Module<Stage> {
public:
    Stage();

    /// The camera whose view the screen shows; empty when none runs.
    Ref<Camera> ScreenCamera() const;
    /// The last enabled on any of those layers; empty when there is none.
    Ref<Lighting> LightingFor(LayerMask layers) const;

    Quality quality;
    Roster<Camera> cameras;
    Roster<Lighting> lightings;
    Roster<Renderer> renderers;
};

}  // namespace engine
