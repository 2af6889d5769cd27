#include "playtest/bot.h"

#include "engine/core/list.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/model/battle/death.h"
#include "game/model/battle/healing.h"
#include "game/model/battle/targeting.h"
#include "game/model/boss/boss.h"
#include "game/model/boss/skills.h"
#include "game/model/camera/camera.h"
#include "game/model/guidance/notifications.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objectives/level_items.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/rewards/placements.h"
#include "game/model/squad/squad.h"
#include "game/services/core/tutorial_service.h"
#include "game/services/meta/reward_service.h"
#include "korvane/core/extensions.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/object_refs.h"
#include "korvane/physics/trigger_casts.h"

namespace playtest {
namespace {

constexpr float kReplanSeconds = 0.25f;
constexpr float kStuckSeconds = 2.5f;   // of steering without coming a metre further
constexpr float kEscapeSeconds = 0.6f;  // of walking aside after that
constexpr int kTriesOfGoal = 3;         // escapes before a goal is given up
constexpr float kGiveUpSeconds = 25;    // before a goal that was given up is tried again
constexpr float kLongestWait = 10;      // seconds of standing at a goal that does not come true
constexpr float kDetour = 14;           // metres; loose pickups this near are taken on the way
constexpr float kZoneReach = 1.2f;      // metres from a zone's centre, where the bot waits for it
constexpr float kCornerReached = 0.6f;  // metres
constexpr float kCloseQuarters = 8;     // metres; nearer than this an enemy is walked away from
constexpr float kChargeBerth = 16;      // metres kept from a boss that winds up a charge
constexpr float kStepAside = 8;         // metres of room that a way away is judged by
constexpr int kRetreatDirections = 16;
constexpr float kFutileFightSeconds = 5;  // of shooting at a target whose health does not fall
constexpr float kNoReach = std::numeric_limits<float>::max();
constexpr float kLookAtHighlight = 0.6f;   // seconds before a lit control is tapped
constexpr float kFightingDistance = 0.6f;  // of the player's range, at which it closes in on the last enemies
constexpr float kHealBelow = 0.35f;        // of the player's health, under which it watches an advert for a heal

/// The entities that have all of these components, and of those the ones that lack others.
template <class... Included>
struct Of {
    template <class... Excluded>
    static EntitySet Lacking(World& world) {
        return world.Query<With<Included...>, Without<Excluded...>>();
    }
    static EntitySet All(World& world) { return world.Query<With<Included...>>(); }
};

World& TheWorld(Robot& hands) { return hands.Run().GetWorld(); }

std::optional<Entity> ThePlayer(World& world) {
    return Of<Player, Character, Spawned, Init, TransformRef>::Lacking<Die>(world).First();
}

/// Someone of the squad holds a load that is not on its way to the van yet.
bool IsCarrying(World& world) { return !Of<Character, DragTarget>::Lacking<Die, Saving>(world).IsEmpty(); }

bool IsInPlay(Entity entity) { return entity.Has<Spawned>() && entity.Has<Init>() && !entity.Has<Die>(); }

/// Whom the player has in its sights and may shoot at: a carrier may not.
std::optional<Entity> TargetOf(World& world) {
    const auto player = ThePlayer(world);
    const auto* target = player && !player->Has<AttackForbidden>() ? player->TryGet<AttackTarget>() : nullptr;
    const auto entity = target ? world.Unpack(target->TargetPackedEntity) : std::nullopt;
    return entity && IsInPlay(*entity) ? entity : std::nullopt;
}

float HealthOf(Entity entity) {
    const auto* health = entity.TryGet<Health>();
    return health ? health->value : 0;
}

bool IsOnItsWay(Entity carrier) { return carrier.Has<DragTarget>() && !carrier.Has<Saving>(); }

bool HoldsKeysFor(World& world, Entity zone) {
    const auto* required = zone.TryGet<RequiredUnlockItemsData>();
    if (!required) return true;
    const auto ring = Of<CollectedItemsData>::All(world).First();
    return std::ranges::all_of(required->RequiredItemsTags, [&](const KRTag& key) {
        return ring && ring->Get<CollectedItemsData>().Items.Contains(key);
    });
}

/// A zone that still has something to open: a door, a wall, a loot case, a locked way whose keys the player has, or
/// the ring that calls the boss out.
bool IsOpenable(World& world, Entity zone) {
    if (!zone.Has<KRTrigger3D_Active>() || zone.Get<InteractionZone>().IsCompleteInteracted) return false;
    const bool opens = zone.Has<Door>() || zone.Has<Wall>() || zone.Has<LootCase>() || zone.Has<RestrictedZone>() ||
                       zone.Has<ActivateBossZone>();
    return opens && HoldsKeysFor(world, zone);
}

/// What is lying about to be picked up: a mission item, a key, cash, gear or a box.
bool IsLoose(Entity pickup) {
    return pickup.Has<Spawned>() && !pickup.Has<IsBusy>() && !pickup.Has<StackMove>() &&
           (pickup.Has<Collectable>() || pickup.Has<Draggable>());
}

/// A reward's place that would offer its reward to a player who stood in it.
bool IsOffering(Entity place) {
    return !place.Get<InteractionZone>().IsCompleteInteracted && place.Has<KRTrigger3D_Active>() &&
           GameRun::Get<RewardService>().CanOpen(place.Get<RewardPlacement>().RewardTag);
}

/// A medicine chest waits for someone who needs it.
bool IsHurt(World& world) {
    const auto player = ThePlayer(world);
    const auto* health = player ? player->TryGet<Health>() : nullptr;
    return health && health->value < health->maxValue;
}

/// The first active object of that name at or below `root`.
Ref<SceneObject> FindActive(const SceneObject& root, std::string_view name) {
    for (const Ref<SceneObject>& child : root.Children()) {
        if (!child->IsActive()) continue;
        if (child->Name() == name) return child;
        if (auto found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

/// What the tutorial's arrows point at.
std::optional<Entity> TutorialTarget(World& world) {
    const auto me = ThePlayer(world);
    const auto* hint = me ? me->TryGet<HintTarget>() : nullptr;
    return hint ? world.Unpack(hint->CurrentTargetPackedEntity) : std::nullopt;
}

float PathLength(const NavPath& path) {
    float length = 0;
    for (std::size_t corner = 1; corner < path.corners.size(); ++corner) {
        length += Distance(path.corners[corner - 1], path.corners[corner]);
    }
    return length;
}

/// How far it is to walk there; nothing when the way does not lead to within `reach`.
std::optional<float> WalkingDistance(Vec3 from, Vec3 to, float reach) {
    const NavPath path = Navigation::FindPath(from, to);
    if (path.status == PathStatus::None || path.corners.empty()) return {};
    if (DistanceXZ(path.corners.back(), to) > reach + kZoneReach) return {};
    return PathLength(path);
}

}  // namespace

MissionOutcome Bot::Play(float patience) {
    const MissionOutcome outcome = PlayFor(patience);
    if (outcome == MissionOutcome::Running) Fail("the mission was not over after {} seconds of play", patience);
    return outcome;
}

MissionOutcome Bot::PlayFor(float seconds) {
    GameRun& run = _hands.Run();
    if (!run.IsInMission()) Fail("no mission is open");
    const int frames = run.FramesIn(seconds);
    for (_frame = 0; run.Outcome() == MissionOutcome::Running && _frame < frames; ++_frame) {
        Step();
        run.RunFrame();
    }
    _hands.ReleaseStick();
    return run.Outcome();
}

void Bot::FollowTutorial(float patience) {
    GameRun& run = _hands.Run();
    const int frames = run.FramesIn(patience);
    int stillSince = 0;
    int lastGoal = -1;
    int idleInScreen = 0;
    for (_frame = 0; _frame < frames && !run.IsInMission(); ++_frame) {
        if (AnswerOffer()) continue;
        if (const auto point = TutorialHighlight()) {
            _hands.ReleaseStick();
            _hands.Wait(kLookAtHighlight);  // while the light closes in on it
            if (TutorialHighlight()) _hands.TapAt(*point);
            idleInScreen = 0;
            continue;
        }
        if (!IsShown(KRScreens::Screens__Lobby)) {
            _hands.ReleaseStick();
            if (++idleInScreen > run.FramesIn(kLookAtHighlight * 4) && !CloseAScreen()) break;
            run.RunFrame();
            continue;
        }
        idleInScreen = 0;
        World& world = TheWorld(_hands);
        const auto player = ThePlayer(world);
        if (player) {
            _goal = TutorialGoal(PositionOf(*player));
            const auto target = TutorialTarget(world);
            if (target && target->Has<LobbyExitZone>()) break;
            // The arrows move on to the next goal a frame after a step, and a new step may take a moment to start.
            if (!_goal && _frame - stillSince > run.FramesIn(kLookAtHighlight * 4)) break;
            if (_goal && _goal->entity != lastGoal) stillSince = _frame;
            if (_goal) lastGoal = _goal->entity;
            if (_frame - stillSince > run.FramesIn(kLongestWait)) break;
            const auto stick = ChooseStick(*player, PositionOf(*player));
            stick ? (void)_hands.Steer(*stick) : _hands.ReleaseStick();
        }
        run.RunFrame();
    }
    _hands.ReleaseStick();
    while (!run.IsInMission() && !IsShown(KRScreens::Screens__Lobby) && CloseAScreen()) {
    }
}

bool Bot::WalkTo(Vec3 place, float reach, float patience) {
    GameRun& run = _hands.Run();
    _goal = Goal{place, reach};
    const auto arrived = [&] {
        const auto player = ThePlayer(TheWorld(_hands));
        return player && DistanceXZ(PositionOf(*player), place) <= reach;
    };
    for (int frame = run.FramesIn(patience); frame > 0 && !arrived(); --frame) {
        const auto player = ThePlayer(TheWorld(_hands));
        const auto stick = player ? ChooseStick(*player, PositionOf(*player)) : std::nullopt;
        stick ? (void)_hands.Steer(*stick) : _hands.ReleaseStick();
        run.RunFrame();
    }
    _hands.ReleaseStick();
    return arrived();
}

std::optional<Vec2> Bot::TutorialHighlight() const {
    for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
        for (const Ref<Dimmer>& dimmer : top->GetComponentsInChildren<Dimmer>()) {
            const auto hole = dimmer->IsEnabled() ? dimmer->GetObject().FindDescendant("Hole") : nullptr;
            if (hole && hole->IsActiveInHierarchy()) return RectTransform::Of(*hole).ScreenRect().Center();
        }
    }
    for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
        // A hand on a button of its own points at that button.
        // Not while a popup covers it: that popup is answered first.
        if (const auto hand = FindActive(*top, "Tutorial Hand")) {
            if (const auto button = hand->Parent()) return FindReachablePoint(RectTransform::Of(*button));
        }
    }
    return {};
}

bool Bot::CloseAScreen() {
    for (const char* close :
         {"Popups/Comrade Selection/Equip", "Popups/Comrade Info/Close", "Popups/InventoryItemInfo/Close",
          "Popups/MergeResult/Close", "MergeResult/Window/Continue", "Screens/Merge/Close", "Screens/Comrades/Close",
          "Screens/Inventory/Close"}) {
        if (_hands.TryTap(close)) {
            _hands.Wait(kLookAtHighlight);
            return true;
        }
    }
    return false;
}

bool Bot::AnswerOffer() {
    if (!IsShown(KRScreens::Screens__Offer)) return false;
    _hands.ReleaseStick();
    // Taken are the offer that the tutorial asks for, while it is free, and the heal that the bot asked for.
    const RewardService& rewards = GameRun::Get<RewardService>();
    const bool isAsked = GameRun::Get<TutorialService>().GetCurrentTutorialStepData().stepTag ==
                         KRTags::TutorialSteps__Claim_cash_reward_offer;
    const KRTag offer = rewards.GetCurrentSelectedOffer();
    // A place that offers again and again while the player stands in it is taken up once.
    const bool isNew = std::ranges::find(_claimed, offer) == _claimed.end();
    const bool takes = (isAsked && rewards.IsRewardFree(offer)) || (_habits.takesEveryOffer && isNew) ||
                       (_wantsHeal && offer == KRTags::Rewards__RecoverHealth);
    if (_hands.TryTap(takes ? "Screens/Offer/Claim" : "Screens/Offer/Refuse")) {
        _wantsHeal = false;
        if (takes) _claimed.push_back(offer);
    } else {
        _hands.Run().RunFrame();
    }
    return true;
}

bool Bot::AskForOffer(Entity player) {
    const auto* health = player.TryGet<Health>();
    if (_habits.takesEveryOffer) {
        const std::pair<const char*, KRTag> bubbles[] = {{"GoldWeaponBubble", KRTags::Rewards__GoldWeapon},
                                                         {"EnergyDrinkBubble", KRTags::Rewards__Energy_Drink},
                                                         {"RecoverHealthBubble", KRTags::Rewards__RecoverHealth}};
        const bool isHurt = health && health->value < health->maxValue;
        for (const auto& [bubble, offer] : bubbles) {
            const bool isWanted = std::ranges::find(_claimed, offer) == _claimed.end() &&
                                  (isHurt || offer != KRTags::Rewards__RecoverHealth);
            if (isWanted && _hands.TryTap(bubble)) return true;
        }
    }
    if (!_habits.watchesAdverts || !health || health->value >= kHealBelow * health->maxValue) return false;
    _wantsHeal = _hands.TryTap("RecoverHealthBubble");
    return _wantsHeal;
}

std::optional<Bot::Goal> Bot::TutorialGoal(Vec3 player) {
    const auto goal = TutorialTarget(TheWorld(_hands));
    if (!goal || !goal->Has<TransformRef>() || !WalkingDistance(player, PositionOf(*goal), kZoneReach)) return {};
    return Goal{PositionOf(*goal), kZoneReach, goal->Id()};
}

void Bot::Step() {
    if (AnswerOffer()) return;
    World& world = TheWorld(_hands);
    const auto player = ThePlayer(world);
    if (!player) return _hands.ReleaseStick();
    if (AskForOffer(*player)) return;
    const Vec3 at = PositionOf(*player);
    if (_frame % _hands.Run().FramesIn(kReplanSeconds) == 0) _goal = ChooseGoal(at);
    const std::optional<Vec2> stick = ChooseStick(*player, at);
    WatchProgress(at, stick.has_value());
    if (stick) {
        _hands.Steer(*stick);
    } else {
        _hands.ReleaseStick();
    }
}

std::optional<Vec2> Bot::ChooseStick(Entity player, Vec3 at) const {
    if (_frame < _escapeUntil) return _escape;
    // A carrier cannot shoot, so it walks on rather than backs off.
    if (const auto away = IsOnItsWay(player) ? std::nullopt : Retreat(at)) return StickFor(*away);
    if (!_goal || DistanceXZ(at, _goal->place) <= _goal->reach) return {};
    return StickFor(Flat(NextCorner(at, _goal->place) - at));
}

std::optional<Vec3> Bot::Retreat(Vec3 player) const {
    World& world = TheWorld(_hands);
    Vec3 pressure;  // away from the enemies, more so from the nearer ones
    for (Entity enemy : Of<Enemy, Character, Spawned, Init, TransformRef>::Lacking<Die, Lock>(world)) {
        const Vec3 away = Flat(player - PositionOf(enemy));
        const float distance = Length(away);
        // A boss about to charge is given a wider berth.
        const float keepOff = enemy.Has<DashActivated>() ? kChargeBerth : kCloseQuarters;
        if (distance < keepOff && distance > 0) pressure += away / distance * (1 - distance / keepOff);
    }
    if (SqrLength(pressure) == 0) return {};
    // Of the directions round the player, the one that leads most away and into the most room, so as not to be
    // cornered against a wall.
    Vec3 best = Normalized(pressure);  // where no way can be found, off the mesh by the van, say
    float bestScore = -std::numeric_limits<float>::max();
    for (int step = 0; step < kRetreatDirections; ++step) {
        const Vec3 direction = AngleAxis(2 * kPi * step / kRetreatDirections, kUp) * kForward;
        const NavPath path = Navigation::FindPath(player, player + direction * kStepAside);
        if (path.corners.size() < 2) continue;
        // How far the first straight stretch goes that way: a way round a wall is no way out.
        const float room = Clamp(Dot(Flat(path.corners[1] - player), direction) / kStepAside, 0.0f, 1.0f);
        const float score = Dot(direction, Normalized(pressure)) + 2 * room;
        if (score > bestScore) {
            bestScore = score;
            best = direction;
        }
    }
    return best;
}

std::optional<Bot::Goal> Bot::ChooseGoal(Vec3 player) {
    World& world = TheWorld(_hands);
    std::erase_if(_givenUp, [this](const auto& entry) { return entry.second <= _frame; });
    const auto isGivenUp = [this](Entity entity) {
        return std::ranges::any_of(_givenUp, [&](const auto& entry) { return entry.first == entity.Id(); });
    };

    if (const auto target = TargetOf(world)) {
        _lastTargetFrame = _frame;
        return Fight(*target);
    }
    if (IsCarrying(world)) {
        if (const auto zone = Of<SaveCiviliansZone, TransformRef>::All(world).First()) {
            return Goal{PositionOf(*zone), kZoneReach, zone->Id()};
        }
    }

    const auto guided = TutorialGoal(player);
    const bool isGuidedGivenUp =
        guided && std::ranges::any_of(_givenUp, [&](const auto& entry) { return entry.first == guided->entity; });
    if (guided && !isGuidedGivenUp) return guided;

    std::optional<Goal> best;
    float nearest = std::numeric_limits<float>::max();
    const auto consider = [&](Entity entity, float reach, float limit) {
        if (isGivenUp(entity)) return;
        const Vec3 place = PositionOf(entity);
        const auto distance = WalkingDistance(player, place, reach);
        if (distance && *distance < std::min(nearest, limit)) {
            nearest = *distance;
            best = Goal{place, reach, entity.Id()};
        }
    };
    for (Entity pickup : Of<Pickup, TransformRef>::Lacking<Pickupped, MissionItem>(world)) {
        if (IsLoose(pickup) && (!pickup.Has<MedicineChest>() || IsHurt(world))) consider(pickup, kZoneReach, kDetour);
    }
    for (Entity place : Of<RewardPlacement, InteractionZone, Spawned, TransformRef>::All(world)) {
        if (_habits.takesEveryOffer && IsOffering(place)) consider(place, kZoneReach, kDetour);
    }
    if (best) return best;

    for (Entity item : Of<MissionItem, Pickup, TransformRef>::Lacking<Pickupped>(world)) {
        if (IsLoose(item)) consider(item, kZoneReach, std::numeric_limits<float>::max());
    }
    for (Entity zone : Of<InteractionZone, TransformRef>::All(world)) {
        if (IsOpenable(world, zone)) consider(zone, kZoneReach, std::numeric_limits<float>::max());
    }
    if (best) return best;

    for (Entity enemy : Of<Enemy, Character, Spawned, TransformRef>::Lacking<Die, Lock>(world)) {
        consider(enemy, 0, std::numeric_limits<float>::max());
    }
    if (!best) {
        // With nobody left to fight, what the boss dropped is fetched from wherever it lies.
        for (Entity pickup : Of<Pickup, TransformRef>::Lacking<Pickupped, MissionItem, MedicineChest>(world)) {
            if (IsLoose(pickup)) consider(pickup, kZoneReach, std::numeric_limits<float>::max());
        }
        return best;
    }
    // In range but out of sight, behind a wall say, it is walked right up to.
    const auto me = ThePlayer(world);
    const auto* range = me ? me->TryGet<FindTargetRange>() : nullptr;
    const bool isUnseen = _frame - _lastTargetFrame > _hands.Run().FramesIn(kFutileFightSeconds);
    best->reach = range && !isUnseen ? range->radius * kFightingDistance : kZoneReach;
    return best;
}

Bot::Goal Bot::Fight(Entity target) {
    // Standing is right while the shots tell; a target that they do not reach, behind a fence say, is walked up to.
    const float health = HealthOf(target);
    if (target.Id() != _fight.target || health < _fight.health) _fight = {target.Id(), health, _frame};
    if (_frame - _fight.since < _hands.Run().FramesIn(kFutileFightSeconds)) return Goal{PositionOf(target), kNoReach};
    return Goal{PositionOf(target), kCloseQuarters, target.Id()};
}

Vec3 Bot::NextCorner(Vec3 from, Vec3 to) {
    const NavPath path = Navigation::FindPath(from, to);
    const auto* corner = FindFirst(path.corners, [&](Vec3 point) { return DistanceXZ(from, point) > kCornerReached; });
    return corner ? *corner : to;
}

void Bot::WatchProgress(Vec3 player, bool isSteering) {
    WatchWaiting(player);
    if (!isSteering || Distance(player, _lastPlace) > 1) {
        _lastPlace = player;
        _lastProgressFrame = _frame;
        return;
    }
    if (_frame - _lastProgressFrame < _hands.Run().FramesIn(kStuckSeconds)) return;
    // Stuck against something that the mesh does not know of: step aside, and after several tries leave the goal
    // for a while.
    std::uniform_real_distribution<float> angle(0, 2 * kPi);
    const float turn = angle(_chance);
    _escape = Vec2(std::cos(turn), std::sin(turn));
    _escapeUntil = _frame + _hands.Run().FramesIn(kEscapeSeconds);
    _lastProgressFrame = _frame;
    if (++_triesOfGoal >= kTriesOfGoal && _goal && _goal->entity >= 0) {
        _givenUp.emplace_back(_goal->entity, _frame + _hands.Run().FramesIn(kGiveUpSeconds));
        _triesOfGoal = 0;
    }
}

void Bot::WatchWaiting(Vec3 player) {
    const bool waits = _goal && _goal->entity >= 0 && DistanceXZ(player, _goal->place) <= _goal->reach;
    if (!waits || _goal->entity != _waitedFor) {
        _waitedFor = waits ? _goal->entity : -1;
        _waitingSince = _frame;
    } else if (_frame - _waitingSince > _hands.Run().FramesIn(kLongestWait)) {
        // Whatever it is, it does not take the player: a loot case that is empty, say.
        _givenUp.emplace_back(_waitedFor, _frame + _hands.Run().FramesIn(kGiveUpSeconds));
        _waitedFor = -1;
    }
}

std::optional<Vec2> Bot::StickFor(Vec3 direction) const {
    World& world = TheWorld(_hands);
    const auto camera = Of<CameraRef, MainCamera, TransformRef>::All(world).First();
    if (!camera || SqrLength(direction) == 0) return {};
    const SceneObject& view = ObjectOf(*camera);
    const Vec3 right = Flat(view.Right());
    const Vec3 forward = Flat(view.Forward());
    if (SqrLength(right) == 0 || SqrLength(forward) == 0) return {};
    // The game walks along right × x + forward × y, both flattened; this undoes that for the wanted direction.
    const Vec2 stick(Dot(direction, right) / SqrLength(right), Dot(direction, forward) / SqrLength(forward));
    return Normalized(stick);
}

}  // namespace playtest
