#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine::detail {

/// What a Tween handle stands for: the clock, the life and the callbacks of one tween or sequence.
/// Callbacks may do anything to it, so it is only ever marked as ended here; Tweens frees it between steps.
class Playback : public Object {
public:
    struct Settings {
        float delay = 0;
        Ease ease = Ease::Unset;
        int legs = 1;  ///< Negative for no end.
        bool isUnscaled = false;
        bool isPaused = false;
        bool isKept = false;
        Callback<> onUpdate;
        Callback<> onComplete;
    };

    explicit Playback(const Object& target) : _target(target.GetLifetime()) {}

    bool Targets(Lifetime target) const { return _target == target; }

    /// Whether it can still do anything.
    bool IsAlive() const;
    /// Alive and not complete. A member of a sequence is under way for as long as the sequence is.
    bool IsUnderWay() const;

    /// Seconds from its start to its completion, the delay included; infinite when it never completes.
    virtual float Length() const = 0;

    /// Moves on by the frame's time, unless it is paused or a sequence moves it.
    void Step();
    /// Moves on to that many seconds after its start.
    void Seek(float time);
    void Complete();
    void Stop();
    /// Goes back to its start without writing anything.
    virtual void Rewind();
    void BecomeMemberOf(Playback& sequence);

    Settings settings;

protected:
    /// Writes the state at `time` seconds after the delay, which may be infinite. Returns whether that is the end.
    virtual bool Show(float time) = 0;

    /// Changes whenever it is moved or rewound, which shows that a callback has taken over.
    int Turn() const { return _turn; }
    bool WasInterruptedSince(int turn) const { return _turn != turn || !IsAlive(); }

    /// Lets an endless playback keep its time small, and so precise.
    void WrapTimeTo(float time) { _time = time; }

private:
    void Finish();

    Lifetime _target;
    Ref<Playback> _sequence;
    bool _isMember = false;
    bool _isComplete = false;
    float _time = 0;
    int _turn = 0;
};

}  // namespace engine::detail
