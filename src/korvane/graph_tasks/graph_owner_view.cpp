/*
 * Starts the graph owners of its object on Init and stops them when it is destroyed, state
 * machines ahead of the others both times.
 */
#include "korvane/graph_tasks/graph_owner_view.h"

#include <algorithm>

#include "engine/graph/graph_owner.h"

namespace korvane {

// The count includes this view, so 1 is the normal result; a second view would start the same
// graphs again.
void KRGraphOwnerView::OnLoaded(const Json& source) {
    if (GetObject().GetComponents<KRGraphOwnerView>().size() > 1) source.Fail("an object takes only one of these");
}

void KRGraphOwnerView::Init() {
    for (const Ref<GraphOwner>& owner : Owners()) owner->Start();
}

void KRGraphOwnerView::OnDestroy() {
    if (!IsInjected()) return;
    for (const Ref<GraphOwner>& owner : Owners()) owner->Stop();
}

std::vector<Ref<GraphOwner>> KRGraphOwnerView::Owners() const {
    std::vector<Ref<GraphOwner>> owners = GetObject().GetComponents<GraphOwner>();
    // The partition is stable, so owners of one kind keep their component order.
    std::stable_partition(owners.begin(), owners.end(),
                          [](const Ref<GraphOwner>& owner) { return owner->IsStateMachine(); });
    return owners;
}

}  // namespace korvane
