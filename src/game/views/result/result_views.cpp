/*
 * Shows the outcome of a mission when its result screen opens: a label that types itself in, a bar
 * with an arrow above it, and counters for civilians, enemies, loot cases, squad and cash. Most of
 * these views wait for a screen callback and only then read their values from the services; the
 * squad and cash views subscribe to the UI service themselves and compare the screen. The
 * mission's item counts come another way, as events during the level, so the views that need them
 * keep the last pair until the show. The bar builds its list of steps when the screen starts to
 * show, and the arrow reads that list once the screen is shown. Timed reveals are coroutines tied
 * to a Scope member, which is ended before a new run starts.
 */
#include "game/views/result/result_views.h"

#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/core/utf8.h"
#include "engine/core/wait.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ids/ecs_worlds.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/squad/squad.h"
#include "game/services/analytics/general_events.h"
#include "game/services/level/enemy_service.h"
#include "game/services/level/level_service.h"
#include "game/services/level/level_stats_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "game/views/common/element_view.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/worlds_service.h"
#include "korvane/events/events_service.h"
#include "korvane/localization/localization_service.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

// Being constexpr lets fmt check the placeholder against its argument at compile time.
constexpr std::string_view kBold = "<font-weight=\"900\">{}</font-weight>";

/// One step of the bar: an item of the mission, or its final wave.
class ProgressionElementView final : public KRView {
public:
    bool IsShown() const { return _isShown; }

    // Puts the step back to empty before a reveal. The flag has to be cleared too: if it stayed
    // true from an earlier show, the bar's wait on IsShown would pass at once and the steps would
    // fill together instead of in turn.
    void Initialize() {
        _isShown = false;
        _fill.Stop();
        _fillImage->SetFillAmount(0);
        _progressionIcon->SetColor(_inactiveColor);
    }

    // Colours the icon and fills the image over the same time. IsShown turns true when the fill
    // completes, before the punch plays, so the next step starts without waiting for the punch to
    // end.
    void Show(float time) {
        Tween::Color(_progressionIcon, _activeColor, time).Ease(Ease::Linear);
        _fill = Tween::Fill(_fillImage, 1, time).Ease(Ease::Linear).OnComplete(*this, [this] {
            _isShown = true;
            Tween::PunchScale(GetObject(), {.strength = Vec3(0.2f), .duration = 0.2f, .oscillations = 10});
        });
    }

private:
    Ref<Image> _fillImage;
    Ref<Image> _progressionIcon;
    Color _inactiveColor;
    Color _activeColor;
    KR_FIELDS(_fillImage, _progressionIcon, _inactiveColor, _activeColor);

    // The bar's coroutine polls this to know when it may go on to the next step.
    bool _isShown = false;
    Tween _fill;
};

/// Remembers the last count of the mission's items, which the level announces while it runs.
class MissionItemCountView : public ElementView {
protected:
    // Listens from initialization on, not from the show, because the counts are announced while
    // the level runs. An override in a derived class has to call this one, or its counts stay at
    // zero.
    void PostInit() override {
        ElementView::PostInit();
        _events->AddListener(KREvents::Game__MissionItemChanged, *this, &MissionItemCountView::OnItemChanged);
    }

    // Both stay 0 until the first announcement. A change only stores the numbers; derived views
    // read them when their screen shows.
    int _collected = 0;
    int _needed = 0;

private:
    void OnItemChanged(const KREvent&, int collected, int needed) {
        _collected = collected;
        _needed = needed;
    }

    KRInject<IKREventsService> _events{*this};
};

/// A step for each item that the mission needed, and one for its final wave, filled in turn.
class MissionProgressionHolderElementView final : public MissionItemCountView {
public:
    // Empty until the first Layout; after that it holds at least the final wave's step, which is
    // its last element. The arrow relies on both facts.
    const std::vector<Ref<ProgressionElementView>>& NeededProgressions() const { return _neededProgressions; }

private:
    KRInject<IKRLevelService> _levels{*this};
    std::vector<Ref<ProgressionElementView>> _itemsProgressions;
    Ref<ProgressionElementView> _finalWaveProgression;
    float _startDelay = 0.3f;            ///< Seconds.
    float _animationShowingTime = 1.5f;  ///< Seconds for the whole bar.
    KR_DERIVED_FIELDS(MissionItemCountView, _itemsProgressions, Required(_finalWaveProgression), _startDelay,
                      _animationShowingTime);

    // The steps in use for the current show: the first few item steps in order, then the final
    // wave.
    std::vector<Ref<ProgressionElementView>> _neededProgressions;
    Scope _reveal;

    void ShowScreenCallback() override {
        Layout();
        _reveal.End();  // A show that repeats starts the bar again.
        Reveal(_reveal);
    }

    // Rebuilds the list from the latest count. With 3 items needed and 6 item steps at hand, the
    // first 3 and the final wave become active, 4 in all, and the other 3 stay hidden. The clamp
    // keeps the copied range inside the item steps, whatever count was announced.
    void Layout() {
        _neededProgressions.clear();
        for (const auto& element : _itemsProgressions) element->GetObject().SetActive(false);
        const int needed = std::clamp(_needed, 0, static_cast<int>(_itemsProgressions.size()));
        _neededProgressions.assign(_itemsProgressions.begin(), _itemsProgressions.begin() + needed);
        _neededProgressions.push_back(_finalWaveProgression);
        for (const auto& element : _neededProgressions) {
            element->GetObject().SetActive(true);
            element->Initialize();
        }
    }

    // Fills the steps one after another. With 4 steps, each gets 1.5 / 4 = 0.375 seconds; the
    // divisor is at least 1, since the final wave is always in the list.
    Task<> Reveal(Scope&) {
        const float stepTime = _animationShowingTime / static_cast<float>(_neededProgressions.size());
        co_await Delay(_startDelay);
        // The limit leaves out the last step, so collected items can never fill the final wave,
        // even when more were collected than there are item steps.
        for (int step = 0; step < std::min(_collected, static_cast<int>(_neededProgressions.size()) - 1); ++step) {
            // This local lives in the coroutine's frame, so the lambda below may hold it by
            // reference across the wait.
            const Ref<ProgressionElementView> element = _neededProgressions[step];
            element->Show(stepTime);
            co_await PollUntil([&element] { return element->IsShown(); });
        }
        // The final wave fills only on a completed level, and only after the item steps are done.
        if (_levels->IsLevelCompleted()) _neededProgressions.back()->Show(stepTime);
    }
};

/// Stands above the step that the mission reached, with how much of it was done.
class ProgressionArrowElementView final : public MissionItemCountView {
    KRInject<IKRLevelService> _levels{*this};
    Ref<MissionProgressionHolderElementView> _missionProgressionHolder;
    Ref<RectTransform> _targetTransform;
    Ref<Text> _percentText;
    KR_DERIVED_FIELDS(MissionItemCountView, Required(_missionProgressionHolder), Required(_targetTransform),
                      _percentText);

    Tween _popIn;

    // Hides the arrow by scale while the screen is still opening. The running pop is stopped
    // first, or it would go on scaling the arrow up.
    void ShowScreenCallback() override {
        _popIn.Stop();
        GetObject().SetLocalScale(kZero);
    }

    // Waits for the screen to be fully shown, because the position depends on the steps that the
    // holder lays out in its own show callback.
    void ScreenShownCallback() override {
        const auto [position, percent] = GetResultValues();
        GetObject().SetPosition(position);
        _percentText->SetText(fmt::format("{}%", percent));
        _popIn = Tween::Scale(GetObject(), kOne, 0.3f).From(kZero).Ease(Ease::OutBounce);
    }

    // Picks the step to stand above and the percentage. The final wave counts as one more step:
    // with 3 needed and 2 collected, 2 / (3 + 1) gives 50%, above the step at index 1. A completed
    // level gives 100% above the last step. With all 3 collected but the level lost, the result is
    // 75%.
    std::pair<Vec3, int> GetResultValues() const {
        const auto& steps = _missionProgressionHolder->NeededProgressions();
        // The point half the target's height above its local origin, in world space. The arrow
        // takes its height and depth from here and only its horizontal place from the step.
        const Vec3 top = _targetTransform->GetObject().TransformPoint({0, _targetTransform->Size().y * 0.5f, 0});
        Ref<ProgressionElementView> reference = steps.back();
        int percent = 100;
        if (!_levels->IsLevelCompleted()) {
            percent = static_cast<int>(static_cast<float>(_collected) / static_cast<float>(_needed + 1) * 100.0f);
            // The last collected item has index collected - 1. With nothing collected the clamp
            // turns -1 into 0, so the arrow stands above the first step at 0%.
            reference = steps[std::clamp(_collected - 1, 0, static_cast<int>(steps.size()) - 1)];
        }
        return {{reference->GetObject().Position().x, top.y, top.z}, percent};
    }
};

/// Types the outcome in, on its colour, and reports it.
class MissionResultLabelView final : public ElementView {
    KRInject<IKRLevelService> _levels{*this};
    KRInject<IKRAnalyticsService> _analytics{*this};
    KRInject<IKRLocalizationService> _localization{*this};
    KRLocalizationKey _winTextKey;
    KRLocalizationKey _dieTextKey;
    Ref<Image> _resultLabelBackground;
    Ref<Text> _resultText;
    float _charAppearDelay = 0.04f;  ///< Seconds.
    Color _completeMissionColor;
    Color _defeatMissionColor;
    KR_DERIVED_FIELDS(ElementView, Required(_winTextKey), Required(_dieTextKey), _resultLabelBackground, _resultText,
                      _charAppearDelay, _completeMissionColor, _defeatMissionColor);

    // Holds the running typing; ending it keeps two texts from being written into the label in
    // turns.
    Scope _typing;

    // The outcome is read once, so that text, colour and analytics agree. One event is sent at
    // each show.
    void ShowScreenCallback() override {
        const bool isWon = _levels->IsLevelCompleted();
        ShowTextAnimation(_localization->GetTextByKey(isWon ? _winTextKey : _dieTextKey));
        _resultLabelBackground->SetColor(isWon ? _completeMissionColor : _defeatMissionColor);
        SendMissionResultEvents(isWon);
    }

    void ShowTextAnimation(std::string text) {
        _typing.End();
        Type(_typing, std::move(text));
    }

    // Takes the text by value, since the coroutine outlives the call and the view into the text
    // must stay valid across the delays.
    Task<> Type(Scope&, std::string text) {
        std::string typed;
        _resultText->SetText("");
        // Goes by code points, not bytes, so that a localized letter of several bytes is never cut
        // in half. The bold wrapping is put around the whole prefix each time, which keeps it
        // closed at every stage.
        for (std::string_view rest = text; !rest.empty();) {
            AppendUtf8(typed, TakeCodePoint(rest));
            _resultText->SetText(fmt::format(kBold, typed));
            co_await Delay(_charAppearDelay);
        }
    }

    void SendMissionResultEvents(bool isWon) const {
        _analytics->SendCustomAnalyticsEvent(ResultScreenAnalyticsEvent(isWon ? "win" : "lose"));
    }
};

// Saved and needed civilians, such as 2/5, from the item counts that the base has kept.
class CiviliansSavedStatElementView final : public MissionItemCountView {
    Ref<Text> _progressText;
    KR_DERIVED_FIELDS(MissionItemCountView, _progressText);

    void ShowScreenCallback() override { _progressText->SetText(fmt::format("{}/{}", _collected, _needed)); }
};

// The count is read once at the show and does not follow later kills.
class EnemyKilledCountElementView final : public ElementView {
    KRInject<EnemyService> _enemies{*this};
    Ref<Text> _killedCountText;
    KR_DERIVED_FIELDS(ElementView, _killedCountText);

    void ShowScreenCallback() override { _killedCountText->SetText(ToText(_enemies->GetKilledCount())); }
};

// Collected loot cases against the number at the level's start, both read at the show.
class OpenedLootCasesCountStatElementView final : public ElementView {
    KRInject<IKRLevelStatsService> _levelStats{*this};
    Ref<Text> _countText;
    KR_DERIVED_FIELDS(ElementView, _countText);

    void ShowScreenCallback() override {
        _countText->SetText(
            fmt::format("{}/{}", _levelStats->GetCollectedCountOfLootCases(), _levelStats->GetStartCountOfLootCases()));
    }
};

/// The comrades still standing, of those in the squad. It keeps its text while nobody leads a squad, and hides its
/// tile while the deck is empty.
class SquadCountStatElementView final : public KRView {
    KRInject<IKRUIService> _uiService{*this};
    KRInject<KRComradeService> _comrades{*this};
    KRInject<IKRWorldsService> _worlds{*this};
    KRScreen _targetScreen;
    Ref<Text> _squadCountText;
    KR_FIELDS(Required(_targetScreen), _squadCountText);

    // The service announces other screens too, hence the comparison.
    void PostInit() override {
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) Refresh();
        });
    }

    /// A mission played without a squad shows no squad's tile.
    void Refresh() {
        const int deck = _comrades->GetCountInCurrentSquad();
        GetObject().SetActive(deck > 0);
        const Ref<World> world = _worlds->GetWorld(KREcsWorlds::Default);
        // The text is written inside the loop, so without a leader it is left as it was. A deck of
        // 4 with 3 in the squad gives 3/4.
        for (Entity leader : world->Query<With<Squad, korvane::Init>>()) {
            _squadCountText->SetText(fmt::format("{}/{}", leader.Get<Squad>().Instance.size(), deck));
        }
    }
};

/// Types in the mission's cash, and again when a multiplier has raised it. A new reveal replaces the running one.
class RewardCountView final : public KRView {
    KRInject<IKRUIService> _uiService{*this};
    KRInject<TemporaryItemService> _temporaryItems{*this};
    KRScreen _targetScreen;
    Ref<Text> _rewardCountText;
    float _startDelay = 0.5f;  ///< Seconds.
    float _delay = 0.08f;      ///< Seconds for each digit.
    KR_FIELDS(Required(_targetScreen), _rewardCountText, _startDelay, _delay);

    Scope _reveal;

    void PostInit() override {
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) ShowAnimationText(ToText(Cash()));
        });
        // The cash is read again when the signal comes, so the multiplier has to be applied to the
        // count before it is raised.
        _temporaryItems->MultiplierSelected.Subscribe(*this, [this] { ShowAnimationText(ToText(Cash())); });
    }

    int Cash() const { return _temporaryItems->GetCount(KRTags::Items__Cash); }

    void ShowAnimationText(std::string text) {
        _reveal.End();
        Reveal(_reveal, std::move(text));
    }

    // Clears the label, waits, then adds a character at a time. For 1250 the first digit comes
    // after 0.5 seconds and the last after 0.5 + 3 * 0.08 = 0.74.
    Task<> Reveal(Scope&, std::string text) {
        std::string shown;
        _rewardCountText->SetText("");
        co_await Delay(_startDelay);
        for (const char digit : text) {
            shown += digit;
            _rewardCountText->SetText(shown);
            co_await Delay(_delay);
        }
    }
};

// Adds nothing to the button; it gives the result screen a type of its own to register.
class ContinueButtonView final : public ButtonView {};

}  // namespace

// The views are local to this file, so this is the only way for the registry to reach them. A new
// view has to be added to the list; the shared base MissionItemCountView is left out.
void RegisterResultViews(TypeRegistry& types) {
    types.Add<ProgressionElementView, MissionProgressionHolderElementView, ProgressionArrowElementView,
              MissionResultLabelView, CiviliansSavedStatElementView, EnemyKilledCountElementView,
              OpenedLootCasesCountStatElementView, SquadCountStatElementView, RewardCountView, ContinueButtonView>();
}

}  // namespace game
