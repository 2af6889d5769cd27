/*
 * Answers the requests for gear, blueprints and loot boxes, and then labels the gear and
 * blueprints. A request names its dropper, whose components decide whether the drop is planted by
 * the level or left to chance; a level with DropDisable stops the chance but not the planted ones.
 * The fresh entity gets its contents first and is then thrown by the shared ThrowDrop. The two
 * Init systems later read those contents from the spawned entity to set its name, look, colour or
 * amount, so the contents have to be filled in when it is dropped.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/list.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ids/tags.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/pickups.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/model/spawning/drops.h"
#include "game/model/spawning/spawn_points.h"
#include "game/services/core/views_service.h"
#include "game/services/meta/drop_chance_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/drop_systems.h"
#include "game/systems/objectives/pickups.h"
#include "game/systems/objectives/throws.h"
#include "korvane/localization/localization_service.h"

namespace game {
namespace {

using LevelsWithoutDrops = Filter<With<LevelController, DropDisable>>;

/// Throws a fresh drop from where it lies. `how` is a StuffDrop or a LootBoxDrop; a half circle lies towards `front`.
void ThrowDrop(Entity drop, const auto& how, Vec3 front) {
    constexpr float kProtectionTime = 1;  // seconds
    // Comes before the check for a collider, so a drop without one is still reported as spawned,
    // but it stays where it lies.
    drop.Set(SpawnedEvent{});
    if (!drop.Has<ColliderRef>()) return;

    SceneObject& object = ObjectOf(drop);
    SetDetectable(drop, true);
    object.SetLocalScale(kOne);
    const Vec3 landing =
        DrawPointAround(object.Position(), how.SpawnRadius, how.IsHalfRadius, front) + kUp * how.OffsetY;
    if (!how.WithAnim) object.SetPosition(landing);
    if (how.WithIgnorePickup) StartTimer<IgnorePickUpTimer>(drop, kProtectionTime);
    // A drop is a single piece, so the delay is that of the animation alone, with no stagger by
    // index. LocalMove is the one type that is not thrown by tween here.
    if (how.AnimData.type != TweenType::LocalMove) ThrowByTween(object, landing, how.AnimData, how.AnimData.delay);
}

}  // namespace

/// Drops a piece of gear or a blueprint: the one that the level has planted, or else one by chance.
class StuffDropSystem final : public GameSystem {
    Filter<With<StuffDropRequest>> _requests{*this};
    LevelsWithoutDrops _bans{*this};
    KRInject<KRStuffService> _stuffs{*this};

    void Tick() override {
        for (Entity request : _requests) {
            const auto dropper = TargetOf<StuffDropRequest>(request);
            // StuffDrop is read for the throw and TagRef is asked of planted droppers too, not
            // only of those left to chance.
            if (!dropper || !dropper->Has<StuffDrop>() || !dropper->Has<TagRef>()) continue;
            // A ManualStuffDrop goes past the ban and the chances, both of which are checked in
            // DropByChance alone.
            const auto drop = dropper->Has<ManualStuffDrop>() ? DropPlanted(*dropper) : DropByChance(*dropper);
            if (drop) ThrowDrop(*drop, dropper->Get<StuffDrop>(), ObjectOf(*dropper).Forward());
        }
    }

    std::optional<Entity> DropPlanted(Entity dropper) const {
        const auto& planted = dropper.Get<ManualStuffDrop>();
        if (planted.IsBlueprint) return DropBlueprint(dropper, planted.BlueprintTag);
        // Planted gear may leave the piece open: an unset Stuff is drawn at random, but the rarity
        // is still the planted one, not the one that came with the draw.
        const KRStuff stuff = planted.Stuff.IsSet() ? planted.Stuff : _stuffs->GetRandomStuff().stuff;
        return DropGear(dropper, {stuff, planted.StuffRarityType});
    }

    // Decides in two steps: first whether this kind of dropper gives anything now, then whether it
    // is gear or a blueprint. A ban ends it before the service is asked.
    std::optional<Entity> DropByChance(Entity dropper) const {
        if (!_bans.IsEmpty() || !_stuffs->CanDropFromObject(KindOf(dropper))) return std::nullopt;
        return _stuffs->IsStuffDropFromObject(KindOf(dropper)) ? DropGear(dropper, _stuffs->GetRandomStuff())
                                                               : DropBlueprint(dropper, _stuffs->GetDropBlueprintTag());
    }

    // None when the prefab did not spawn, is no entity or has no StuffRef; Tick then throws
    // nothing.
    std::optional<Entity> DropGear(Entity dropper, const StuffPiece& piece) const {
        const auto gear = TrySpawn(_stuffs->GetStuffDropPrefab(), dropper);
        if (!gear || !gear->Has<StuffRef>()) return std::nullopt;
        gear->Get<StuffRef>().Stuff = piece.stuff;
        // InitStuffSystem reads RarityRef without having it in its filter, so it is added here if
        // the prefab lacks it.
        gear->GetOrAdd<RarityRef>().Rarity = piece.rarity;
        return gear;
    }

    std::optional<Entity> DropBlueprint(Entity dropper, const KRTag& kind) const {
        const auto blueprint = TrySpawn(_stuffs->GetBlueprintDropPrefab(), dropper);
        if (!blueprint || !blueprint->Has<TemporaryItem>()) return std::nullopt;
        blueprint->Get<TemporaryItem>().ItemTag = kind;
        // Cost is optional for the drop, but InitBlueprintSystem asks for it, so a blueprint
        // without one gets no caption.
        if (auto* cost = blueprint->TryGet<Cost>()) cost->Value = _stuffs->GetDropBlueprintCount();
        return blueprint;
    }

    std::optional<Entity> TrySpawn(const KRPrefab& prefab, Entity dropper) const {
        const Ref<SceneObject> object = _pools->Spawn(prefab, {PositionOf(dropper), kIdentity});
        // Tolerates a spawn that gives nothing, so a failed one costs the drop and not the whole
        // pass.
        return object ? EntityOf(*object) : std::nullopt;
    }
};
KR_SYSTEM(StuffDropSystem);

/// Drops a loot box, at a chance that depends on how many the level has dropped already.
class LootBoxDropSystem final : public GameSystem {
    Filter<With<LootBoxDropRequest>> _requests{*this};
    LevelsWithoutDrops _bans{*this};
    KRInject<LootBoxService> _lootBoxes{*this};
    KRInject<DropChanceService> _chances{*this};

    void Tick() override {
        for (Entity request : _requests) {
            const auto dropper = TargetOf<LootBoxDropRequest>(request);
            if (!dropper || !dropper->Has<LootBoxDrop>() || !dropper->Has<TagRef>()) continue;
            const auto& drop = dropper->Get<LootBoxDrop>();
            // A planted box needs no luck and ignores the ban, as both are looked at in IsLucky.
            if (dropper->Has<ManualLootBoxDrop>() || IsLucky(drop.DropChance)) Drop(drop, PositionOf(*dropper));
        }
    }

    bool IsLucky(const std::vector<float>& chances) const {
        if (!_bans.IsEmpty()) return false;
        // The number of boxes dropped so far picks the chance, and the last one serves for all
        // further boxes. With chances of 1, 0.5 and 0.1 the first box has 1, the second 0.5, and
        // the third and later ones 0.1.
        const float chance = At(chances, std::min(_lootBoxes->GetLootBoxInLevel(), Count(chances) - 1));
        return _chances->CheckGuaranteedRandom(KRTags::LootBox__Game, "LootBox_Game", chance);
    }

    void Drop(const LootBoxDrop& drop, Vec3 position) const {
        const Entity box = SpawnEntity(drop.LootBoxPrefab, {position, kIdentity});
        // Planted boxes count as well. The count is raised within the loop, so a second dropper in
        // the same pass already faces the next chance.
        _lootBoxes->SetLootBoxInLevel(_lootBoxes->GetLootBoxInLevel() + 1);
        // The front is the reverse of the box's own forward direction, whereas gear takes the
        // dropper's.
        ThrowDrop(box, drop, -ObjectOf(box).Forward());
    }
};
KR_SYSTEM(LootBoxDropSystem);

/// Gives dropped gear its look, its name and the colour of its rarity.
class InitStuffSystem final : public GameSystem {
    static constexpr float kPlateMargin = 1;  // units of the caption's canvas

    // Init is not added here, so the same values are written again in each pass until the gear has
    // it.
    Filter<With<StuffRef, TextRef, ImageRef, Spawned, ParticleSystemsRef>, Without<Init>> _fresh{*this};
    KRInject<KRStuffService> _stuffs{*this};
    KRInject<ViewsService> _views{*this};

    void Tick() override {
        for (Entity gear : _fresh) {
            const KRStuff& stuff = gear.Get<StuffRef>().Stuff;
            const Color color = _views->GetRarityColor(gear.Get<RarityRef>().Rarity);
            for (const VisualPart& part : gear.Get<StuffGraphicData>().Visuals) {
                // Each part is switched on or off, so nothing stays visible from an earlier piece,
                // and several parts may belong to the same one.
                part.partObject->SetActive(part.stuff == stuff);
            }
            Caption(gear, stuff.IsSet() ? _stuffs->GetName(stuff) : "", color);
            for (const Ref<ParticleSystem>& effect : gear.Get<ParticleSystemsRef>().FXs) effect->SetStartColor(color);
        }
    }

    static void Caption(Entity gear, const std::string& name, Color color) {
        Text& text = *gear.Get<TextRef>().Value;
        Image& plate = *gear.Get<ImageRef>().Instance;
        text.SetText(name);
        plate.SetColor(color);
        // The width follows the text, so the text has to be set first: bounds 3.5 wide make a
        // plate of 4.5.
        plate.GetObject().Require<RectTransform>().SetWidth(text.Bounds().Size().x + kPlateMargin);
    }
};
KR_SYSTEM(InitStuffSystem);

/// Writes on a dropped blueprint how many it is worth.
class InitBlueprintSystem final : public GameSystem {
    // Cost is in the filter because the amount comes from it; DropBlueprint has filled it in by
    // then.
    Filter<With<TemporaryItem, Cost, BlueprintGraphicData, TextRef, Spawned>, Without<Init>> _fresh{*this};
    KRInject<IKRLocalizationService> _localization{*this};

    void Tick() override {
        for (Entity blueprint : _fresh) {
            const std::string caption = _localization->GetTextByKey(blueprint.Get<BlueprintGraphicData>().BlueprintKey);
            // Nothing is put between the two, so any space must come from the localized text: "x"
            // and 5 give "x5".
            blueprint.Get<TextRef>().Value->SetText(Format("{0}{1}", caption, blueprint.Get<Cost>().Value));
        }
    }
};
KR_SYSTEM(InitBlueprintSystem);

}  // namespace game
