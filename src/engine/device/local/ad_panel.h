#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace engine {

class Button;
class Slider;
class Text;

/// What the local ad kit shows in place of a full-screen ad. Game time stands still while it is up.
class AdPanel final : public Component {
public:
    /// Counts down and destroys its object. The result is false when the player closed it early.
    Task<bool> Play(bool isRewarded);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowTimeLeft(float seconds);

    float _seconds = 2;
    Ref<Text> _countdown;
    Ref<Slider> _progress;
    Ref<Button> _close;
    Ref<SceneObject> _rewardNote;  ///< Shown only in a rewarded ad.
    KR_FIELDS(_seconds, _countdown, _progress, _close, _rewardNote);

    bool _isClosedEarly = false;
};

}  // namespace engine
