#pragma once

#include "engine/core/ordered_map.h"
#include "engine/device/input.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Turns the reports of pointers into the events that handlers hear.
class PointerRouter {
public:
    void Route(const PointerInput& input);

private:
    void Press(const PointerInput& input);
    static void Move(PointerEvent& gesture, Vec2 position);
    static void StartDrag(PointerEvent& gesture);
    void Release(int id, bool mayClick);
    void Hover(Ref<SceneObject> hit, PointerEvent event);
    static void Turn(const PointerInput& input);

    OrderedMap<int, PointerEvent> _gestures;  ///< By pointer, while it is down.
    Ref<SceneObject> _hovered;
};

}  // namespace engine
