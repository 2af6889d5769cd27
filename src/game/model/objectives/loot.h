#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "game/ids/kinds.h"
#include "game/model/engine_classes.h"
#include "game/model/rarity.h"
#include "korvane/ecs/marks.h"
#include "korvane/localization/localization_key.h"
#include "korvane/tags/tag.h"

namespace game {

/// How much of its item it pays out.
struct Cost {
    int Value = 0;
    KR_FIELDS(Value);
};

/// Its item joins the mission's loot.
struct TemporaryItem {
    KRTag ItemTag;
    KR_FIELDS(ItemTag);
};

struct IncreaseTemporaryItemRequest : IKREcsRequest {
    KRTag ItemTag;
    int Value = 0;
};

/// Pays straight into the wallet.
struct IncreaseItemRequest : IKREcsRequest {
    int value = 0;
    KRTag itemTag;
};

struct LootBox {};

struct RarityRef {
    game::Rarity Rarity = game::Rarity::Common;
    KR_FIELDS(Rarity);

    void PoolReset(const RarityRef&) { Rarity = game::Rarity::Common; }
};

struct VisualPart {
    KRStuff stuff;
    Ref<SceneObject> partObject;
    KR_FIELDS(stuff, partObject);
};

/// The look of a gear pickup, for each type of gear.
struct StuffGraphicData {
    std::vector<VisualPart> Visuals;
    KR_FIELDS(Visuals);
};

struct BlueprintVisual {
    KRTag blueprintTag;
    Ref<SceneObject> partObject;
    KR_FIELDS(blueprintTag, partObject);
};

struct BlueprintGraphicData {
    KRLocalizationKey BlueprintKey;  ///< The caption.
    std::vector<BlueprintVisual> BlueprintVisuals;
    KR_FIELDS(BlueprintKey, BlueprintVisuals);
};

struct LootCase {
    Ref<SceneObject> caseRoot;
    Ref<SceneObject> caseLid;
    Ref<SceneObject> content;
    float openAnimationDuration = 0;  ///< Seconds.
    float spawnDelayValue = 0;        ///< Seconds.
    Ease caseRootEase = Ease::Unset;
    Ease caseLidEase = Ease::Unset;
    Ref<ParticleSystem> spawnFX;
    KRTag audioTag;
    KR_FIELDS(Optional(caseRoot), Optional(caseLid), Optional(content), openAnimationDuration, spawnDelayValue,
              caseRootEase, caseLidEase, spawnFX, audioTag);
};

}  // namespace game
