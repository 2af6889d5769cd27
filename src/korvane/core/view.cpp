/*
 * Runs a view's Init at injection and its PostInit one frame later.
 */
#include "korvane/core/view.h"

#include "engine/core/wait.h"
#include "korvane/core/context_root.h"

namespace korvane {

void KRView::OnFirstRun() {
    if (!IsInjected()) KRContextRoot::Container().InjectMembers(*this);
}

void KRView::OnInjected(IKRContainer& container) {
    // Set before Init, so that even when Init fails the first run does not inject again.
    _container = &container;
    Initialise();
}

Task<> KRView::Initialise() {
    Init();
    co_await NextFrame();
    PostInit();
}

}  // namespace korvane
