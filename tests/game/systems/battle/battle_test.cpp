/*
 * Supplies the battle tests with templates and with short ways to put entities into play. The
 * constructor registers a passive dummy and a gunner that extends it; Place builds either of them,
 * or another template, with a test's own components laid on top. Hit and the abilities under test
 * only leave requests, so a test must run frames before it reads the outcome.
 */
#include "game/systems/battle/battle_test.h"

#include "game/model/battle/shooting.h"

namespace game {

BattleTest::BattleTest() {
    Provide("dummy", R"({"layer": "Enemy", "components": {
        "KREntity": {}, "_Spawned": {}, "_NeedInit": {}, "_IsVisible": {}, "_Character": {}, "_Enemy": {}, "_CanAttackedTarget": {},
        "_TagRef": {"tags": ["Enemies/melee_01"]}, "_Health": {"maxValue": 100}, "_RendererRef": {},
        "CapsuleCollider": {"radius": 4, "height": 9, "center": [0, 3, 0]}, "_ColliderRef": {"instance": "."}}})");
    // A null takes an inherited component away, so the gunner is no enemy but keeps the dummy's
    // 100 health and its capsule. The gun hangs at height 3, the middle of that capsule, so level
    // shots meet other dummies in the centre.
    Provide("gunner", R"({"extends": "dummy", "layer": "Squad",
        "components": {"_Enemy": null, "_Comrade": {}, "_TagRef": {"tags": ["Comrades/Comrade"]}, "_WeaponContainer": {}, "_Aim": {},
            "_FindTargetRange": {"radius": 40}, "_FindTargetLayerMask": {"LayerMask": ["Enemy", "Static Environment"]},
            "_Range": {"value": 30}, "_Damage": {"value": 10}, "_RateOfFire": {"value": 0.5}, "_ClipSize": {"value": 100},
            "_ReloadTime": {"value": 1}, "_SpreadAngle": {}, "_ProjectileCountPerShot": {"Count": 1}},
        "children": {"Gun": {"position": [0, 3, 0], "components": {
            "KREntity": {}, "_WeaponSettings": {"projectilePrefab": "Projectiles/Bullet_01", "shootPoint": "."}}}}})");
}

Entity BattleTest::Place(const std::string& key, Vec3 position, const std::string& components) {
    // The comma goes in only when there are components to follow it, since JSON allows no trailing
    // comma.
    SceneObject& object = Build(fmt::format(R"({{"extends": "{}", "components": {{"_Spawned": {{}}{}{}}}}})", key,
                                            components.empty() ? "" : ", ", components));
    object.SetPosition(position);
    Container().Inject(object, false);
    return RequireEntity(object, GetWorld());
}

Entity BattleTest::Dummy(Vec3 position, const std::string& components) { return Place("dummy", position, components); }

Entity BattleTest::Gunner(const std::string& components) {
    const Entity gunner = Place("gunner", kZero, components);
    gunner.Add<Init>();  // It is no comrade of the deck, so the squad's set-up must pass it by.
    // The weapon is found as child 0, so a template that extends this one must keep the gun as its
    // first child.
    gunner.Get<WeaponContainer>().CurrentWeaponPackedEntity =
        RequireEntity(ObjectOf(gunner).Child(0), GetWorld()).Pack();
    return gunner;
}

Entity BattleTest::Spawn(const KRPrefab& prefab, Vec3 position) {
    return SpawnEntity(Get<IKRPoolsService>(), GetWorld(), prefab, {position});
}

void BattleTest::Hit(Entity victim, float points, PackedEntity attacker) {
    // Without an attacker the handle is empty, and the hit gets none of the bonuses that a
    // holder's abilities give.
    GetWorld().Create(DamageRequest{{victim.Pack()}, points, {}, false, true, attacker});
}

}  // namespace game
