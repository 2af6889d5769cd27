/*
 * Copies templates and has the root's container inject the copies.
 */
#include "korvane/core/instantiate.h"

#include <algorithm>

namespace korvane {

Component& detail::InjectTwin(const Component& original, SceneObject& copy) {
    const auto& siblings = original.GetObject().Components();
    const auto place = std::ranges::find_if(siblings, [&](const auto& sibling) { return sibling.get() == &original; });
    // Relies on the copy holding its components in the original's order: the index of the original
    // among its siblings picks the twin, without a search by type.
    Component& twin = *copy.Components()[place - siblings.begin()];
    KRContextRoot::Container().Inject(&twin);
    return twin;
}

Ref<SceneObject> KRInstantiate(Ref<SceneObject> original, Vec3 position, Quat rotation) {
    if (!original) return {};
    SceneObject& copy = Instantiate(*original, position, rotation);
    KRContextRoot::Container().Inject(copy, false);
    return copy;
}

}  // namespace korvane
