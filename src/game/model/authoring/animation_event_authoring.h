/*
 * Carries animation events over to the entity world. An event passes two filters, first the method
 * name and then the text, before the owner is looked up and given the request. The concrete types
 * at the end only fix which request is added and which method name they answer to.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animation_event.h"
#include "game/model/battle/melee.h"
#include "game/model/battle/shooting.h"
#include "korvane/ecs/authoring.h"
#include "korvane/ecs/entity_mapping_service.h"

namespace game {

/// Turns an event of its object's animation into a request on its own entity, or on that of `RootOwner`.
/// A clip's event must name the authoring's method, and give `eventName` as its text.
template <class Request>
class AnimationEventAuthoring : public KRAuthoring, public IAnimationEventReceiver {
public:
    void SendEvent(std::string_view text) const {
        if (text != _eventName) return;
        // GetOrAdd keeps a single request if the event fires again before the first one is
        // consumed. With no entity to receive it, the event is dropped.
        if (const std::optional<Entity> owner = Owner()) owner->GetOrAdd<Request>();
    }

protected:
    explicit AnimationEventAuthoring(std::string_view method) : _method(method) {}

private:
    void OnAnimationEvent(std::string_view method, const std::string& text) final {
        if (method == _method) SendEvent(text);
    }

    std::optional<Entity> Owner() const {
        // When RootOwner is set but has no entity, the result is empty; it does not fall back to
        // this object's own entity.
        if (RootOwner && GetWorld()) return KREntityMappingService::GetEntity(*RootOwner, *GetWorld());
        return GetEntity();
    }

    std::string _eventName = TypeName<Request>();
    Ref<SceneObject> RootOwner;
    KR_FIELDS(_eventName, Optional(RootOwner));

    // Does not own its text, so pass a string literal, as the types below do; a temporary string
    // would leave it dangling.
    std::string_view _method;
};

struct SendRequestHitAvailableStatusAnimEventAuthoring final
    : AnimationEventAuthoring<ChangeHitAvailableStatusRequest> {
    SendRequestHitAvailableStatusAnimEventAuthoring() : AnimationEventAuthoring("Send") {}
};

struct SendRequestHitNonAvailableStatusAnimEventAuthoring final
    : AnimationEventAuthoring<ChangeHitNonAvailableStatusRequest> {
    SendRequestHitNonAvailableStatusAnimEventAuthoring() : AnimationEventAuthoring("Stop") {}
};

struct SendRequestShotAvailableStatusAnimEventAuthoring final : AnimationEventAuthoring<ShotAvailableStatusRequest> {
    // Shares "Stop" with the type above, so on one object only the event's text tells the two
    // apart.
    SendRequestShotAvailableStatusAnimEventAuthoring() : AnimationEventAuthoring("Stop") {}
};

struct SwingToolStartEventAuthoring final : AnimationEventAuthoring<StartToolSwingRequest> {
    SwingToolStartEventAuthoring() : AnimationEventAuthoring("StartSwing") {}
};

struct SwingToolCompleteEventAuthoring final : AnimationEventAuthoring<CompleteToolSwingRequest> {
    SwingToolCompleteEventAuthoring() : AnimationEventAuthoring("CompleteSwing") {}
};

}  // namespace game
