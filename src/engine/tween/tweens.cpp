#include "engine/tween/tweens.h"

#include "engine/tween/playback.h"

namespace engine {

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::Step() {
    // NOLINTNEXTLINE(modernize-loop-convert): a step may start a tween, which grows the list; it waits a turn.
    for (std::size_t i = 0, count = _playbacks.size(); i < count; ++i) {
        detail::Playback& playback = *_playbacks[i];
        if (!Guarded("A tween", [&] { playback.Step(); })) playback.Stop();
    }
    std::erase_if(_playbacks, [](const auto& playback) { return !playback->IsAlive(); });
    std::erase_if(_releaseBindings, [](const ReleaseBinding& binding) { return !binding.playback; });
}

void Tweens::ForEachOn(Lifetime target, FunctionRef<void(detail::Playback&)> visit) {
    // NOLINTNEXTLINE(modernize-loop-convert): a visit may start a tween, which grows the list.
    for (std::size_t i = 0, count = _playbacks.size(); i < count; ++i) {
        detail::Playback& playback = *_playbacks[i];
        if (playback.Targets(target) && playback.IsAlive()) visit(playback);
    }
}

void Tweens::StopOnRelease(detail::Playback& playback, Lifetime pooled) {
    _releaseBindings.push_back({pooled, playback});
}

void Tweens::NotifyReleased(Lifetime pooled) {
    for (const ReleaseBinding& binding : _releaseBindings) {
        if (binding.pooled == pooled) binding.playback->Stop();
    }
}

detail::Playback& Tweens::Add(std::unique_ptr<detail::Playback> playback) {
    return *_playbacks.emplace_back(std::move(playback));
}

}  // namespace engine
