#pragma once

#include "korvane/core/view.h"

namespace engine {
class GraphOwner;
}

namespace korvane {

/// Runs the graphs of its object from the moment when the services can be reached.
class KRGraphOwnerView final : public KRView {
    void OnLoaded(const Json& source);
    void Init() override;
    void OnDestroy() override;

    /// State machines first, then behaviour trees.
    std::vector<Ref<GraphOwner>> Owners() const;

    KR_FIELDS();
};

}  // namespace korvane
