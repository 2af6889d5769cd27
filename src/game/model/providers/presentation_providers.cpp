/*
 * Registers the providers for what the player sees and hears: references to engine components,
 * visibility, cameras, the lobby's map, visual effects, sounds, labels, simple motion and
 * timelines. The function only fills the registry it receives, and no call depends on the result
 * of another. Some effects are registered with the feature they belong to instead, so a type that
 * seems absent here may be in another of the lists.
 */
#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/model/camera/camera.h"
#include "game/model/camera/focus.h"
#include "game/model/camera/shake.h"
#include "game/model/effects/labels.h"
#include "game/model/effects/materials.h"
#include "game/model/effects/motion.h"
#include "game/model/effects/sounds.h"
#include "game/model/effects/vfx.h"
#include "game/model/map/levels_map.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/objects/visibility.h"
#include "game/model/providers/providers.h"
#include "game/model/timelines/timelines.h"
#include "korvane/ecs/authoring.h"

namespace game {

void AddPresentationProviders(TypeRegistry& types) {
    // IKRigRef and TacticIKRigRef are not in this group: the first is registered with aiming and
    // the second with the squad.
    AddProviders<AnimatorRef, CameraRef, CanvasRef, CharacterControllerRef, ColliderRef, ImageRef, NavMeshAgentRef,
                 NavMeshObstacleRef, OutlineRef, ParticleSystemsRef, RendererRef, TextRef, ParentLink>(types);
    AddProviders<VisibilityBounds, IsVisible, IgnoreAnimatorVisibility>(types);
    AddProviders<MainCamera, RenderCamera, CameraTarget, CameraSettings, ExtraMovementRotation, BattleCameraSettings,
                 BattleCameraTarget, DynamicCameraSettings, DynamicCameraZone, DirectionOffset>(types);
    AddProviders<CameraFocusByTag, FocusOnCameraTargetTag, FocusDelayTimer, InteractionZoneCameraTarget,
                 ScreenCameraTarget>(types);
    AddProviders<CameraShakeOnRequest>(types);
    // LevelsMapPlan, which lays this map out, is not a provider. RegisterLevelsMapPlan adds it to
    // the registry directly as a component.
    AddProviders<LevelsMap, FogOfWar, LevelPoint, ExtraLevelPoint, LevelPointOutline, LevelsMapPath,
                 LevelsMapPathSegment, MapCamera, MoveTarget>(types);
    // MineVFXGraphic and EmergenceVFX are registered with the battle and boss types.
    AddProviders<VFXOnInit, VFXOnDamage, VFXOnHeal, VFXOnDie, VFXOnDestroy, DeathVFX, BoneTrigger, VFXOnRequest>(types);
    // SFXOnShot is with the weapons, and HeavyShotSFX and CuttingBoomerangSFX are with the
    // abilities.
    AddProviders<AudioOnAction, AudioOnDamage, AudioOnDie, SoundOnRequest, AudioObjectToggle>(types);
    AddProviders<MaterialTypeRef>(types);
    // HealthBar is not one of these labels; AddBattleProviders registers it beside the healing
    // types.
    AddProviders<LabelUI, HealthChangeLabel, HealthLabelUI, ItemLabelUI, LookView, TimerView>(types);
    AddProviders<Rotation, ScaleCurveAnimation, SlowMo>(types);
    AddProviders<PlayableDirectorRef, TimelineObject, DisableObjectsDuringTimeline>(types);
}

}  // namespace game
