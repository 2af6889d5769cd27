#pragma once

#include <optional>

#include "game/ids/namespace.h"
#include "game/services/core/audio_service.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/system.h"
#include "korvane/events/events_service.h"
#include "korvane/pools/pools_service.h"

namespace game {

/// The base of the game's systems, with what nearly all of them do.
class GameSystem : public KRECSSystem {
protected:
    /// Throws when the template has no pool, or its object no entity.
    Entity SpawnEntity(const KRPrefab& prefab, const KRPrefabSpawnSettings& settings = {}) const;

    SoundHandle PlaySound(const KRTag& sound, const SoundOptions& options = {}) const {
        return _audio->PlaySound(sound, options);
    }

    void PlayAll(const std::vector<KRTag>& sounds) const;
    /// One at random; nothing for an empty list.
    void PlayOneOf(const std::vector<KRTag>& sounds) const;

    template <class... Payload>
    void Broadcast(const KREvent& event, Payload... payload) const {
        _events->Broadcast(event, payload...);
    }

    /// The entity that a request or a link is aimed at, while it lives.
    template <class Aimed>
    std::optional<Entity> TargetOf(Entity holder) const {
        const Aimed* aimed = holder.TryGet<Aimed>();
        return aimed ? Unpack(aimed->TargetPackedEntity) : std::nullopt;
    }

    KRInject<IKRPoolsService> _pools{*this};
    KRInject<IKREventsService> _events{*this};

private:
    KRInject<IAudioService> _audio{*this};
};

/// Puts a component without fields on the entity, or takes it off.
template <class Tag>
void SetTag(Entity entity, bool present) {
    if (present) {
        entity.GetOrAdd<Tag>();
    } else {
        entity.Delete<Tag>();
    }
}

}  // namespace game
