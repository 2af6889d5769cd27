#pragma once

#include "engine/core/signal.h"
#include "game/ids/kinds.h"
#include "korvane/core/service.h"
#include "korvane/tags/tag.h"

namespace game {

struct RenderingObject {
    KRTag tag;
    KRComrade comrade;  ///< Which one, where the tag stands for a comrade.
};

/// The state of the off-screen preview that the gear and comrade screens show.
class RenderingService final : public IKRService {
public:
    /// Only when the state really changes.
    Signal<> ChangeRenderingState;
    Signal<> ChangeRenderingObject;

    bool IsRenderingEnabled() const { return _isEnabled; }
    void ActivateRendering() { SetEnabled(true); }
    void DeactivateRendering() { SetEnabled(false); }

    void SetRenderingObject(const KRTag& tag, const KRComrade& comrade = {});
    /// Both parts are absent while the preview is off.
    RenderingObject GetRenderingObject() const { return _isEnabled ? _object : RenderingObject(); }

private:
    void SetEnabled(bool isEnabled);

    bool _isEnabled = false;
    RenderingObject _object;
};

}  // namespace game
