#pragma once

#include <vector>

#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/tags/tag.h"

namespace game {

struct PlaySoundRequest : IKREcsRequest {
    KRTag soundTag;
    bool loop = false;
    Ref<SceneObject> transformTarget;  ///< The sound follows it.
    float spatialBlend = 0;            ///< From 0, heard everywhere alike, to 1.
    AudioRolloffMode rolloffMode{};    ///< Logarithmic at first.
    float minDistance = 1;             ///< Metres.
    float maxDistance = 25;            ///< Metres.

    PlaySoundRequest() = default;
    PlaySoundRequest(KRTag sound, PackedEntity target) : IKREcsRequest{target}, soundTag(sound) {}
};

/// Played when it throws, explodes, opens or bounces.
struct AudioOnAction {
    std::vector<KRTag> audioTags;
    KR_FIELDS(audioTags);
};

struct AudioOnDamage {
    std::vector<KRTag> audioTags;
    KR_FIELDS(audioTags);
};

struct AudioOnDie {
    std::vector<KRTag> audioTags;
    KR_FIELDS(audioTags);
};

/// Played when a DropRequest reaches it.
struct SoundOnRequest {
    KRTag audioTag;
    KR_FIELDS(audioTag);
};

struct SFXPlayDelayTimer : IKREcsTimer {};

struct AudioObjectToggle {
    Ref<SceneObject> AudioHolder;  ///< Active exactly while sound effects are switched on.
    KR_FIELDS(AudioHolder);
};

}  // namespace game
