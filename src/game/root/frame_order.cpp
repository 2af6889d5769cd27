/*
 * Lays down which systems run in the fixed, update and late groups, and in what order. The context
 * root hands each Fill function a fresh group and initialises it afterwards; the long update group
 * is filled block by block through the Add functions. The order is the contract here: systems pass
 * work on through requests, events and timers, and the place of a DelHere, TimerHere or
 * EventCallbackHere decides which systems meet a component in the same frame, which in the next,
 * and which not at all.
 */
#include "game/root/frame_order.h"

#include "game/ids/events.h"
#include "game/model/abilities/hit_effects.h"
#include "game/model/abilities/passives.h"
#include "game/model/abilities/strikes.h"
#include "game/model/abilities/support.h"
#include "game/model/abilities/throws.h"
#include "game/model/battle/aiming.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/hazards.h"
#include "game/model/battle/healing.h"
#include "game/model/battle/melee.h"
#include "game/model/battle/projectiles.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/boss/actions.h"
#include "game/model/boss/boss.h"
#include "game/model/boss/skills.h"
#include "game/model/camera/focus.h"
#include "game/model/camera/shake.h"
#include "game/model/effects/materials.h"
#include "game/model/effects/motion.h"
#include "game/model/effects/sounds.h"
#include "game/model/guidance/notifications.h"
#include "game/model/levels/level.h"
#include "game/model/map/levels_map.h"
#include "game/model/movement/patrol.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objectives/level_items.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/visibility.h"
#include "game/model/player/player.h"
#include "game/model/rewards/bubbles.h"
#include "game/model/spawning/drops.h"
#include "game/model/spawning/spawn_points.h"
#include "game/model/squad/entry.h"
#include "game/model/squad/squad.h"
#include "game/model/timelines/timelines.h"
#include "game/model/waves/waves.h"
#include "game/systems/abilities/active_systems.h"
#include "game/systems/abilities/passive_systems.h"
#include "game/systems/battle/aiming_systems.h"
#include "game/systems/battle/combatant_systems.h"
#include "game/systems/battle/effect_systems.h"
#include "game/systems/battle/feedback_systems.h"
#include "game/systems/battle/hazard_systems.h"
#include "game/systems/battle/health_systems.h"
#include "game/systems/battle/melee_systems.h"
#include "game/systems/battle/projectile_systems.h"
#include "game/systems/battle/shooting_systems.h"
#include "game/systems/battle/targeting_systems.h"
#include "game/systems/boss/boss_systems.h"
#include "game/systems/camera/camera_systems.h"
#include "game/systems/level/alarm_systems.h"
#include "game/systems/level/cut_scene_systems.h"
#include "game/systems/level/mission_systems.h"
#include "game/systems/level/spawn_systems.h"
#include "game/systems/map/map_systems.h"
#include "game/systems/movement/movement_systems.h"
#include "game/systems/movement/patrol_systems.h"
#include "game/systems/objectives/breaching_systems.h"
#include "game/systems/objectives/carrying_systems.h"
#include "game/systems/objectives/closed_area_systems.h"
#include "game/systems/objectives/drop_systems.h"
#include "game/systems/objectives/evacuation_systems.h"
#include "game/systems/objectives/loot_systems.h"
#include "game/systems/objectives/notification_systems.h"
#include "game/systems/objectives/pickup_systems.h"
#include "game/systems/objectives/reward_systems.h"
#include "game/systems/objectives/zone_systems.h"
#include "game/systems/player/player_systems.h"
#include "game/systems/squad/squad_systems.h"
#include "game/systems/tutorial/level_gate_systems.h"
#include "game/systems/tutorial/tutorial_systems.h"
#include "game/systems/waves/wave_systems.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/lifecycle_systems.h"
#include "korvane/physics/physics_systems.h"

namespace game {
namespace {

void AddMovement(KRSystemGroup& update) {
    update.Add<PlayerInputSystem>();
    update.Add<MovementSystem>();
    update.Add<PatrolInBoundsSystem>();
    update.Add<PatrolPathSystem>();
    update.Add<SquadMovementSystem>();
    update.Add<RemoveEnemyPatrolOnAttackTargetSystem>();
    update.Add<ChasePlayerSystem>();
    update.Add<MoveTowardsToDragTargetSystem>();
    update.Add<MoveTowardsToEntryPointSystem>();
    update.Add<FollowTargetSystem>();
    update.Add<DashMovementSystem>();
    update.Add<FreshmeatMovementSystem>();
    update.Add<StrafeOnAimTargetSystem>();
    update.Add<MoveTowardsToSafeZoneSystem>();
    // Input ends here. A system added below this line, or in a later block, no longer finds what
    // was set above in this frame, so one that depends on it belongs above.
    update.DelHere<Input>();
}

// Runs from finding a target, through cooldown and shot request, to the effects of a hit and the
// flight of projectiles. The handlers stand in that order, so what one of them sets can be taken
// up by the next without the loss of a frame.
void AddShooting(KRSystemGroup& update) {
    update.Add<RemoveAggressiveFromDraggingComradesSystem>();
    update.Add<EnemyAlarmSystem>();
    update.Add<FindTargetSystem>();
    update.Add<ShotCooldownHandlerSystem>();
    update.Add<ShotAnimationHandlerSystem>();
    update.Add<HeavyShotAbilitySFXSystem>();
    update.Add<ShotRequestHandlerSystem>();
    update.Add<AutoReloadSystem>();
    update.Add<HandleDamageModifySystem>();
    update.Add<HandleOneShotSystem>();
    update.Add<HandleSlowdownEffectSystem>();
    update.Add<HandleArsonEffectSystem>();
    update.Add<HandleBleedingEffectSystem>();
    update.Add<StartSlowdownEffectSystem>();
    update.Add<StopSlowdownEffectSystem>();
    // These three requests are dropped after the handlers above have run. One that is made further
    // down, say by an ability in frame 10, is still there when this block runs in frame 11, is
    // handled then and goes here. Moving the lines above a handler would take its requests away
    // unread.
    update.DelHere<StartSlowdownRequest>();
    update.DelHere<ShotAvailableStatusRequest>();
    update.DelHere<ShotRequest>();
    update.Add<ProjectileLinearMovementSystem>();
    update.Add<ProjectilePhysicsMovementSystem>();
    update.Add<ProjectileBounceMovementSystem>();
    update.Add<VisibilityCheckSystem>();
    // These two close the block instead of standing in AddMovement, so they run after the
    // movement, targeting and projectile systems and work with what all of those have left in this
    // frame.
    update.Add<ApplyMovementSystem>();
    update.Add<OffMeshLinkMovementSystem>();
}

void AddWaves(KRSystemGroup& update) {
    update.Add<SpawnPointSystem>();
    // An event is taken in at the place of its EventCallbackHere and stays until AddEventCleanUp
    // at the end of the group. So a handler has to stand below this line: one above it would run
    // too early in this frame, and by the next the callback is gone.
    update.EventCallbackHere(KREvents::Game__StartWaves);
    update.Add<StartWavesHandlerSystem>();
    update.Add<WaveDelaySystem>();
    update.Add<WavePreparationSystem>();
    update.Add<WaveSpawnSystem>();
    update.Add<CheckUsualWaveCleaningSystem>();
    update.EventCallbackHere(KREvents::Game__MissionItemCollected);
    update.Add<CompleteUsualWaveHandlerSystem>();
    update.Add<SpawnComradeOnLevelSystem>();
    update.Add<StartFinalWaveSystem>();
    // Stands behind the system that spawns the comrade, so a change to the timer made here reaches
    // that system in the next frame, but CheckFinalWaveCompleteSystem, which follows, in this one.
    update.TimerHere<SpawnComradeOnLevelTimer>();
    update.Add<CheckFinalWaveCompleteSystem>();
    update.TrackableTimerHere<TrackableWaveTimer>();
    update.Add<ControlWaveWorkingOnTutorialLevelSystem>();
    update.Add<MissionWinRequestHandleSystem>();
    // Dropped directly behind its handler. A win that the wave systems above ask for is handled in
    // the same frame, while one asked for in a later block waits for the next.
    update.DelHere<MissionWinRequest>();
    update.Add<WavesSpawnActionHandlerSystem>();
    update.TimerHere<BossWaveDelayTimer>();
    update.Add<BossLoopSpawnPointsHandlerSystem>();
    update.TimerHere<LoopSpawnPointDelay>();
    update.Add<MineStartActivateHandlerSystem>();
    update.Add<MineExplosionHandlerSystem>();
    update.TimerHere<MineActivateDelay>();
    update.Add<SpawnPhantomsPreparingStateSystem>();
    update.Add<SpawnPhantomsDisappearingStateSystem>();
    update.Add<SpawnPhantomsSpawningStateSystem>();
    // Comes after all three phantom states, so that they see the same state of the timer within a
    // frame. Between them it would let a timer run out for one state system and not yet for the
    // one before it.
    update.TimerHere<SpawnPhantomActionTime>();
}

void AddAlarmAndLastingDamage(KRSystemGroup& update) {
    update.EventCallbackHere(KREvents::Game__AlarmStart);
    update.Add<AlarmTimerSystem>();
    update.Add<FakeAlarmDelaySystem>();
    // Taken in below the two alarm systems and above the handler, so an expiry they raise can be
    // answered in the same frame. AlarmStart stands above them for the same reason.
    update.EventCallbackHere(KREvents::Game__AlarmExpired);
    update.Add<AlarmExpiredHandlerSystem>();
    update.EventCallbackHere(KREvents::Game__PlayerRevived);
    update.Add<PlayerReviveHandlerSystem>();
    update.Add<SetDamageBonusSystem>();
    update.Add<RemoveDamageBonusSystem>();
    // Both the setting and the removing system have had their turn by now. With this line between
    // them, the second would find no request.
    update.DelHere<DamageBonusRequest>();
    update.TimerHere<DamageBonusTimer>();
    update.Add<ArsonAbilityApplyDamageSystem>();
    update.Add<BleedingAbilityApplyDamageSystem>();
    // The delays are handled after the systems that apply the damage. These in turn stand well
    // above DamageSystem, so burning and bleeding damage asked for here is still settled in this
    // frame.
    update.TimerHere<ArsonEffectDelay>();
    update.TimerHere<BleedingEffectDelay>();
}

// Takes in all its events before the first spawn system, so each system here sees the same set.
// The callbacks live on to the end of the group, and so the blocks below, such as the one that
// changes the player's graphics, can read them as well.
void AddSpawning(KRSystemGroup& update) {
    update.EventCallbackHere(KREvents::Game__StartMission);
    update.EventCallbackHere(KREvents::Game__SpawnAllPlayerUnits);
    update.EventCallbackHere(KREvents::Game__SpawnPlayer);
    update.EventCallbackHere(KREvents::Game__StuffChanged);
    update.EventCallbackHere(KREvents::Game__StuffUpgraded);
    update.EventCallbackHere(KREvents::Game__BonusStuffChanged);
    update.EventCallbackHere(KREvents::Game__Squad_Updated);
    update.Add<SpawnPlayerSystem>();
    update.Add<SpawnComradesSystem>();
    update.Add<SpawnAnimScaleSystem>();
    update.Add<SpawnDroneSystem>();
    update.Add<VFXOnInitSystem>();
}

// Follows AddSpawning directly, so what was spawned there is set up before the pickups, bosses,
// abilities and damage of the same frame touch it. What AddDropsAndEffects spawns comes too late
// for this and meets these systems in the next frame.
void AddInitialisation(KRSystemGroup& update) {
    update.Add<InitLevelSystem>();
    update.Add<InitPlayerSystem>();
    update.Add<InitPlayerParametersSystem>();
    update.Add<InitComradeFormationSystem>();
    update.Add<InitComradesSystem>();
    update.Add<InitBossSystem>();
    update.Add<InitEnemySystem>();
    update.Add<InitAssistantSystem>();
    update.Add<InitCharacterParametersForBossSystem>();
    // Stands behind the player, comrade, boss and enemy systems, and the health bars come after
    // it, so both can build on parameters that are already set. A new system that fills in
    // parameters belongs above the health bars.
    update.Add<PostInitPlayerParametersSystem>();
    update.Add<InitHealthBarSystem>();
    update.Add<InitMissionItemsSystem>();
    update.Add<InitTemporaryItemSystem>();
    update.Add<InitPreviewComradesSystem>();
    update.Add<InitMeleeWeaponSystem>();
    update.Add<InitLootCasesCountSystem>();
    update.Add<InitGoldWeaponRewardSystem>();
    update.Add<InitEnergyDrinkRewardSystem>();
    update.Add<InitRecoverHealthRewardSystem>();
    update.Add<InitLevelItemsDataSystem>();
    update.Add<UnlockOnLevelSystem>();
    update.EventCallbackHere(KREvents::MissionModes__BossModeStarted);
    update.Add<InitBossModeSystem>();
    update.Add<InitMineSystem>();
    update.Add<InitExplosionSystem>();
    update.Add<InitTargetNotificatorSystem>();
    update.Add<ApplyDefuseBombAbilitySystem>();
    update.Add<AttachObjectsToAreaSystem>();
    update.Add<PrepareEnemyOnAttachAreaSystem>();
    update.Add<PrepareTargetNotificatorOnAttachAreaSystem>();
    // Three systems above share this request: one for the objects in general, one for enemies and
    // one for target notificators. It may go only after the last of them.
    update.DelHere<AttachToAreaRequest>();
    update.Add<ActivateTargetNotificationSystem>();
    update.TimerHere<TargetNotificatorActivationTimer>();
    update.Add<ActivateNotificationArrowSystem>();
    update.Add<ProcessNotificationArrowSystem>();
}

void AddMapAndPresentation(KRSystemGroup& update) {
    update.EventCallbackHere(KREvents::Game__EnableLevelsMap);
    update.EventCallbackHere(KREvents::Game__HideLevelsMap);
    update.Add<OpenedLevelsMapHandlerSystem>();
    update.Add<ToggleCamerasSystem>();
    update.Add<ToggleLevelsMapSystem>();
    update.Add<MoveFogOfWarSystem>();
    update.EventCallbackHere(KREvents::UI__StartBossAnimation);
    update.Add<BossAnimationOnLevelsMapHandlerSystem>();
    update.EventCallbackHere(KREvents::UI__SelectLevel);
    update.Add<SelectLevelHandlerSystem>();
    update.EventCallbackHere(KREvents::UI__DeselectLevel);
    update.Add<DeselectLevelHandlerSystem>();
    update.Add<MapCameraAdjustPositionHandlerSystem>();
    // The handlers for selecting and deselecting a level stand above the one for the camera, so a
    // position they ask for is taken up in this frame and the request is then dropped.
    update.DelHere<MapCameraAdjustPositionRequest>();
    update.Add<SetPlayerWeaponSystem>();
    update.Add<ChangePlayerStuffGraphicSystem>();
    update.EventCallbackHere(KREvents::UI__OpenInventory);
    update.Add<PlayerPreviewRotatorSystem>();
    update.Add<InitStuffAbilityDataSystem>();
    update.Add<UpdateAbilitiesStaticDataSystem>();
    update.DelHere<UpdateAbilitiesStaticDataRequest>();
    // The payload types are part of the callback's component type: a tag and one float here, a tag
    // and two floats in the next line. They are thus two different components, and each needs its
    // own DelHere in AddEventCleanUp.
    update.EventCallbackHere<KRTag, float>(KREvents::Cameras__TutorialCameraFocusWithoutDelay);
    update.EventCallbackHere<KRTag, float, float>(KREvents::Cameras__TutorialCameraFocusWithDelay);
    update.Add<CameraFocusTargetEventSystem>();
    update.Add<RotationSystem>();
    update.Add<ScaleCurveAnimationSystem>();
    update.TimerHere<FocusDelayTimer>();
    update.Add<SlidingDoorsAnimationSystem>();
    update.Add<TriggerZoneBounceEffectSystem>();
    update.Add<SetLookGoalToPlayerSystem>();
}

void AddPickups(KRSystemGroup& update) {
    update.Add<HideSaveZoneSystem>();
    // Unlike the other requests of this block, this one goes at the top. If a pickup system below
    // sets it, the zone is hidden in the next frame.
    update.DelHere<HideSaveZoneRequest>();
    update.Add<PickupForbidControlSystem>();
    update.Add<PickupTemporaryItemSystem>();
    update.Add<PickupStuffSystem>();
    update.Add<PickupLootBoxSystem>();
    update.Add<PickupMedicineChestsSystem>();
    update.Add<PickupDraggableItemsSystem>();
    update.Add<DefusingBombSystem>();
    update.Add<StopAlarmTimerAfterDefuseBombSystem>();
    update.Add<PickupLevelItemsSystem>();
    update.Add<MovementPickupsSystem>();
    update.Add<StartDragObjectsSystem>();
    update.Add<CompleteDragObjectsSystem>();
    update.Add<MissionItemsSystem>();
    update.Add<ToggleDraggingWeaponSystem>();
    update.TrackableTimerHere<TrackablePickupTimer>();
    update.Add<SaveZoneToggleSystem>();
    update.Add<IncreaseTemporaryItemSystem>();
    update.Add<IncreaseItemSystem>();
    update.Add<CollectedLevelItemsHandlerSystem>();
    update.Add<ToggleCollectedItemsViewsSystem>();
    update.Add<DeactivateTargetNotificationSystem>();
    update.Add<DeactivateNotificationArrowSystem>();
    // The requests of picking up, dragging and collecting are kept to the end of the block, so
    // several systems can react to the same one, for instance the one that counts an item and the
    // one that shows it. A request made after this point, such as by an item added on a death or a
    // drag cancelled in AddLevelExit, stays for the pickups of the next frame.
    update.DelHere<IncreaseTemporaryItemRequest>();
    update.DelHere<IncreaseItemRequest>();
    update.DelHere<StartDragRequest>();
    update.DelHere<StopDragRequest>();
    update.DelHere<CollectLevelItemRequest>();
    update.DelHere<MissionItemCollectRequest>();
    update.DelHere<DeactivateTargetNotificationRequest>();
}

void AddRewardsAndInteractions(KRSystemGroup& update) {
    update.Add<ControlSwatVanDoorSystem>();
    update.Add<CameraTargetFocusOnSystem>();
    update.Add<InteractionZoneCameraTargetSystem>();
    update.Add<SetDynamicCameraSettingsSystem>();
    update.Add<ScreenCameraTargetSystem>();
    update.Add<TimerViewSystem>();
    update.Add<NotifyGoldWeaponRewardSystem>();
    update.Add<NotifyEnergyDrinkRewardSystem>();
    update.Add<NotifyRecoverHealthRewardSystem>();
    update.EventCallbackHere(KREvents::UI__OfferClaimed);
    update.Add<ClaimOffersHandlerSystem>();
    update.Add<SpawnCashCaseSystem>();
    update.Add<SpawnStuffChestSystem>();
    update.Add<SpawnRewardLootBoxSystem>();
    update.Add<SpawnRewardPlacementSystem>();
    update.Add<ControlCashCaseAnimationsSystem>();
    update.Add<ControlStuffChestAnimationsSystem>();
    update.Add<ActivateEnergyDrinkRewardSystem>();
    // Lies between the activating and the deactivating system, so a delay that ends here can be
    // acted on by the next line in the same frame. Placed below, it would keep the reward active
    // for one frame more.
    update.TimerHere<DeactivateDelay>();
    update.Add<DeactivateEnergyDrinkRewardSystem>();
    update.Add<InteractionZoneExplodeDoorSystem>();
    update.Add<CharacterDoorExplodeGraphicSystem>();
    update.Add<InteractionZoneExplodeWallSystem>();
    update.Add<WallExplosionSystem>();
    update.Add<ControlAvailableRestrictedZoneSystem>();
    update.Add<InteractionRestrictedZoneOpenSystem>();
    update.Add<InteractionZoneLootCaseSystem>();
    update.Add<LootCaseSpawnItemsSystem>();
    update.Add<UnlockCharactersOnClosedAreaSystem>();
    update.Add<UnlockNotificationTargetOnClosedAreaSystem>();
    update.Add<ShowCollectibleItemsOnEnemiesSystem>();
    update.Add<UnlockClosedAreaSystem>();
    // The systems that free the characters and the notification targets of an area come before the
    // one that unlocks the area itself, and the request outlives all three.
    update.DelHere<UnlockClosedAreaRequest>();
}

// Goes from bringing a boss in, over the conditions that end a phase, to the actions that a phase
// starts. The condition handlers stand above ChangeBossPhaseHandlerSystem, so a phase that one of
// them ends can change in the same frame. Health is settled further down, in AddDamageAndDeath: a
// boss that dies there in frame 10 is noticed by BossDieConditionHandlerSystem in frame 11 at the
// earliest.
void AddBosses(KRSystemGroup& update) {
    update.Add<StartActivateBossZoneSystem>();
    update.EventCallbackHere(KREvents::Boss__BossPreviewEnded);
    update.Add<StartActivateBossSystem>();
    update.Add<EmergenceBossSystem>();
    update.Add<ActivateBossSystem>();
    update.EventCallbackHere(KREvents::Boss__BossActivated);
    update.Add<BossActivateConditionHandlerSystem>();
    update.Add<BossTargetHealthConditionHandlerSystem>();
    update.Add<WaveClearConditionHandlerSystem>();
    update.Add<BossDieConditionHandlerSystem>();
    update.EventCallbackHere(KREvents::Game__StuffPickupped);
    update.Add<StuffPickupConditionHandlerSystem>();
    update.Add<ChangeBossPhaseHandlerSystem>();
    update.Add<StartBossLoopSpawnHandlerSystem>();
    update.Add<ClearBossLoopSpawnPointsSystem>();
    update.Add<StartDelayBeforeSpawnActionHandlerSystem>();
    update.Add<JumpToSaveZoneHandlerSystem>();
    update.Add<JumpFromSaveZoneHandlerSystem>();
    update.Add<StartDisappearBossHandlerSystem>();
    update.Add<CompleteDisappearBossHandlerSystem>();
    update.Add<StartAppearBossHandlerSystem>();
    update.Add<CompleteAppearBossHandlerSystem>();
    // Kept until the spawn, jump, disappear and appear handlers have run, so each of them can
    // still tell that the phase has just changed. A new action for a phase belongs above this
    // line.
    update.DelHere<ChangeBossPhaseRequest>();
    update.TimerHere<DisappearDelay>();
    update.TimerHere<AppearDelay>();
    update.Add<StartDashSkillHandlerSystem>();
    update.Add<CompleteDashDelayHandlerSystem>();
    update.Add<StopDashSkillHandlerSystem>();
    // Preparation and duration are both handled after the three dash handlers, which therefore
    // react to the end of either in the next frame. DashMovementSystem, in the first block, also
    // meets the result then.
    update.TimerHere<DashPreparationTime>();
    update.TimerHere<DashDurationTimer>();
    update.Add<TeleportSystem>();
    update.TimerHere<TeleportDelay>();
    update.TimerHere<LockInputTimer>();
    update.TimerHere<EntryTimer>();
}

void AddKamikazesAndDropZones(KRSystemGroup& update) {
    update.Add<KamikazeBehaviourSystem>();
    update.Add<KamikazeExplosionSystem>();
    update.Add<ControlAgentPositionUpdatingSystem>();
    update.Add<DropZoneSystem>();
    update.Add<PayZoneSystem>();
    update.Add<ApplyDropZoneGraphicSystem>();
    // Dropping and paying are separate requests, but ApplyDropZoneGraphicSystem follows both
    // systems, so the two are dropped together after it has run.
    update.DelHere<DropRequest>();
    update.DelHere<PayRequest>();
    update.Add<ToggleHitEffectSystem>();
    update.Add<LockByTutorialStepsSystem>();
    update.Add<UnlockByTutorialStepsSystem>();
    update.Add<CharacterWorkGraphicOnChangeVisibilitySystem>();
}

// Most abilities follow one pattern: the systems first, then their timers. The whole block stands
// above AddDamageAndDeath, so the damage and healing that an ability asks for count in the frame
// in which it acts.
void AddAbilities(KRSystemGroup& update) {
    update.Add<BombingAbilitySystem>();
    update.TimerHere<BombingDelayTimer>();
    update.Add<MolotovAbilityThrowSystem>();
    update.TimerHere<MolotovDelayTimer>();
    update.Add<ElectricBombAbilityThrowSystem>();
    update.TimerHere<ElectricBombDelayTimer>();
    update.Add<ActivateShieldAbilitySystem>();
    update.Add<DeactivateShieldAbilitySystem>();
    // Handled after the system that deactivates the shield. A duration that runs out here in frame
    // 10 is thus seen by that system in frame 11.
    update.TimerHere<ShieldDurationTimer>();
    update.TimerHere<ShieldCooldownTimer>();
    update.Add<ActivateEarthquakeAbilitySystem>();
    update.Add<ApplyEarthquakeAbilitySystem>();
    update.TimerHere<EarthquakeDurationTimer>();
    update.TimerHere<EarthquakeCooldownTimer>();
    update.Add<ActivateFreshmeatAbilitySystem>();
    update.Add<FreshmeatFindTargetSystem>();
    update.Add<HandleApplyFreshmeatSystem>();
    update.TimerHere<FreshmeatCooldownTimer>();
    update.TimerHere<FreshmeatPreparationTimer>();
    update.Add<HandleFreshmeatDamageSystem>();
    update.TimerHere<FreshmeatAttackTimer>();
    // Here the deactivating system comes after the timer, the other way round from the shield: a
    // duration that runs out in frame 10 can be ended in frame 10. Swapping the two lines would
    // add a frame to the ability.
    update.TimerHere<FreshmeatDurationTimer>();
    update.Add<DeactivateFreashmeatSystem>();
    update.Add<ActivateHeavyShotAbilitySystem>();
    update.TimerHere<HeavyShootCooldown>();
    update.Add<ActivateCuttingBoomerangAbilitySystem>();
    update.TimerHere<CuttingBoomerangCooldownTimer>();
    update.Add<ApplyDecelerationSystem>();
    update.TimerHere<DecelerationDuration>();
    update.Add<DropMedicalDeviceAbilitySystem>();
    update.Add<HealZoneSystem>();
    update.TimerHere<HealDelayTimer>();
}

// Settles the health of the frame. Damage requests from the fixed group and from the blocks above
// are collected up to here. Feedback, sounds and effects read them next, refill and healing
// follow, and HealthSystem comes after both, so damage and healing of one frame have been applied
// before it looks at the result.
void AddDamageAndDeath(KRSystemGroup& update) {
    update.EventCallbackHere(KREvents::Game__PlayerUpgraded);
    update.Add<UpgradePlayerHandlerSystem>();
    update.Add<AttachRefillDelaySystem>();
    update.Add<DamageSystem>();
    update.Add<DamageFeedbackSystem>();
    update.Add<GlowEffectSystem>();
    update.Add<DamageDestructibleEnvirSystem>();
    update.Add<VFXOnDamageSystem>();
    update.Add<AudioOnDamageSystem>();
    update.Add<HealthRefillSystem>();
    update.Add<HealSystem>();
    update.Add<HealthChangeLabelSystem>();
    update.Add<HealthSystem>();
    update.Add<HealthBarSystem>();
    update.Add<BossHealthBarSystem>();
    // The requests must outlive the feedback systems and the health bars above, not just
    // DamageSystem. Whatever asks for damage below this line, or in the late group, is served in
    // the next frame.
    update.DelHere<DamageRequest>();
    update.DelHere<DamageSelfRequest>();
    update.DelHere<HealSelfRequest>();
    update.DelHere<UpdateHealthBarRequest>();
    update.Add<ChangeHitAvailableStatusSystem>();
    update.DelHere<ChangeHitAvailableStatusRequest>();
    update.DelHere<ChangeHitNonAvailableStatusRequest>();
    update.Add<EnableAttackTargetMarkerSystem>();
    update.Add<ProcessAttackTargetMarkerSystem>();
    update.Add<DisableAttackTargetMarkerSystem>();
    update.Add<AttackIndicatorSystem>();
    update.Add<AutoDestroySystem>();
    update.Add<InteractionZoneTimerSystem>();
    update.Add<ItemLabelUISystem>();
    // Items and sounds for a death come before the death systems, while the entity is still as the
    // fight left it. The general DeathSystem precedes those for enemies, player and comrades, and
    // the drone follows last, when the death of its owner has been dealt with.
    update.Add<AddItemsOnDieSystem>();
    update.Add<AudioOnDieSystem>();
    update.Add<DeathSystem>();
    update.Add<EnemyDeathSystem>();
    update.Add<PlayerDeathSystem>();
    update.Add<ComradeDeathSystem>();
    update.Add<KillDroneAfterDeathOwnerSystem>();
    update.Add<TutorialSystem>();
}

void AddTutorialAndCutScenes(KRSystemGroup& update) {
    update.Add<DeactivateInteractionsInTutorialSystem>();
    update.Add<ActivateColliderInTutorialSystem>();
    update.Add<TimelinesDeactivateHandlerSystem>();
    update.Add<StartMissionForTimelineHandlerSystem>();
    // MissionWinRequestHandleSystem runs far above, in AddWaves, so a win it announces is taken in
    // here in time for the timeline of the same frame.
    update.EventCallbackHere(KREvents::Game__MissionWon);
    update.Add<CompleteFinalWaveForTimelineHandlerSystem>();
    update.Add<ActivateTimelineSystem>();
    update.Add<InitActivatedTimelineSystem>();
    update.Add<ToggleInputDuringTimelineSystem>();
    update.Add<DeactivateObjectsDuringTimelineSystem>();
    update.Add<WaitTimelineActivationSystem>();
    update.TimerHere<TimelineActivateDelayTimer>();
    update.TimerHere<AfterTimelineDelayTimer>();
    update.Add<AudioObjectsToggleSystem>();
    update.Add<ScaleAnimationOnSpawnSystem>();
    update.Add<InitSystem>();
}

// Stands below AddDamageAndDeath, so the damage of this frame is already settled: invulnerability
// that is set here in frame 10 bears on the damage of frame 11. The setting system runs before the
// unsetting one, and the request is dropped after both.
void AddInvulnerability(KRSystemGroup& update) {
    update.Add<InvulnerabilityOnFinalWaveCompletedSystem>();
    update.Add<InvulnerabilityOnRevivedSystem>();
    update.Add<StartInvulnerabilityOnAbilitySystem>();
    update.Add<SetInvulnerabilitySystem>();
    update.Add<UnsetInvulnerabilitySystem>();
    update.DelHere<InvulnerabilityRequest>();
    update.TimerHere<InvulnerabilityDuration>();
    update.TimerHere<InvulnerabilityDelay>();
    update.Add<ChangeMaterialSystem>();
    update.DelHere<ChangeMaterialRequest>();
}

// Holds the timers that several blocks share. Being handled in one place, after the blocks that
// use them, they look the same to all of those within a frame; an expiry shows in the blocks above
// from the next frame on.
void AddGeneralTimers(KRSystemGroup& update) {
    update.TimerHere<InitDelayTimer>();
    update.TimerHere<ActionDelayTimer>();
    update.TimerHere<WeaponReloadTimer>();
    update.TimerHere<AttackCooldown>();
    update.TimerHere<StrafeOnAimTimer>();
    update.TimerHere<DropDelayTimer>();
    update.TimerHere<IgnoreInteractTimer>();
    update.TimerHere<IgnorePickUpTimer>();
    update.TimerHere<FocusOnCameraTargetTag>();
    update.TimerHere<ImpactFeedbackTimer>();
    update.TimerHere<SpawnPointCooldownTimer>();
    update.TimerHere<IgnoreUpgradeTimer>();
    update.TimerHere<DeathGraphicTimer>();
    update.TimerHere<IgnoreFollowTargetTimer>();
    update.TimerHere<RefillDelayTimer>();
    update.TimerHere<IdleTimer>();
    update.TimerHere<PickupFailedTimer>();
    update.TimerHere<SFXPlayDelayTimer>();
    update.TimerHere<SpawnDelayTimer>();
    update.TimerHere<AttackTargetAggressiveTimer>();
    update.TimerHere<FindAttackTargetTimer>();
    update.TimerHere<SlowdownEffectTimer>();
    update.TimerHere<TemporaryDamageTimer>();
    update.TimerHere<DashDelay>();
    update.TimerHere<DamageOnStayDelay>();
    // These three mark something that has just happened and last for one round of the group.
    // VisibilityChangeEvent, for example, can pass from VisibilityCheckSystem in AddShooting to
    // the character graphics many blocks later. A SpawnedEvent set below, in AddDropsAndEffects,
    // escapes this line and so lasts through the initialisation of the next frame.
    update.DelHere<SpawnedEvent>();
    update.DelHere<PickupAction>();
    update.DelHere<VisibilityChangeEvent>();
    update.TrackableTimerHere<TrackableInteractionTimer>();
}

void AddDropsAndEffects(KRSystemGroup& update) {
    update.Add<ScaleAnimationOnDestroySystem>();
    update.Add<DestroyTimerSystem>();
    update.Add<SpawnOnRequestSystem>();
    // SpawnOnDieSystem and SpawnOnDestroySystem come after this line. If they ask for a spawn by
    // this request, it is carried out in the next frame; the drop requests further down are still
    // served in this one.
    update.DelHere<SpawnRequest>();
    update.Add<SpawnOnDieSystem>();
    update.Add<SpawnOnDestroySystem>();
    update.Add<StuffDropSystem>();
    update.DelHere<StuffDropRequest>();
    update.Add<LootBoxDropSystem>();
    update.DelHere<LootBoxDropRequest>();
    // Stands behind the drop systems, so stuff that has just been dropped is set up in the same
    // frame.
    update.Add<InitStuffSystem>();
    update.Add<InitBlueprintSystem>();
    update.Add<VFXOnDieSystem>();
    update.Add<VFXOnDestroySystem>();
    // The systems that choose effects for a death or a destruction stand above the one that spawns
    // them, so that an effect starts in the frame of its cause.
    update.Add<SpawnVFXSystem>();
    update.Add<PlaySoundSystem>();
    update.Add<CameraShakeSystem>();
    update.DelHere<CameraShakeRequest>();
    update.Add<SlowMoSystem>();
    update.DelHere<SlowMoRequest>();
    update.DelHere<SlowMoCancelRequest>();
    update.TimerHere<SlowMoIgnoreTimer>();
}

void AddLevelExit(KRSystemGroup& update) {
    update.EventCallbackHere(KREvents::Game__DespawnPlayer);
    update.Add<ForceDespawnPlayerSystem>();
    update.EventCallbackHere(KREvents::Game__DespawnComrades);
    update.Add<ForceDespawnComradesSystem>();
    update.EventCallbackHere(KREvents::Game__DespawnEntities);
    // Has to run before ForceDespawnSystem: it works out what was left uncollected, and after the
    // despawn there would be nothing to count.
    update.Add<CalculateUncollectedStuffsSystem>();
    update.Add<ForceDespawnSystem>();
    update.EventCallbackHere(KREvents::Game__Pause);
    update.EventCallbackHere(KREvents::Game__PauseGameLoop);
    update.EventCallbackHere(KREvents::Game__ResumeGameLoop);
    update.Add<PauseAlarmTimerSystem>();
    update.Add<ControlGlobalLevelLogicSystem>();
    update.EventCallbackHere(KREvents::Game__FinishLevel);
    update.Add<ForceStopAlarmTimerSystem>();
    update.Add<ForceStopGlobalLevelLogicSystem>();
    update.Add<CancelDragObjectsSystem>();
}

// Ends the life of the callbacks that EventCallbackHere took in, so it has to be the last block. A
// handler below it would find none. There is one line for each list of payload types; an event
// with a new list needs another line, or its callbacks would stay and be handled again in each
// frame.
void AddEventCleanUp(KRSystemGroup& update) {
    update.DelHere<KREventCallback<>>();
    update.DelHere<KREventCallback<KRTag>>();
    update.DelHere<KREventCallback<KRTag, float>>();
    update.DelHere<KREventCallback<KRTag, float, float>>();
}

}  // namespace

// The casts come first and the clean system last, so the contacts of a step are there for the
// systems in between and do not reach the next step. Whatever reads contacts has to be added
// between these two ends.
void FillFixedGroup(KRSystemGroup& fixed) {
    fixed.Add<KRPhysics3DTriggerCastSystem>();
    fixed.Add<KRPhysics3DTriggerInactiveCastSystem>();
    fixed.Add<Physics3DTriggerInterpolationCastSystem>();
    fixed.Add<Physics3DTriggerInactiveInterpolationCastSystem>();
    fixed.Add<InteractionZoneSystem>();
    fixed.Add<InteractingProgressBarSystem>();
    fixed.Add<ProjectileDirectDamageSystem>();
    fixed.Add<ProjectileCollideDamageSystem>();
    fixed.Add<ProjectileDelayedDamageSystem>();
    fixed.Add<ProjectileBounceDamageSystem>();
    fixed.Add<ProjectileBounceChangeTargetSystem>();
    // Comes straight after the system that picks the next target, which itself follows the bounce
    // damage, so a hit can lead to a new target within one step.
    fixed.DelHere<ChangeBounceTargetRequest>();
    fixed.Add<PickupToggleActivationSystem>();
    fixed.Add<BoneTriggerSystem>();
    fixed.Add<MeleeWeaponContactSystem>();
    fixed.Add<DestroyDoorOnContactSystem>();
    fixed.Add<KillOtherOnContactSystem>();
    fixed.Add<DamageOtherOnContactSystem>();
    fixed.Add<DamageOtherOnStaySystem>();
    fixed.Add<StartDecelerationZoneSystem>();
    fixed.Add<TrackableInteractionZoneSystem>();
    fixed.Add<RewardLootBoxDisableSystem>();
    fixed.Add<LobbyExitSystem>();
    fixed.Add<InteractionZoneToggleUISystem>();
    fixed.Add<SaveCiviliansZoneTriggerSystem>();
    fixed.Add<OpenRewardPlacementOfferSystem>();
    // Kept until the zones for loot, lobby, civilians and offers have run, since each may react to
    // the same completed interaction.
    fixed.DelHere<CompleteInteractionRequest>();
    fixed.Add<KRPhysics3DCleanSystem>();
}

// The order of the blocks is as binding as the order within them: movement and shooting, then
// spawning and setting up, then play, then damage and death, and after these the shared timers,
// drops and clean-up. Moving a block shifts by a frame whatever passes between it and those it
// jumps over.
void FillUpdateGroup(KRSystemGroup& update) {
    AddMovement(update);
    AddShooting(update);
    AddWaves(update);
    AddAlarmAndLastingDamage(update);
    AddSpawning(update);
    AddInitialisation(update);
    AddMapAndPresentation(update);
    AddPickups(update);
    AddRewardsAndInteractions(update);
    AddBosses(update);
    AddKamikazesAndDropZones(update);
    AddAbilities(update);
    AddDamageAndDeath(update);
    AddTutorialAndCutScenes(update);
    AddInvulnerability(update);
    AddGeneralTimers(update);
    AddDropsAndEffects(update);
    AddLevelExit(update);
    AddEventCleanUp(update);
}

void FillLateGroup(KRSystemGroup& late) {
    late.Add<CharacterMovementAnimationSystem>();
    late.Add<CharacterTacticsAnimationsSystem>();
    late.Add<CharacterIKRigAimSystem>();
    late.Add<CharacterWithoutIKRigAimSystem>();
    late.Add<ControlAnimationAttackSystem>();
    late.Add<CharacterMeleeHitSystem>();
    late.Add<CharacterReloadWeaponAnimationSystem>();
    late.Add<CharacterDragHostageAnimationSystem>();
    late.Add<LookAtDirectionSystem>();
    late.Add<MoveMapsCameraSystem>();
    late.Add<CalculateCameraBattleSettingsSystem>();
    // Follows the map camera and the battle settings, whose results it can use in this frame. The
    // reset of priorities, the canvases that turn to the view and the arrows and hints come after
    // it, and so go by the camera's new position.
    late.Add<CameraSystem>();
    late.Add<CameraTargetPriorityResetSystem>();
    late.Add<WorldCanvasRotateSystem>();
    late.Add<SetTutorialArrowTargetSystem>();
    late.Add<CheckArrowsTargetVisibilitySystem>();
    late.Add<HintForMoveToSaveZoneSystem>();
    late.Add<ToggleHintTargetSystem>();
    late.Add<PointHintSystem>();
    // Has to stay last. Entities marked for destruction in the fixed or update group are still
    // there for the drops, effects and sounds that react to their end, and for the animations and
    // the camera above.
    late.Add<DestroySystem>();
}

}  // namespace game
