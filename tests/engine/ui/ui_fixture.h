/*
 * Gives the UI tests a canvas built from JSON, lookups by name and pointer input that has taken
 * effect when the call returns. Show comes first: it sets the canvas that the lookups search, and
 * a later call replaces it. Each input helper queues its event and then runs frames to deliver it.
 */
#pragma once

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rect.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '[' << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ']';
}

MATCHER_P4(IsRect, x, y, width, height, "") {
    return Distance(arg.Min(), Vec2(x, y)) < 0.01f && Distance(arg.Size(), Vec2(width, height)) < 0.01f;
}

/// One overlay canvas on a screen of 540 by 960, so that units are pixels.
class UiFixture : public test::EngineTest {
protected:
    /// Builds the canvas with those children and runs a frame.
    void Show(std::string_view children) {
        _canvas = Build(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": {}}})", children));
        RunFrames();
    }

    // The name has to exist below the canvas, since the result is dereferenced unchecked.
    SceneObject& Named(std::string_view name) const { return *_canvas->FindDescendant(name); }
    template <class T = RectTransform>
    T& The(std::string_view name) const {
        return Named(name).Require<T>();
    }
    Rect Where(std::string_view name) const { return The(name).ScreenRect(); }

    void Pointer(PointerPhase phase, Vec2 position, int id = 0) {
        InputDevice::Push({phase, position, id});
        RunFrames();
    }
    void Tap(Vec2 position) {
        InputDevice::Tap(position);
        RunFrames();
    }

    Ref<SceneObject> _canvas;
};

}  // namespace engine
