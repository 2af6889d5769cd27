/*
 * Spawns and despawns pooled objects and checks the state of the entities bound to them. The
 * fixture restarts the game with two templates and a pool for each: one has an entity and a
 * witness component, the other is empty. The tests go through SpawnEntity, through the pool
 * service itself and through the effects service, which rests on the same pools.
 */
#include "engine/assets/type_registry.h"
#include "game/game_test.h"
#include "game/ids/prefabs.h"
#include "game/ids/tags.h"
#include "game/model/levels/level.h"
#include "game/services/level/spawn_entity.h"
#include "game/services/level/vfx_service.h"
#include "korvane/ecs/entity_mapping_service.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/object_refs.h"
#include "korvane/ecs/worlds_service.h"

namespace game {
namespace {

using test::ThrownBy;

/// Tells whether its entity was spawned when the object was given its parent.
struct ParentWitness final : Component {
    // Stays empty until the parent changes while the object has an entity, so "never asked" can be
    // told from "not spawned".
    std::optional<bool> wasSpawned;

    void OnParentChanged() override {
        World& world = *KRContextRoot::Container().Require<IKRWorldsService>().Default();
        // An object may be given a parent before it is mapped to an entity; then nothing is
        // recorded.
        if (const auto entity = KREntityMappingService::GetEntity(GetObject(), world))
            wasSpawned = entity->template Has<Spawned>();
    }
};

class EcsPoolServiceTest : public GameTest {
protected:
    EcsPoolServiceTest() {
        Restart([] {
            // The type has to be registered before a template that names it is read.
            TypeRegistry::Get().Add<ParentWitness>();
            Provide("templates/entity", R"({"scale": 2, "components": {"KREntity": {}, "ParentWitness": {}}})");
            Provide("templates/plain", "{}");
            // The text is a format string, so doubled braces print as single ones and only the
            // plain pairs take the identifiers of the two prefabs.
            Provide("databases/pools", fmt::format(R"({{"type": "KRPoolsDatabase", "prefabsGroupContainers": [
              {{"name": "FXs", "id": "fxs", "prefabContainers": [
                {{"name": "Death", "id": "{}", "prefabData": {{"prefabAssetReference": "templates/entity"}}}},
                {{"name": "Heal", "id": "{}", "prefabData": {{"prefabAssetReference": "templates/plain"}}}}]}}]}})",
                                                   KRPrefabs::FXs__Death.Id(), KRPrefabs::FXs__Heal.Id()));
        });
    }

    static Entity Spawn(const KRPrefab& prefab) { return SpawnEntity(Get<IKRPoolsService>(), GetWorld(), prefab); }
};

TEST_F(EcsPoolServiceTest, AnEntityIsSpawnedOnlyWhileItIsOutAndComesBackAsNew) {
    const Entity entity = Spawn(KRPrefabs::FXs__Death);
    EXPECT_TRUE(entity.Has<Spawned>());
    // An added component and a changed scale stand for what a life in the level leaves behind.
    entity.Add<Lock>();
    ObjectOf(entity).SetLocalScale(kZero);

    EXPECT_TRUE(Get<IKRPoolsService>().Despawn(ObjectOf(entity)));
    EXPECT_FALSE(entity.Has<Spawned>());

    // The pool returns the same entity, without the Lock and with the template's scale of 2, not a
    // scale of 1.
    EXPECT_EQ(Spawn(KRPrefabs::FXs__Death), entity);
    EXPECT_TRUE(entity.Has<Spawned>());
    EXPECT_FALSE(entity.Has<Lock>());
    EXPECT_EQ(ObjectOf(entity).LocalScale(), kOne * 2.0f);
}

TEST_F(EcsPoolServiceTest, AnObjectIsSpawnedBeforeItIsGivenItsParent) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Ref<SceneObject> object = Get<IKRPoolsService>().Spawn(KRPrefabs::FXs__Death, {.Parent = parent});
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Parent(), parent);
    // An empty optional does not equal true, so this also fails if the witness was not called with
    // an entity at hand.
    EXPECT_EQ(object->Require<ParentWitness>().wasSpawned, true);
}

TEST_F(EcsPoolServiceTest, AFailedSpawnNamesWhatWasMissing) {
    // No pool of this fixture holds the first prefab, so nothing is spawned. The second does spawn
    // an object, but its empty template brings no entity.
    EXPECT_EQ(ThrownBy([] { Spawn(KRPrefabs::Items__Cash); }), "Items/Cash was not spawned");
    EXPECT_THAT(ThrownBy([] { Spawn(KRPrefabs::FXs__Heal); }), testing::StartsWith("Couldn't get entity from plain"));
}

TEST_F(EcsPoolServiceTest, AnEffectNeedsBothARecordAndAPool) {
    auto& effects = Get<VFXService>();
    EXPECT_EQ(effects.PlayVFX(KRTags::VFXs__Heal, {1, 2, 3})->Position(), Vec3(1, 2, 3));
    // The fixture has pools for Death and Heal only, so this effect has nothing to play from. The
    // tag after it is not an effect at all. Both give an empty result and no error.
    EXPECT_FALSE(effects.PlayVFX(KRTags::VFXs__Door_Explode, kZero));
    EXPECT_FALSE(effects.PlayVFX(KRTags::Items__Cash, kZero));
}

}  // namespace
}  // namespace game
