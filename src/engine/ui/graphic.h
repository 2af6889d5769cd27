#pragma once

#include "engine/math/color.h"
#include "engine/ui/element.h"

namespace engine {

/// An element that is drawn. Its colour multiplies whatever it shows.
class Graphic : public Element {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// However transparent it is.
    bool CatchesPointers() const override { return _blocksHits; }
    void SetBlocksHits(bool blocksHits) { _blocksHits = blocksHits; }

protected:
    explicit Graphic(bool blocksHits = true) : _blocksHits(blocksHits) {}

private:
    Color _color;
    bool _blocksHits;
    KR_FIELDS(_color, _blocksHits);
};

}  // namespace engine
