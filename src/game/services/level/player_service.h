#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "game/model/player/player_database.h"
#include "korvane/core/service.h"

namespace game {

class PlayerService final : public IKRService {
public:
    /// What the player has without any gear: the first parameter of each tag, in the database's order.
    std::vector<const IParameter*> GetParameters() const;
    /// At level 0; 0 when the player has no such parameter.
    float GetParameterValue(const KRTag& parameterTag) const;

    /// Where a revived player appears. It is not saved.
    void SaveLastPlayerPosition(Vec3 position) { _lastPosition = position; }
    bool IsSavedPlayerLastPosition() const { return _lastPosition.has_value(); }
    Vec3 GetLastPlayerPosition() const { return _lastPosition.value_or(kZero); }
    void ResetLastPlayerPosition() { _lastPosition.reset(); }

private:
    void Init() override;

    KRInject<PlayerDatabase> _database{*this};
    OrderedMap<KRTag, const IParameter*> _parameters;
    std::optional<Vec3> _lastPosition;
};

}  // namespace game
