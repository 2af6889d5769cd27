/*
 * Shows a countdown on the object it belongs to, as a fill that grows while the time runs out. The
 * base view listens to the timers service, keeps the timer that matches its tag and its object's
 * entity, and turns it into a fill on every update. Derived views decide where the fill is drawn
 * and what happens at the start and the end. An override of PostInit must call the base's, or no
 * timer is ever picked up.
 */
#include "game/views/hud/object_timer_views.h"

#include "engine/assets/type_registry.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/services/core/trackable_timers_service.h"
#include "korvane/core/view.h"
#include "korvane/ecs/entity_mapping_service.h"

namespace game {

/// Follows one countdown of one object's entity.
class ObjectTimerView : public KRView {
protected:
    void PostInit() override {
        _timers->TimerStarted.Subscribe(*this, [this](KRTag tag, LiveTimer timer) {
            // Many objects can run timers of the same tag, so the entity has to match as well. The
            // check reads the timer before it is moved from below.
            if (!Concerns(tag, timer->PackedEntity)) return;
            OnTimerStarted();
            _timer = std::move(timer);
        });
        _timers->TimerRemoved.Subscribe(*this, [this](KRTag tag, PackedEntity entity) {
            if (!Concerns(tag, entity)) return;
            // Cleared before the hook runs, so that no later update draws over what the hook has
            // shown.
            _timer = nullptr;
            OnTimerRemoved();
        });
    }

    virtual void ShowFill(float fill) = 0;
    virtual void OnTimerStarted() {}
    virtual void OnTimerRemoved() { ShowFill(0); }

    KRTag _timerTag;
    Ref<SceneObject> _trackableObject;
    KR_FIELDS(_timerTag, _trackableObject);

private:
    void OnUpdate() override {
        // The fill is the share elapsed: 3 seconds left of 12 give 1 - 0.25 = 0.75. A timer of no
        // length counts as finished and shows full, which also avoids dividing by zero.
        if (_timer) ShowFill(_timer->StartTime > 0 ? 1 - _timer->RemainingTime / _timer->StartTime : 1);
    }

    bool Concerns(const KRTag& tag, PackedEntity entity) const {
        // The entity is looked up at each event and not kept, so the view follows whichever entity
        // the object is mapped to at that time.
        return tag == _timerTag && KREntityMappingService::GetEntityPacked(*_trackableObject) == entity;
    }

    KRInject<TrackableTimersService> _timers{*this};
    LiveTimer _timer;
};

class TriggerZoneTimerElementView final : public ObjectTimerView {
    void PostInit() override {
        ObjectTimerView::PostInit();
        // No timer has run yet, so without this the image would keep the fill it was authored with
        // until the first countdown.
        ShowFill(0);
    }

    void ShowFill(float fill) override { _fillImage->SetFillAmount(fill); }

    Ref<Image> _fillImage;
    KR_DERIVED_FIELDS(ObjectTimerView, _fillImage);
};

class TriggerZoneMaterialTimerElementView final : public ObjectTimerView {
    static constexpr int kFillSlot = 2;

    void PostInit() override {
        ObjectTimerView::PostInit();
        ShowFill(0);
    }

    void ShowFill(float fill) override { _fillMesh->SetFloat(Material::kFillAmount, fill, kFillSlot); }

    Ref<Renderer> _fillMesh;
    KR_DERIVED_FIELDS(ObjectTimerView, _fillMesh);
};

/// It shows only while its countdown runs.
class PickupTimerElementView final : public ObjectTimerView {
    static constexpr float kShowTime = 0.2f;  // seconds
    static constexpr float kHideTime = 0.1f;  // seconds

    void ShowFill(float fill) override { _fillMesh->SetFloat(Material::kFillAmount, fill); }

    void OnTimerStarted() override {
        if (_viewHolder->IsActive()) return;
        _viewHolder->SetActive(true);
        Pop(kZero, kOne, kShowTime);
    }

    void OnTimerRemoved() override {
        // The base's emptying of the fill is replaced, so the last fill stays visible while the
        // holder shrinks. The holder is switched off only on completion, as doing it at once would
        // cut the shrink.
        Pop(kOne, kZero, kHideTime).OnComplete(*this, [this] { _viewHolder->SetActive(false); });
    }

    Tween Pop(Vec3 from, Vec3 to, float seconds) {
        // Showing and hiding scale the same holder, so the earlier tween is stopped before the new
        // one takes the handle. The tween is returned so that the hiding can add its completion.
        _handle.Stop();
        return _handle = Tween::Scale(_viewHolder, to, seconds).From(from).Ease(Ease::OutSine);
    }

    Ref<SceneObject> _viewHolder;
    Ref<Renderer> _fillMesh;
    KR_DERIVED_FIELDS(ObjectTimerView, _viewHolder, _fillMesh);

    Tween _handle;
};

void RegisterObjectTimerViews(TypeRegistry& types) {
    types.Add<TriggerZoneTimerElementView, TriggerZoneMaterialTimerElementView, PickupTimerElementView>();
}

}  // namespace game
