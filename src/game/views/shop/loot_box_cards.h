#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/services/core/audio_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/views/common/animation_event_provider.h"
#include "game/views/comrades/comrade_card.h"

// Comrade cards dealt out of a box onto a grid, each counting up to how many came. No screen deals them yet: they wait
// for a box that holds comrades.

namespace game {

/// One card: a comrade's card and the number that came of it, counted up with an easing that slows at the end.
class LootBoxCardElementView final : public KRView {
public:
    void Setup(const KRComrade& comrade, int count);
    void StartCountUp();
    bool IsCounting() const { return _isCounting; }
    RectTransform& Rect() const { return GetObject().Require<RectTransform>(); }

private:
    void OnUpdate() override;

    Ref<Text> _countText;
    Ref<ComradeCollectionCardControllerView> _comradeCard;
    float _animationDuration = 0.6f;  ///< Seconds of the count-up.
    KR_FIELDS(Required(_countText), Required(_comradeCard), _animationDuration);

    int _target = 0;
    float _elapsed = 0;
    bool _isCounting = false;
};

/// Lays the cards out in centred rows, from the top, and deals them one after another.
class LootBoxCardsAnimationView final : public KRView {
public:
    struct Card {
        KRComrade comrade;
        int count = 0;
    };

    void SpawnCards(const std::vector<Card>& cards);
    void AnimateCards();
    /// Destroys every card, dealt or not.
    void ResetView();

    /// When the last card has counted up.
    Signal<> OnAnimationFinished;

private:
    /// The anchored position of card `index` of `count`.
    Vec2 TargetOf(int index, int count) const;
    Task<> Deal(Ref<LootBoxCardElementView> card, Vec2 target, int index);

    KRInject<LootBoxService> _lootBoxService{*this};
    KRInject<IAudioService> _audio{*this};
    Ref<LootBoxCardElementView> _cardPrefab;
    int _maxCardsPerRow = 3;
    float _spacing = 12;  ///< Pixels between cards and between rows.
    float _startCardScale = 0.2f;
    float _finalCardScale = 1;
    KR_FIELDS(Required(_cardPrefab), _maxCardsPerRow, _spacing, _startCardScale, _finalCardScale);

    std::vector<Ref<LootBoxCardElementView>> _cards;  ///< Those still on their way.
};

/// The comrade that came out of the box, flying in on its own.
class LootBoxCharacterElementView final : public KRView {
public:
    void SetupComrade(const KRComrade& comrade) { _comradeCard->Setup(comrade); }
    void ShowComrade();
    void HideComrade();

private:
    KRInject<IAudioService> _audio{*this};
    Ref<Animator> _characterAnimator;
    Ref<AnimationEventProvider> _animationEvents;
    Ref<ComradeCollectionCardControllerView> _comradeCard;
    KR_FIELDS(Required(_characterAnimator), Required(_animationEvents), Required(_comradeCard));

    Scope _landing;  ///< While shown, the character's landing is heard.
};

}  // namespace game
