/*
 * Holds the steps shared by systems that set characters up or clear them away. Arming rests on
 * FindWeapon, which goes through all weapons for one whose ParentLink names the character;
 * TakeWeapon then puts it in the WeaponContainer, where aiming looks for it.
 */
#include "game/systems/battle/character_set_up.h"
#include "engine/animation/rig.h"
#include "game/ids/tags.h"
#include "game/model/battle/aiming.h"
#include "game/model/battle/death.h"
#include "game/model/parameters/parameters.h"
#include "game/services/meta/stuff_service.h"
#include "game/systems/battle/requests.h"

namespace game {

void SetAimWeight(Entity character, float weight) {
    const auto* rig = character.TryGet<IKRigRef>();
    if (rig && rig->rigBody) rig->rigBody->SetWeight(weight);
}

void ShareCriticalHits(Entity ally, const KRStuffService& gear) {
    if (auto* chance = ally.TryGet<CriticalChance>()) {
        chance->Value = gear.GetEquippedParameterValue(KRTags::Parameters__Critical_Chance);
    }
    if (auto* bonus = ally.TryGet<CriticalValue>()) {
        bonus->value = gear.GetEquippedParameterValue(KRTags::Parameters__Critical_Value);
    }
}

// The body must already have its DestroySelfRequest. The timer also takes it out of the filters of
// DeathSystem and EnemyDeathSystem, which would otherwise handle it again in the next frame.
// Called with 3 seconds for a body whose effectTime is 5, it sets both the timer and the delay to
// 5.
void LeaveBody(Entity body, float seconds) {
    if (const auto* greying = body.TryGet<CharacterDeathEffect>()) {
        seconds = greying->effectTime;
        RequestMaterial(body, KRTags::Material_Type__Dead);
    }
    StartTimer<DeathGraphicTimer>(body, seconds);
    body.Get<DestroySelfRequest>().Delay = seconds;
}

bool ArmedSetUpSystem::HangsOn(Entity part, Entity character) const {
    const Ref<SceneObject>& parent = part.Get<ParentLink>().Parent;
    return parent && EntityOf(*parent) == character;
}

std::optional<Entity> ArmedSetUpSystem::FindWeapon(Entity character, const KRStuff& kind) const {
    for (Entity weapon : _weapons) {
        if ((!kind.IsSet() || weapon.Get<StuffRef>().Stuff == kind) && HangsOn(weapon, character)) return weapon;
    }
    return std::nullopt;
}

Entity ArmedSetUpSystem::WeaponOf(Entity character) const {
    if (const auto weapon = FindWeapon(character)) return *weapon;
    Fail("The weapon that '{}' needs does not hang on it", ObjectOf(character).Name());
}

void ArmedSetUpSystem::TakeWeapon(Entity character, Entity weapon) {
    character.Get<WeaponContainer>().CurrentWeaponPackedEntity = weapon.Pack();
    // A weapon without a shot sound leaves the character with whichever it had.
    if (const auto* sound = weapon.TryGet<SFXOnShot>()) character.Set(*sound);
}

bool ArmedSetUpSystem::TakeDefaultWeapon(Entity character) const {
    const Entity weapon = WeaponOf(character);
    // Having no weapon at all is a different case: WeaponOf has thrown by then.
    if (!weapon.Get<StuffVisual>().IsDefault) return false;
    TakeWeapon(character, weapon);
    return true;
}

}  // namespace game
