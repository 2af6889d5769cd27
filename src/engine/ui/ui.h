#pragma once

#include <vector>

#include "engine/core/module.h"
#include "engine/ui/fonts.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class Canvas;
class Control;
class RectTransform;

/// The interface's part of the frame. A frame in which nothing changes does next to no work.
class Ui : public Module<Ui> {
public:
    Ui();

    /// At the start of a frame: fits the canvases to the screen and delivers what the pointers did.
    void RouteInput();
    /// At the end of a frame, or whenever sizes are needed sooner: lays out all that is dirty.
    void UpdateLayout();
    int LayoutPassCount() const { return _layoutPasses; }

    /// The running canvases that are sorted by themselves: by space, then order, then distance or age.
    std::vector<const Canvas*> CanvasesBackToFront() const;
    /// Whether `back` is drawn before `front`, in that order; both must be sorted by themselves.
    static bool IsBehind(const Canvas& back, const Canvas& front);

    /// The control that was pressed last.
    Ref<Control> Selected() const { return _selected; }
    void Select(Ref<Control> control) { _selected = control; }

private:
    friend class Canvas;
    friend class RectTransform;

    void QueueLayout(RectTransform& rect);
    void RunLayoutPass();
    void FitCanvases();

    Fonts _fonts;
    PointerRouter _router;
    std::vector<Canvas*> _canvases;  ///< Each takes itself off when it stops running.
    std::vector<Ref<RectTransform>> _dirty;
    Ref<Control> _selected;
    Vec2 _fittedScreenSize;
    int _layoutPasses = 0;
};

}  // namespace engine
