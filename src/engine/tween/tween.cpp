/*
 * Carries out the calls on a handle and those on all tweens of a target. A handle holds only a
 * Ref, and Find turns it into a playback while that one is alive, so calls on an empty or ended
 * tween fall through. Settings go through With, which changes the playback in place and returns
 * the handle for the next call.
 */
#include "engine/tween/tween.h"

#include "engine/tween/playback.h"
#include "engine/tween/tweens.h"

namespace engine {

using detail::Playback;

namespace {

/// Destroy handlers stop their tweens, and may run when the engine has none left.
void ForEachOn(Ref<const Object> target, FunctionRef<void(Playback&)> visit) {
    if (target && Tweens::Exists()) Tweens::Get().ForEachOn(target.GetLifetime(), visit);
}

}  // namespace

void Tween::StopAll(Ref<const Object> target) {
    ForEachOn(target, [](Playback& playback) { playback.Stop(); });
}

void Tween::CompleteAll(Ref<const Object> target) {
    ForEachOn(target, [](Playback& playback) { playback.Complete(); });
}

bool Tween::IsTweening(Ref<const Object> target) {
    bool isTweening = false;
    ForEachOn(target, [&](Playback& playback) { isTweening |= playback.IsUnderWay(); });
    return isTweening;
}

void Tween::NotifyReleased(const Object& pooled) {
    if (Tweens::Exists()) Tweens::Get().NotifyReleased(pooled.GetLifetime());
}

Tween::Tween(Playback& playback) : _playback(playback) {}

// The pointer is for use at once: Tweens may free an ended playback between steps.
Playback* Tween::Find() const { return _playback && _playback->IsAlive() ? _playback.Get() : nullptr; }

template <class Change>
Tween Tween::With(Change change) const {
    if (Playback* playback = Find()) change(*playback);
    // This is a plain Tween even for a ValueTween, so From has to come first in a chain.
    return *this;
}

Tween Tween::Ease(engine::Ease ease) const {
    return With([&](Playback& playback) { playback.settings.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return With([&](Playback& playback) { playback.settings.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::Unscaled(bool isUnscaled) const {
    return With([&](Playback& playback) { playback.settings.isUnscaled = isUnscaled; });
}

Tween Tween::Yoyo(int legs) const {
    // No legs would end at once at the start value, so 0 counts as one leg.
    return With([&](Playback& playback) { playback.settings.legs = legs == 0 ? 1 : legs; });
}

Tween Tween::Keep() const {
    return With([](Playback& playback) { playback.settings.isKept = true; });
}

Tween Tween::StopOnRelease(Ref<const Object> pooled) const {
    return With([&](Playback& playback) { Tweens::Get().StopOnRelease(playback, pooled->GetLifetime()); });
}

Tween Tween::OnUpdate(const Object& owner, std::function<void()> function) const {
    return With([&](Playback& playback) { playback.settings.onUpdate = {owner, std::move(function)}; });
}

Tween Tween::OnComplete(const Object& owner, std::function<void()> function) const {
    return With([&](Playback& playback) { playback.settings.onComplete = {owner, std::move(function)}; });
}

Tween Tween::Pause() const {
    // Step heeds this flag and Seek does not, so Complete still works on a paused tween, and a
    // sequence still moves a paused member.
    return With([](Playback& playback) { playback.settings.isPaused = true; });
}

void Tween::Play() const {
    if (Playback* playback = Find()) playback->settings.isPaused = false;
}

void Tween::Restart() const {
    // A completed tween is found here only if it was kept, is a member or is still inside its
    // OnComplete.
    if (Playback* playback = Find()) playback->Rewind();
    Play();
}

void Tween::Stop() const {
    if (Playback* playback = Find()) playback->Stop();
}

void Tween::Complete() const {
    if (Playback* playback = Find()) playback->Complete();
}

// Needs no Find, as IsUnderWay checks for life itself.
bool Tween::IsTweening() const { return _playback && _playback->IsUnderWay(); }

}  // namespace engine
