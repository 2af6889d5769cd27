/*
 * Registers the providers for what the player collects, carries, rescues, opens or breaks, and for
 * the zones where that happens. One entry names its provider class outright; the others pass only
 * their component types to AddProviders.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/model/authoring/pickup_provider.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objectives/level_items.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/objectives/zones.h"
#include "game/model/providers/providers.h"
#include "korvane/ecs/authoring.h"

namespace game {

void AddObjectiveProviders(TypeRegistry& types) {
    // The class and its name are both spelled out here, unlike in the lists below. The name is a
    // plain string, so the compiler will not notice if it changes and content that uses it does
    // not.
    types.AddAs<PickupProvider>("_Pickup");
    AddProviders<Collectable, CollectItemsZone, PickupObserverPriorityList, SaveProgress, Inventory, Capacity>(types);
    // LootBox is not the RewardLootBox of placements.h, which AddLevelProviders registers along
    // with its view and spawn point.
    AddProviders<Cost, TemporaryItem, LootBox, RarityRef, StuffGraphicData, BlueprintGraphicData, LootCase>(types);
    AddProviders<LevelItem, CollectedItemsViewsHolder, CollectedItemView, RestrictedZone, RequiredUnlockItemsData>(
        types);
    AddProviders<MissionItem, Civilian, Bomb, BombData, Draggable, ChangeGraphicData, DragHolderPoint,
                 SaveCiviliansZone, EvacuationZone, SwatVan>(types);
    AddProviders<InteractionZone, Trackable, InteractOnStay, WithInteractingProgressBar, CircleFillProgressBar,
                 ZoneBounceScale, InteractionZoneScreenUI, InteractionZoneSetTransform, LobbyExitZone, SlidingDoor,
                 DropZone, PayZone>(types);
    // UnlockClosedArea belongs to these areas; UnlockOnLevel and the tutorial locks are in
    // AddLevelProviders.
    AddProviders<Door, Wall, Explosive, DestructibleGraphic, DestroyDoorOnContact, InteractiveEnvir, ClosedArea,
                 UnlockClosedArea, AttachToArea>(types);
}

}  // namespace game
