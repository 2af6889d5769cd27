#pragma once

#include <optional>
#include <random>

#include "playtest/robot.h"

namespace playtest {

/// What the bot does besides walking and fighting.
struct Habits {
    /// Takes the heal that a bubble offers for an advert when the player is low.
    bool watchesAdverts = false;
    /// Takes every offer of the mission: it taps each bubble as it shows, steps into each reward's place on the way,
    /// and claims what they offer.
    bool takesEveryOffer = false;
};

/// Plays the mission that is open by the joystick alone, as a player who knows the level would: it reads the world to
/// choose where to go, and walks there along the navigation mesh. The squad fights by itself, as it does for a player.
class Bot {
public:
    explicit Bot(Robot& hands, Habits habits = {}) : _hands(hands), _habits(habits), _chance(1) {}

    /// Until the mission is won, the player has died or the alarm has run out. Fails after `patience` seconds of play.
    MissionOutcome Play(float patience);
    /// For that long at most; Running when the mission has not ended by then.
    MissionOutcome PlayFor(float seconds);
    /// In the lobby: walks where the tutorial's arrows lead, and takes the offers on the way, until they lead nowhere,
    /// or to the way out, or to a place that has stood still for a while. The lit buttons may lead it into a mission.
    void FollowTutorial(float patience);
    /// Walks to `place` along the navigation mesh; false when it is not within `reach` metres after `patience`
    /// seconds.
    bool WalkTo(Vec3 place, float reach, float patience);

private:
    static constexpr float kLongestWait = 10;  // seconds of standing at a goal that does not come true

    struct Goal {
        Vec3 place;
        float reach = 1;  ///< Metres; within this the bot stands still.
        int entity = -1;  ///< What it is for, to give it up when it cannot be reached.
    };

    void Step();
    /// Answers the offer popup, if it is up: a free offer is taken, any other refused. True while it is up.
    bool AnswerOffer();
    /// Taps a bubble that offers what the bot wants: a heal when the player is low; true when it did.
    bool AskForOffer(Entity player);
    /// The middle of the control that the tutorial lights or points at, if it does.
    std::optional<Vec2> TutorialHighlight() const;
    /// Taps the way back out of the frontmost screen over the lobby; false when there is none.
    bool CloseAScreen();
    /// Where the tutorial's arrows lead, if they lead anywhere that can be walked to.
    std::optional<Goal> TutorialGoal(Vec3 player);
    std::optional<Goal> ChooseGoal(Vec3 player);
    /// With no one in its sights and no load or arrow to follow: the nearest pickup or offer on the way, else the
    /// nearest mission item or zone to open, else the nearest enemy.
    std::optional<Goal> ChooseErrand(Vec3 player);
    bool IsGivenUp(int entity) const;
    /// Standing still to shoot, or else walking up to the target.
    Goal Fight(Entity target);
    /// Nothing to stand still.
    std::optional<Vec2> ChooseStick(Entity player, Vec3 at) const;
    /// Where the way there turns first.
    static Vec3 NextCorner(Vec3 from, Vec3 to);
    /// Which way to walk away from an enemy that is too near, if one is.
    std::optional<Vec3> Retreat(Vec3 player) const;
    /// Steps aside when steering has not moved the player for a while.
    void WatchProgress(Vec3 player, bool isSteering);
    /// Gives up a goal at which the player has stood for long in vain.
    void WatchWaiting(Vec3 player);
    /// The joystick's deflection that walks the player that way on the ground.
    std::optional<Vec2> StickFor(Vec3 direction) const;
    World& TheWorld() const { return _hands.Run().GetWorld(); }

    Robot& _hands;
    Habits _habits;
    std::minstd_rand _chance;  ///< The bot's own, so that it never draws from the game's.
    int _frame = 0;
    std::optional<Goal> _goal;
    std::vector<std::pair<int, int>> _givenUp;  ///< Entities, with the frame until which they are left alone.
    Vec3 _lastPlace;
    int _lastProgressFrame = 0;
    int _triesOfGoal = 0;  ///< Escapes since the goal was last given up.
    int _escapeUntil = 0;
    int _lastTargetFrame = 0;  ///< When the player last had someone in its sights.
    int _waitedFor = -1;       ///< The entity of the goal that the player stands at.
    int _waitingSince = 0;
    struct {
        int target = -1;
        float health = 0;
        int since = 0;  ///< The frame of the last hit.
    } _fight;
    Vec2 _escape;
    bool _wantsHeal = false;      ///< The heal's offer that is up was asked for.
    std::vector<KRTag> _claimed;  ///< The offers taken in this mission.
};

}  // namespace playtest
