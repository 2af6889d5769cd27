#pragma once

#include <optional>

#include "engine/animation/clip_driver.h"
#include "engine/animation/playhead.h"
#include "engine/animation/puppet.h"
#include "engine/assets/asset.h"

namespace engine {

/// Plays one clip on its object's hierarchy.
class ClipPlayer final : public ClipDriver {
public:
    /// From the start.
    void Play();
    /// The pose stays as it is.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

private:
    void OnLoaded(const Json&) { Bind(); }
    void OnWake() override;
    void OnDeactivated() override;
    void Step(float seconds) override;

    void Bind();

    Asset<Clip> _clip;
    bool _autoPlay = true;  ///< Whenever its object is activated.
    KR_DERIVED_FIELDS(ClipDriver, _clip, _autoPlay);

    Puppet _puppet;
    std::optional<Puppet::Binding> _binding;
    Playhead _playhead;
    bool _playing = false;
};

}  // namespace engine
