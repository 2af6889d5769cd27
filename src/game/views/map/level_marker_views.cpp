/*
 * Draws the campaign and extra levels on the map as markers and turns taps on them into a
 * selection. A marker works out its state once, in PostInit, and shows the group of objects that
 * fits; afterwards it listens for the select and deselect events and scales its container. The
 * buttons store the choice in the level service before they broadcast, so a marker that hears the
 * event can ask the service whether it is the selected one. A template holds what both kinds of
 * marker share, and its two subclasses answer from a campaign index or from a level.
 */
#include "engine/assets/type_registry.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/services/level/level_service.h"
#include "game/views/map/map_views.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

// Where a level stands against the player's progress. SetActive prints the number of a value that
// it does not know.
enum class LevelState { Closed = 0, Current = 1, Completed = 2 };

constexpr float kSelectedScale = 1.3f;
constexpr float kSelectSeconds = 0.2f;

/// Selects a level of the campaign, if the player has come that far.
class SelectLevelWorldButtonView : public ButtonView {
public:
    void SetLevel(int level) { _level = level; }

protected:
    // Three outcomes by distance. With the player on level 4 and a segment that ends at 9, a tap
    // on 12 does nothing, a tap on 7 broadcasts the closed warning, and a tap on 4 or 3 selects.
    void ButtonClick() override {
        if (_level > _levels->GetLastSegmentLevel(_levels->GetCurrentLevel())) return;  // Under the fog.
        if (_levels->GetCurrentLevel() < _level) return _events->Broadcast(KREvents::UI__LevelClosed);
        // The extra level is emptied because a campaign marker counts as selected only while none
        // is set.
        _levels->SelectExtraLevel({});
        _levels->SelectLevelIndex(_level);
        _events->Broadcast(KREvents::UI__SelectLevel);
    }

    KRInject<IKRLevelService> _levels{*this};
    KRInject<IKREventsService> _events{*this};
    int _level = 0;
    KR_DERIVED_FIELDS(ButtonView, );
};

/// The map's own start: selects the level that the player is on.
class SelectCurrentLevelButtonView final : public SelectLevelWorldButtonView {
    // The level is read at the tap and not at start-up, since the player may have moved on in
    // between. As it then equals the current level, the closed warning of the base cannot fire.
    void ButtonClick() override {
        SetLevel(_levels->GetCurrentLevel());
        SelectLevelWorldButtonView::ButtonClick();
    }
    KR_DERIVED_FIELDS(SelectLevelWorldButtonView, );
};

class SelectExtraLevelWorldButtonView final : public ButtonView {
public:
    void SetLevel(const KRLevel& level) { _extraLevel = level; }

private:
    void ButtonClick() override {
        // The unlocking index itself is enough: an extra level that needs 5 is closed at 4 and
        // open at 5.
        if (_levels->GetCurrentLevel() < _levels->GetNeedLevelIndexToUnlockExtraLevel(_extraLevel)) {
            return _events->Broadcast(KREvents::UI__LevelClosed);
        }
        // The campaign index stays as it was, which is why LevelMarkerElementView::IsSelected
        // checks for an extra level before it compares indices.
        _levels->SelectExtraLevel(_extraLevel);
        _events->Broadcast(KREvents::UI__SelectLevel);
    }

    KRInject<IKRLevelService> _levels{*this};
    KRInject<IKREventsService> _events{*this};
    KRLevel _extraLevel;
    KR_DERIVED_FIELDS(ButtonView, );
};

/// What the two kinds of marker share: their looks, drawn once, and the jump of the selected one.
template <class Level, class Button>
class MarkerView : public KRView {
protected:
    /// Whether the selection is this marker's.
    virtual bool IsSelected() const = 0;
    // Read once, in PostInit; progress made later does not redraw a marker that already exists.
    virtual LevelState StateOf() const = 0;
    virtual KRTag ModeOf() const = 0;
    virtual KRLevel LevelOf() const = 0;

    void PostInit() override {
        // Buttons in this list take their level from the marker, so it is set in one place for all
        // of them.
        for (const Ref<Button>& button : _selectLevelButtons) button->SetLevel(_level);
        // A marker that is not selected does nothing here; it goes back to scale 1 on
        // UI__DeselectLevel.
        _events->AddListener(KREvents::UI__SelectLevel, *this, [this] {
            if (IsSelected()) ScaleTo(kSelectedScale, Ease::OutCubic);
        });
        _events->AddListener(KREvents::UI__DeselectLevel, *this, [this] { ScaleTo(1, Ease::InBack); });
        _levelModeIcon->SetSprite(_levels->GetLevelModeIcon(ModeOf()));
        SetActive(StateOf());
    }

    // Hides all four groups first, so that exactly one is left showing, whatever was active
    // before. The flame is played on top of that for a boss that is still to be beaten.
    void SetActive(LevelState state) {
        for (const auto* objects :
             {&_currentLevelObjects, &_closedLevelObjects, &_completedLevelObjects, &_bossLevelObjects}) {
            Show(*objects, false);
        }
        const bool isBoss = _levels->HasModify(LevelOf(), KRTags::Level_Modify__Boss);
        switch (state) {
            // Returns instead of breaking, so a beaten boss gets no flame. A current boss shows
            // the current objects with the flame, a closed one the boss objects with it.
            case LevelState::Completed: return Show(_completedLevelObjects, true);
            case LevelState::Current: Show(_currentLevelObjects, true); break;
            case LevelState::Closed: Show(isBoss ? _bossLevelObjects : _closedLevelObjects, true); break;
            default: Fail("state: {} is no state of a level", static_cast<int>(state));
        }
        if (isBoss && _fireFX) _fireFX->Play();
    }

    static void Show(const std::vector<Ref<SceneObject>>& objects, bool isShown) {
        for (const Ref<SceneObject>& object : objects) object->SetActive(isShown);
    }

    // The running tween is stopped first; otherwise a quick select and deselect would leave two
    // tweens pulling at the same scale.
    void ScaleTo(float scale, Ease ease) {
        Tween::StopAll(_containerView);
        Tween::Scale(_containerView, scale, kSelectSeconds).Ease(ease);
    }

    KRInject<IKRLevelService> _levels{*this};
    KRInject<IKREventsService> _events{*this};
    Level _level{};
    Ref<SceneObject> _containerView;
    std::vector<Ref<SceneObject>> _currentLevelObjects;
    std::vector<Ref<SceneObject>> _closedLevelObjects;
    std::vector<Ref<SceneObject>> _completedLevelObjects;
    std::vector<Ref<SceneObject>> _bossLevelObjects;
    Ref<Image> _levelModeIcon;
    Ref<ParticleSystem> _fireFX;
    std::vector<Ref<Button>> _selectLevelButtons;
    // The optional groups may be empty, in which case Show has nothing to loop over, and _fireFX
    // is tested before it is played.
    KR_FIELDS(_level, _containerView, Optional(_currentLevelObjects), Optional(_closedLevelObjects),
              Optional(_completedLevelObjects), Optional(_bossLevelObjects), _levelModeIcon, Optional(_fireFX),
              Optional(_selectLevelButtons));
};

/// A level of the campaign, by its index.
class LevelMarkerElementView final : public MarkerView<int, SelectLevelWorldButtonView> {
    bool IsSelected() const override {
        return !_levels->GetSelectedExtraLevel().IsSet() && _levels->GetSelectedLevelIndex() == _level;
    }

    // With the player on level 4, marker 3 is completed, 4 is current and 5 is closed.
    LevelState StateOf() const override {
        const int current = _levels->GetCurrentLevel();
        if (current < _level) return LevelState::Closed;
        return current == _level ? LevelState::Current : LevelState::Completed;
    }

    KRTag ModeOf() const override { return _levels->GetLevelModeByIndex(_level); }
    KRLevel LevelOf() const override { return _levels->GetKRLevel(_level); }
};

/// A level beside the campaign, which a level of it opens.
class ExtraLevelMarkerElementView final : public MarkerView<KRLevel, SelectExtraLevelWorldButtonView> {
    bool IsSelected() const override { return _levels->GetSelectedExtraLevel() == _level; }

    // An open extra level stays Current until it is completed, so several of them can be Current
    // at once, unlike in the campaign.
    LevelState StateOf() const override {
        if (_levels->GetCurrentLevel() < _levels->GetNeedLevelIndexToUnlockExtraLevel(_level)) {
            return LevelState::Closed;
        }
        return _levels->IsLevelCompleted(_level) ? LevelState::Completed : LevelState::Current;
    }

    KRTag ModeOf() const override { return _levels->GetLevelModeByLevel(_level); }
    KRLevel LevelOf() const override { return _level; }
};

}  // namespace

// The marker types sit in an unnamed namespace, so other files reach them through this function.
// MarkerView is left out, being only a base.
void RegisterLevelMarkerViews(TypeRegistry& types) {
    types.Add<SelectLevelWorldButtonView, SelectCurrentLevelButtonView, SelectExtraLevelWorldButtonView,
              LevelMarkerElementView, ExtraLevelMarkerElementView>();
}

}  // namespace game
