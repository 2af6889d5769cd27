#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip_driver.h"
#include "engine/animation/playhead.h"
#include "engine/animation/puppet.h"
#include "engine/assets/asset.h"
#include "engine/core/signal.h"

namespace engine {

/// Plays a cut scene: clips and animator states, each from its own moment on.
class TimelinePlayer final : public ClipDriver {
public:
    /// From the start, whose pose it writes at once.
    void Play();
    /// Deactivating its object stops it too. The pose stays as it is.
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// Seconds.
    float Length() const;

    /// Once each time that it has played.
    Signal<TimelinePlayer&> Stopped;

private:
    /// A clip holds its last pose, and covers those of the tracks before it.
    struct Track {
        float start = 0;
        Ref<SceneObject> target;  ///< The root for the clip's joints, and the hearer of its events; else the player's.
        Asset<Clip> clip;
        std::string state;  ///< For the target's animator.
        KR_FIELDS(start, Optional(target), Optional(clip), state);

        Puppet::Binding binding;
        Playhead playhead;
        bool hasStarted = false;
    };

    void OnLoaded(const Json& source);
    void OnDeactivated() override { Stop(); }
    bool GoesLast() const override { return true; }
    void Step(float seconds) override;
    void AfterEvents() override;

    void Bind();
    SceneObject& TargetOf(const Track& track) const { return track.target ? *track.target : GetObject(); }
    void Advance(Track& track, float seconds);

    std::vector<Track> _tracks;
    float _length = 0;  ///< Left out, it lasts until every clip has played once.
    KR_DERIVED_FIELDS(ClipDriver, _tracks, _length);

    Puppet _puppet;
    bool _isBound = false;
    bool _playing = false;
    float _time = 0;
};

}  // namespace engine
