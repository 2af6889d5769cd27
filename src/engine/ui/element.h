#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

class Brush;

/// A component of the interface. Its object has a rectangle, whether or not content gives it one.
class Element : public Component {
public:
    RectTransform& GetRect() const {
        if (!_rect) _rect = &RectTransform::Of(GetObject());
        return *_rect;
    }

    /// Whether a pointer inside its rectangle stops at its object.
    virtual bool CatchesPointers() const { return false; }

    /// Changes how its object and all below it are painted. It comes before the object's own Paint.
    virtual void Style(Brush&) const {}
    virtual void Paint(const Brush&) const {}

protected:
    void OnWake() override { GetRect(); }

private:
    mutable RectTransform* _rect = nullptr;
};

}  // namespace engine
