#pragma once

#include <memory>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/module.h"
#include "engine/core/ref.h"
#include "engine/math/random.h"

namespace engine {

namespace detail {
class Playback;
}

/// Owns every tween and steps them in the order in which they were made. Use it through Tween.
class Tweens : public Module<Tweens> {
public:
    Tweens();
    ~Tweens();

    /// Once a frame. A tween that is made meanwhile takes its first step in the next frame.
    void Step();

    template <class T, class... Args>
    static T& Start(Args&&... args) {
        return static_cast<T&>(Get().Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Visits those that are alive and were there when the call began.
    void ForEachOn(Lifetime target, FunctionRef<void(detail::Playback&)> visit);

    void StopOnRelease(detail::Playback& playback, Lifetime pooled);
    void NotifyReleased(Lifetime pooled);

    /// Shakes draw from a generator of their own, so that they are repeatable and leave gameplay's alone.
    Random& ShakeRandom() { return _shakeRandom; }

private:
    struct ReleaseBinding {
        Lifetime pooled;
        Ref<detail::Playback> playback;
    };

    detail::Playback& Add(std::unique_ptr<detail::Playback> playback);

    std::vector<std::unique_ptr<detail::Playback>> _playbacks;
    std::vector<ReleaseBinding> _releaseBindings;
    Random _shakeRandom;
};

}  // namespace engine
