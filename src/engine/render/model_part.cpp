/*
 * Checks a part's own numbers against fixed limits and reports a breach through the JSON it came
 * from.
 */
#include "engine/render/model_part.h"

#include "engine/assets/json.h"

namespace engine {

void ModelPart::OnLoaded(const Json& source) const {
    constexpr int kMostSides = 96, kMostCopies = 256, kLastSlot = 7;
    if (sides < 3 || sides > kMostSides) source.Fail("a shape has 3 to {} sides", kMostSides);
    if (repeat.count < 0 || repeat.count > kMostCopies) source.Fail("a part repeats 0 to {} times", kMostCopies);
    // A slot left out passes, since the part can take its group's.
    if (material && (*material < 0 || *material > kLastSlot)) source.Fail("material slots are 0 to {}", kLastSlot);
    if (size.x < 0 || size.y < 0 || size.z < 0) source.Fail("a size is not negative");
    // The points are counted only for the shapes built from them.
    if (shape == PartShape::Extrusion && points.size() < 3) source.Fail("an extrusion needs three points or more");
    if (shape == PartShape::Lathe && points.size() < 2) source.Fail("a lathe needs two points or more");
}

}  // namespace engine
