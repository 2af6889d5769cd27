#pragma once

#include <vector>

#include "game/ids/kinds.h"
#include "game/services/meta/comrade_service.h"
#include "game/views/comrades/comrade_views.h"
#include "korvane/core/view.h"

namespace game {

/// One part of a comrade's card. The comrade may be absent: the card of an empty choice.
class IComradeSetup {
public:
    virtual ~IComradeSetup() = default;
    virtual void Setup(KRComrade comrade) = 0;
};

/// The parts below an object that show a comrade, inactive ones included, in the order of the tree.
using ComradeSetups = std::vector<Ref<IComradeSetup>>;
ComradeSetups GatherComradeSetups(const SceneObject& root, Inactive inactive);
void SetupAll(const ComradeSetups& parts, const KRComrade& comrade);

/// A card: it hands its comrade to every part that the content put below it when it woke.
class ComradeCollectionCardControllerView final : public KRView {
public:
    void Setup(KRComrade comrade) {
        _comrade = comrade;
        UpdateView();
    }
    void UpdateView() const { SetupAll(_comradeSetups, _comrade); }

private:
    void PreInit() override { _comradeSetups = GatherComradeSetups(GetObject(), Inactive::Include); }

    KRInject<KRComradeService> _comradeService{*this};
    ComradeSetups _comradeSetups;
    KRComrade _comrade;
};

}  // namespace game
