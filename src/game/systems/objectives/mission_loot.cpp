/*
 * Keeps the count of what a mission yields and shows cash gains as floating labels. Requests for
 * loot are summed with the cash bonus and passed to TemporaryItemService, whose TempItemAdded
 * event makes a label over the player. Bounties for the fallen go to the same service but draw
 * their own label over the body. IncreaseItemSystem stands apart: it adds to the IItemService
 * directly, without bonus or label.
 */
#include "engine/core/format.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/abilities/passives.h"
#include "game/model/battle/death.h"
#include "game/model/effects/labels.h"
#include "game/model/objectives/loot.h"
#include "game/model/objects/visibility.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/services/core/random_service.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/loot_systems.h"
#include "korvane/core/debug.h"

namespace game {

/// A mission starts without cash or blueprints.
class InitTemporaryItemSystem final : public GameSystem {
    KRInject<TemporaryItemService> _loot{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__StartMission)) return;
        // Items are zeroed one by one, so a new kind of blueprint has to be listed here to be
        // reset by this system.
        for (const KRTag& item : {KRTags::Items__Cash, KRTags::Blueprints__Accessory, KRTags::Blueprints__Trousers,
                                  KRTags::Blueprints__Helmet, KRTags::Blueprints__Weapons,
                                  KRTags::Blueprints__Body_Armor, KRTags::Blueprints__Boots}) {
            _loot->SetItem(item, 0);
        }
    }
};
KR_SYSTEM(InitTemporaryItemSystem);

/// Adds to the mission's loot. Cash gets one bonus, however many of the squad have one.
class IncreaseTemporaryItemSystem final : public GameSystem {
    Filter<With<IncreaseTemporaryItemRequest>> _requests{*this};
    Filter<With<IncreaseCashRewardAbilityData>> _cashBonuses{*this};
    KRInject<TemporaryItemService> _loot{*this};

    void Tick() override {
        for (Entity request : _requests) {
            const auto& gain = request.Get<IncreaseTemporaryItemRequest>();
            // A bonus holder is looked for only when the item is cash itself; other items are
            // added at their plain value.
            const auto holder = gain.ItemTag == KRTags::Items__Cash ? GetCashBonusEntity() : std::nullopt;
            if (!holder) KRDebug::Log("collected item {0}", gain.ItemTag);
            _loot->AddItem(gain.ItemTag, gain.Value + (holder ? BonusOn(gain.Value, *holder) : 0),
                           /*withAddEvent=*/true);
        }
    }

    // The first holder found decides the bonus; the multipliers of further holders are not added.
    std::optional<Entity> GetCashBonusEntity() const { return _cashBonuses.First(); }

    // The multiplier is in per cent, and the cast drops the fraction: 15 on 50 cash gives 750
    // hundredths, 7.5, so 7 extra. Small gains can earn nothing: 15 on 3 cash is 0.45, so 0.
    static int BonusOn(int cash, Entity holder) {
        const float hundredths = holder.Get<IncreaseCashRewardAbilityData>().multiplier * static_cast<float>(cash);
        return static_cast<int>(static_cast<double>(hundredths) * 0.01);
    }
};
KR_SYSTEM(IncreaseTemporaryItemSystem);

class IncreaseItemSystem final : public GameSystem {
    Filter<With<IncreaseItemRequest>> _requests{*this};
    KRInject<IItemService<int>> _wallet{*this};

    void Tick() override {
        for (Entity request : _requests) {
            const auto& gain = request.Get<IncreaseItemRequest>();
            _wallet->Add(gain.itemTag, gain.value);
        }
    }
};
KR_SYSTEM(IncreaseItemSystem);

/// A system that shows gains as labels which pop up, rise and fade.
class CashLabelSystem : public GameSystem {
protected:
    /// A random point between two heights over the character, and up to `stray` to either side; in metres.
    static Vec3 PointOver(Entity character, float lowest, float highest, float stray) {
        const Vec3 over = PositionOf(character) + kUp * RandomService::Range(lowest, highest);
        return over + kRight * RandomService::Range(-stray, stray);
    }

    void SpawnLabel(const ItemLabelUI& style, Vec3 position, int amount) const {
        // A gain of nothing gets no label.
        if (amount == 0) return;
        const Entity label = SpawnEntity(style.labelPrefab, {position});
        const auto& [text, icon] = label.Get<LabelUI>();
        text->SetText(Format("+{0}", amount));
        // PopAndFade takes the alpha down to 0 but sets no starting value, so text and icon are
        // made opaque first.
        text->SetAlpha(1);
        icon->SetSprite(_items->GetIcon(KRTags::Items__Cash));
        icon->SetColor(kWhite);

        SceneObject& object = ObjectOf(label);
        PopAndFade(*text, object, style.delayToDestroy);
        PopAndFade(*icon, object, style.delayToDestroy);
        // The rise starts late and lasts the whole lifetime, so it is cut off. With a lifetime of
        // 1 s it would end at 1.1 s, and the label goes after 1.8 of the 2 metres.
        const Tween rise = Tween::Move(object, Tween::Y, position.y + kRise, style.delayToDestroy);
        rise.Ease(Ease::Linear).Delay(kRiseDelay).StopOnRelease(object);
        label.Add<DestroySelfRequest>().Delay = style.delayToDestroy;
    }

    KRInject<TemporaryItemService> _loot{*this};

private:
    static constexpr float kStartScale = 0.3f;
    static constexpr float kRise = 2;                           // metres
    static constexpr float kPopTime = 0.3f, kRiseDelay = 0.1f;  // seconds

    // Text and icon pop from 0.3 to full size, then fade for the time that remains: with a
    // lifetime of 1 s, from 0.3 to 1 s. The lifetime has to be longer than kPopTime to leave time
    // for a fade.
    static void PopAndFade(auto& part, const SceneObject& label, float lifetime) {
        Tween::Scale(part.GetObject(), 1, kPopTime).From(Vec3(kStartScale)).Ease(Ease::Linear).StopOnRelease(label);
        Tween::Alpha(part, 0, lifetime - kPopTime).Ease(Ease::Linear).Delay(kPopTime).StopOnRelease(label);
    }

    KRInject<IItemService<int>> _items{*this};
};

/// Shows the cash that is picked up or earned over the player.
class ItemLabelUISystem final : public CashLabelSystem {
    static constexpr float kLowest = 4, kHighest = 5.8f, kStray = 2, kJitter = 1;  // metres

    Filter<With<ItemLabelUI, Spawned, IsVisible, Player, Character>> _players{*this};

    void Setup() override { _loot->TempItemAdded.Subscribe(*this, &ItemLabelUISystem::OnTempItemAdded); }

    void OnTempItemAdded(KRTag item, int amount) {
        if (!HasTag(item, KRTags::Items__Cash)) return;
        for (Entity player : _players) {
            const Vec3 over = PointOver(player, kLowest, kHighest, kStray);
            // The jitter comes on top of the stray, so a label can be up to 3 metres to either
            // side.
            SpawnLabel(player.Get<ItemLabelUI>(), over + kRight * RandomService::Range(-kJitter, kJitter), amount);
        }
    }
};
KR_SYSTEM(ItemLabelUISystem);

/// Pays the bounty on whoever has just fallen, and shows it over the body: as cash, whatever the item.
class AddItemsOnDieSystem final : public CashLabelSystem {
    static constexpr float kLowest = 3, kHighest = 4.4f, kStray = 1;  // metres

    Filter<With<AddItemOnDie, Die>, Without<DeathGraphicTimer>> _fallen{*this};

    void Tick() override {
        for (Entity body : _fallen) {
            auto& bounty = body.Get<AddItemOnDie>();
            // A body can match the filter for many ticks. The flag is set as it is read, so the
            // bounty is paid on the first one only.
            if (std::exchange(bounty.IsActivate, true)) continue;
            _loot->AddItem(bounty.ItemTag, bounty.Value, /*withAddEvent=*/false);
            // These are checked here and not in the filter, so that a body out of view, or one
            // without a label style, still pays.
            if (body.Has<ItemLabelUI>() && body.Has<Spawned>() && body.Has<IsVisible>()) {
                SpawnLabel(body.Get<ItemLabelUI>(), PointOver(body, kLowest, kHighest, kStray), bounty.Value);
            }
        }
    }
};
KR_SYSTEM(AddItemsOnDieSystem);

}  // namespace game
