#include "engine/animation/animator.h"
#include "engine/assets/type_registry.h"
#include "engine/core/ordered_map.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/events.h"
#include "game/services/core/audio_service.h"
#include "game/services/core/input_service.h"
#include "game/services/level/level_service.h"
#include "game/views/common/element_view.h"
#include "game/views/common/swipe_element_view.h"
#include "game/views/map/map_views.h"
#include "korvane/events/events_service.h"

namespace game {
namespace {

/// Pops up for a while when the player taps a level that is still closed.
class LevelClosedWarningElementView final : public KRView {
    static constexpr float kPopSeconds = 0.2f;

    KRInject<IKRUIService> _uiService{*this};
    KRInject<IKREventsService> _events{*this};
    KRScreen _targetScreen;
    Ref<SceneObject> _warningHolder;
    float _showTime = 1.5f;  ///< Seconds that it stays up.
    KR_FIELDS(Required(_targetScreen), _warningHolder, _showTime);

    void PostInit() override {
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) _warningHolder->SetLocalScale(kZero);
        });
        _events->AddListener(KREvents::UI__LevelClosed, *this, [this] { Pop(); });
    }

    void Pop() {
        Tween::StopAll(_warningHolder);
        Tween::Scale(_warningHolder, 1, kPopSeconds).From(kZero).Ease(Ease::OutCubic).OnComplete(*this, [this] {
            Tween::Scale(_warningHolder, 0, kPopSeconds).Delay(_showTime).Ease(Ease::InCubic);
        });
    }
};

struct BossPreviewData {
    KRTag bossTag;
    Ref<SceneObject> container;
    Ref<Animator> animator;
    KRTag audioTag;
    KR_FIELDS(Required(bossTag), container, Optional(animator), Optional(audioTag));
};

/// Shows the boss that waits at the end of the open part of the map. After the last boss it shows none.
class BossPreviewContentControllerView final : public ElementView {
    KRInject<IAudioService> _audio{*this};
    KRInject<IKRLevelService> _levels{*this};
    std::vector<BossPreviewData> _bossData;
    KR_DERIVED_FIELDS(ElementView, _bossData);

    OrderedMap<KRTag, const BossPreviewData*> _bossDataMapping;

    void Init() override {
        _bossDataMapping.Clear();
        for (const BossPreviewData& data : _bossData) _bossDataMapping[data.bossTag] = &data;
    }

    void ShowScreenCallback() override {
        for (const BossPreviewData& data : _bossData) data.container->SetActive(false);
        const KRTag boss = _levels->GetClosestBoss(_levels->GetCurrentLevel());
        const BossPreviewData* const* data = boss.IsSet() ? _bossDataMapping.Find(boss) : nullptr;
        if (!data) return;
        (*data)->container->SetActive(true);
        if ((*data)->animator) (*data)->animator->SetTrigger(AnimatorHashStrings::Start_t);
        if ((*data)->audioTag.IsSet()) _audio->PlaySound((*data)->audioTag);
    }
};

/// Shows its container when the selected level has a reward of one of its kinds.
class PossibleRewardControllerElementView final : public ElementView {
    KRInject<IKRLevelService> _levels{*this};
    std::vector<KRTag> _possibleRewardTags;
    Ref<SceneObject> _possibleRewardContainer;
    KR_DERIVED_FIELDS(ElementView, _possibleRewardTags, _possibleRewardContainer);

    void ShowScreenCallback() override {
        const KRLevel level = _levels->GetSelectedKRLevel();
        _possibleRewardContainer->SetActive(std::ranges::any_of(
            _possibleRewardTags, [&](const KRTag& tag) { return _levels->IsLevelRewardByLevelExist(level, tag); }));
    }
};

/// Turns drags on its rectangle into the swipes that scroll the map's camera, and lets them run out afterwards.
class SwipePanelElementView final : public SwipeElementView {
    Vec2 SwipeOf(Vec2 delta, Vec2 screen) const override { return -delta / screen; }

    KR_DERIVED_FIELDS(SwipeElementView, );
};

}  // namespace

void RegisterLevelsMapViews(TypeRegistry& types) {
    types.Add<LevelClosedWarningElementView, BossPreviewContentControllerView, PossibleRewardControllerElementView,
              SwipePanelElementView>();
}

}  // namespace game
