/*
 * Registers the providers for abilities, their passing effects and bosses in the registry it is
 * given. The calls do not use one another's results, and the function keeps nothing itself.
 */
#include "engine/render/particle_system.h"
#include "game/model/abilities/hit_effects.h"
#include "game/model/abilities/passives.h"
#include "game/model/abilities/strikes.h"
#include "game/model/abilities/support.h"
#include "game/model/abilities/throws.h"
#include "game/model/boss/actions.h"
#include "game/model/boss/boss.h"
#include "game/model/boss/skills.h"
#include "game/model/providers/providers.h"
#include "korvane/ecs/authoring.h"

namespace game {

void AddAbilityProviders(TypeRegistry& types) {
    // The types are template arguments, so each has to be declared by a header included above, and
    // a misspelt one stops the build instead of failing at load.
    AddProviders<IgnoreOneShotDamage>(types);
    AddProviders<ArsonEffectView, BleedingEffectView, SlowdownEffectView>(types);
    AddProviders<CuttingBoomerangSFX>(types);
    AddProviders<HeavyShotSFX, FreshmeatWeapon, FreshmeatActivateSound>(types);
    AddProviders<ShieldRef>(types);
    // Boss is registered here, while the plain Enemy is in AddBattleProviders.
    AddProviders<Boss, ActivateBossZone, EmergenceSFX, EmergenceVFX>(types);
    AddProviders<BossSaveZone, BossReturnZone, BossLoopSpawnPoint>(types);
    AddProviders<DashDamageZone, DashEffectRef, SpawnPhantomPoints, TeleportTargetPoint>(types);
}

}  // namespace game
