/*
 * Spawns objects from component JSON and checks what their providers leave on the entity: that
 * each registered one can be authored, that initial values are completed or drawn at random, and
 * that a pool reset brings every component to its own resting state. The type registry supplies
 * the providers, known by their leading underscore, so a new one is tried without being listed
 * here. Resets are called directly, with the entity still alive to be read afterwards.
 */
#include "engine/physics/rigidbody.h"
#include "game/ids/prefabs.h"
#include "game/ids/stuffs.h"
#include "game/model/battle/death.h"
#include "game/model/component_test.h"
#include "game/model/guidance/notifications.h"
#include "game/model/movement/movement.h"
#include "game/model/objectives/loot.h"
#include "game/model/objects/visibility.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/spawning/spawn_points.h"

namespace game {
namespace {

using testing::HasSubstr;

class ProvidersTest : public ComponentTest {
protected:
    // Runs each pool reset found on the object but does not put the object away, so its components
    // can be compared right after.
    static void Release(Entity entity) {
        for (const Ref<IKRPoolReset>& reset : ObjectOf(entity).GetComponents<IKRPoolReset>()) reset->PoolReset();
    }

    /// The provider with only its required fields, and all references to one object.
    static std::string LeastJson(const std::string& provider, const char* path) {
        const RegisteredType& type = *TypeRegistry::Get().Find(provider);
        // The fields are listed for a live object, and the cast to void* gives the address of the
        // whole object, whatever base the pointer has.
        const std::unique_ptr<Object> instance = type.create();
        Json fields = Json::Object();
        for (const Field& field : type.record().Fields(dynamic_cast<void*>(instance.get()))) {
            // A required int gets 1 and any other required field gets the path, so a required
            // field that accepts neither needs a case of its own here.
            if (field.IsRequired()) fields.Set(field.name, &field.type() == &TypeOf<int>() ? Json(1) : Json(path));
        }
        return fmt::format(R"("{}": {})", provider, fields.Dump());
    }
};

TEST_F(ProvidersTest, EveryProviderCanBeAuthoredAndAddsItsOwnComponent) {
    // One child carries many kinds of component, so that a reference to any of these types
    // resolves through the same path.
    constexpr const char* kParts = R"("Parts": {"active": false, "components": {
        "Animator": {"controller": {"states": {"Idle": {}}}}, "TimelinePlayer": {}, "RotationConstraint": {}, "Camera": {}, "Outline": {},
        "ParticleSystem": {}, "CharacterController": {}, "Rigidbody": {}, "NavMeshAgent": {}, "NavMeshObstacle": {},
        "RectTransform": {}, "Canvas": {}, "Image": {}, "Text": {}}})";
    int count = 0;
    for (const std::string& provider : TypeRegistry::Get().Names()) {
        if (!provider.starts_with('_')) continue;
        const Entity entity = Spawn(LeastJson(provider, "Parts"), kParts);
        // The provider's own component must be the last one added, under the provider's name
        // without the underscore: "_Health" adds "Health".
        EXPECT_EQ(entity.ComponentTypes().back().Name(), provider.substr(1));
        // The reset must also cope with an object that has only its required fields.
        Release(entity);
        ++count;
    }
    // Without the exact total the loop would pass even if providers dropped out of the registry.
    // Adding or removing one means changing this number.
    EXPECT_EQ(count, 291);
}

TEST_F(ProvidersTest, InitialisersCompleteWhatWasAuthored) {
    const Entity entity = Spawn(R"("_Health": {"maxValue": 150}, "_Movement": {"Magnitude": 3, "SideSmooth": 2},
                                   "_VisibilityBounds": {"offset": [0, 2, 0], "size": [2, 4, 6]})");
    // Only the maximum was authored, so health starts full.
    EXPECT_EQ(entity.Get<Health>().value, 150);
    EXPECT_EQ(entity.Get<Movement>().TargetPosition, kForward);
    // The authored 3 is overwritten with 0, while the smoothing beside it is kept.
    EXPECT_EQ(entity.Get<Movement>().Magnitude, 0);
    EXPECT_EQ(entity.Get<Movement>().SideSmooth, 2);
    // The bounds hold half sizes: an authored size of 2, 4, 6 becomes 1, 2, 3.
    EXPECT_EQ(entity.Get<VisibilityBounds>().bounds, (Bounds{{0, 2, 0}, {1, 2, 3}}));
}

TEST_F(ProvidersTest, SpawnSettingsDrawEachChosenAxisAndThenTheScale) {
    // A copy of the generator, taken before the spawn, so the same draws can be repeated here.
    // Their order matters: X, then Z, then the scale.
    Random expected = _engine->GameplayRandom();
    const float x = expected.Range(10, 20);
    const float z = expected.Range(10, 20);
    const auto drawn = Spawn(R"("_ScaleAndRotationSpawnSettings": {"rotation": [1, 2, 3], "axis": "XZ",
        "isRandomRotation": true, "rotationRange": [10, 20], "isRandomScale": true, "scaleRange": [2, 3]})")
                           .Get<ScaleAndRotationSpawnSettings>();
    // Y is not among the chosen axes, so it keeps its authored 2.
    EXPECT_EQ(drawn.rotation, Vec3(x, 2, z));
    EXPECT_EQ(drawn.scaleMultiplier, expected.Range(2, 3));

    // Without the random flags nothing may be drawn, even with an axis and a range authored; an
    // extra draw would shift every later random result. The two generators therefore still match.
    Spawn(R"("_ScaleAndRotationSpawnSettings": {"axis": "All", "rotationRange": [10, 20]})");
    EXPECT_EQ(_engine->GameplayRandom(), expected);
}

TEST_F(ProvidersTest, AReleaseResetsEachComponentInItsOwnWay) {
    const Entity entity = Spawn(R"("_Health": {"maxValue": 100}, "_ClipSize": {"value": 6}, "_Damage": {"value": 1},
        "_RarityRef": {"Rarity": "Epic"}, "_StuffRef": {"Stuff": "Weapons/Pistol"},
        "_TargetNotification": {"NotificationPrefab": "Other/Notification Arrow"})");
    EXPECT_EQ(entity.Get<StuffRef>().Stuff, KRStuffs::Weapons__Pistol);
    // Every value is moved away from what was authored, so that what a reset restores can be told
    // from what it leaves alone.
    entity.Set(Health{.maxValue = 300, .value = 20});
    entity.Set(ClipSize{.value = 30, .currentValue = 12});
    entity.Set(Damage{.value = 7});
    entity.Set(TargetNotification{.Activated = true});

    Release(entity);
    EXPECT_EQ(entity.Get<Health>().value, 100);
    // Both fields return to the authored 100, so a maximum raised during play does not outlive the
    // release.
    EXPECT_EQ(entity.Get<Health>().maxValue, 100);
    // The clip keeps its changed size of 30 and loses only its current count, whereas the damage
    // below is not touched at all.
    EXPECT_EQ(entity.Get<ClipSize>().value, 30);
    EXPECT_EQ(entity.Get<ClipSize>().currentValue, 0);
    EXPECT_EQ(entity.Get<Damage>().value, 7);
    EXPECT_EQ(entity.Get<RarityRef>().Rarity, Rarity::Common);
    EXPECT_TRUE(entity.Get<StuffRef>().Stuff.IsAbsent());
    // Setting the component above wiped its prefab, so finding it here shows that the reset writes
    // it again.
    EXPECT_EQ(entity.Get<TargetNotification>().NotificationPrefab, KRPrefabs::Other__Notification_Arrow);
    EXPECT_FALSE(entity.Get<TargetNotification>().Activated);
}

constexpr const char* kSkeleton = R"("Hips": {"children": {
    "Arm": {"position": [1, 2, 0], "rotation": [0, 90, 0], "components": {"Rigidbody": {"isKinematic": true}}}}})";

TEST_F(ProvidersTest, AReleasedRagdollStandsUpAgain) {
    const Entity entity = Spawn(R"("_Ragdoll": {"bones": ["#Arm"], "parent": ".", "root": "Hips"})", kSkeleton);
    Rigidbody& arm = *entity.Get<Ragdoll>().bones.at(0);
    // Read before the arm is disturbed, as the pose to compare with at the end.
    const Quat rest = arm.GetObject().LocalRotation();
    arm.SetKinematic(false);
    arm.GetObject().SetLocalPosition({5, 0, 5});
    arm.GetObject().SetLocalRotation(kIdentity);
    // The entity itself moves too, so the arm must return to its place relative to the entity and
    // not to its old spot in the world.
    ObjectOf(entity).SetPosition({3, 0, 4});

    Release(entity);
    EXPECT_TRUE(arm.IsKinematic());
    EXPECT_EQ(arm.GetObject().LocalRotation(), rest);
    // The arm follows the entity's new place: x is 3 + 1 and z is 4 + 0.
    EXPECT_EQ(arm.GetObject().Position(), Vec3(4, 3, 4));
}

TEST_F(ProvidersTest, ARagdollWhoseListsDifferInLengthIsRefused) {
    // One bone is listed with one initial position but no initial rotation, so the lists do not
    // match and the spawn throws.
    constexpr const char* kRagdoll =
        R"("_Ragdoll": {"bones": ["#Arm"], "parent": ".", "root": "Hips", "initialBonesPositions": [[0, 1, 0]]})";
    EXPECT_THAT(test::ThrownBy([&] { Spawn(kRagdoll, kSkeleton); }), HasSubstr("one position and one rotation"));
}

}  // namespace
}  // namespace game
