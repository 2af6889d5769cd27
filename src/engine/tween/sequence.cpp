/*
 * Plays tweens on one shared clock. A member gets its start and end as it is added; Show seeks the
 * members whose start has come, and a looping sequence then wraps its clock and rewinds them.
 * Members ignore Step, so the sequence is what moves them. Their callbacks may stop, restart or
 * extend the sequence in the middle of this.
 */
#include <vector>

#include "engine/tween/playback.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

using detail::Playback;

class SequencePlayback final : public Playback {
public:
    using Playback::Playback;

    void Append(Playback& tween) {
        Add(tween, _duration);
        // A later Join starts here. After appending 2 seconds and joining 3, the next Append
        // starts at 3.
        _joinTime = _members.back().start;
    }
    void Join(Playback& tween) { Add(tween, _joinTime); }
    void AppendInterval(float seconds) { _duration += seconds > 0 ? seconds : 0; }
    void Loop() { _isLooping = true; }

    float Length() const override { return _isLooping ? kInfinity : Cycle(); }

    void Rewind() override {
        Playback::Rewind();
        RewindMembers();
    }

private:
    struct Member {
        Ref<Playback> playback;
        float start, end;  ///< Seconds after the sequence's delay.
    };

    float Cycle() const { return settings.delay + _duration; }

    void Add(Playback& tween, float start) {
        // This check and those in BecomeMemberOf come before the member is stored, so a refused
        // tween leaves the sequence as it was.
        if (tween.Length() == kInfinity) Fail("An endless tween cannot be in a sequence");
        tween.BecomeMemberOf(*this);
        _members.push_back({tween, start, start + tween.Length()});
        _duration = std::max(_duration, _members.back().end);
    }

    bool Show(float time) override {
        const int turn = Turn();
        ShowMembers(time);
        // The duration is read after the members have run, because their callbacks may have
        // appended more.
        if (time < _duration || WasInterruptedSince(turn)) return false;
        if (!_isLooping || time == kInfinity) return true;

        // A cycle includes the delay. With a delay of 1 and a duration of 4, a time of 5.5 is 1.5
        // into the next cycle, so its members are shown at 0.5.
        const float intoNextCycle = Repeat(time - _duration, Cycle());
        WrapTimeTo(intoNextCycle);
        // Completed members ignore Seek until they are rewound.
        RewindMembers();
        if (intoNextCycle >= settings.delay && Cycle() > 0) ShowMembers(intoNextCycle - settings.delay);
        return false;
    }

    void ShowMembers(float time) {
        const int turn = Turn();
        // By index, because a callback may append.
        for (std::size_t i = 0; i < _members.size() && !WasInterruptedSince(turn); ++i) {
            // A copy, because an append may move the vector's contents.
            const Member member = _members[i];
            if (!member.playback || time < member.start) continue;
            // Infinity brings a member exactly to its final value even when the frame oversteps
            // its end.
            member.playback->Seek(time >= member.end ? kInfinity : time - member.start);
        }
    }

    void RewindMembers() {
        for (const Member& member : _members) {
            if (member.playback) member.playback->Rewind();
        }
    }

    std::vector<Member> _members;
    float _duration = 0;
    float _joinTime = 0;
    bool _isLooping = false;
};

// A null playback gives null, so calls on an ended handle do nothing.
SequencePlayback* AsSequence(Playback* playback) { return dynamic_cast<SequencePlayback*>(playback); }

}  // namespace

TweenSequence Tween::Sequence(const Object& owner) { return TweenSequence(Tweens::Start<SequencePlayback>(owner)); }

TweenSequence TweenSequence::Append(Tween tween) const {
    if (auto* sequence = AsSequence(Find()); sequence && tween.IsAlive()) sequence->Append(*tween.Find());
    return *this;
}

TweenSequence TweenSequence::Join(Tween tween) const {
    if (auto* sequence = AsSequence(Find()); sequence && tween.IsAlive()) sequence->Join(*tween.Find());
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (auto* sequence = AsSequence(Find())) sequence->AppendInterval(seconds);
    return *this;
}

Tween TweenSequence::Loop() const {
    if (auto* sequence = AsSequence(Find())) sequence->Loop();
    return *this;
}

}  // namespace engine
