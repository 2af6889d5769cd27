/*
 * Deals comrade cards onto a centred grid and counts up the number on each. SpawnCards creates
 * them small, then AnimateCards starts one Deal coroutine per card, which moves the card, scales
 * it and starts its count-up, driven by OnUpdate. _cards holds the cards not yet finished, and the
 * coroutine that empties it raises OnAnimationFinished. The character view separately plays a
 * single comrade's entrance with its sounds.
 */
#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/tween/tween.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/tags.h"
#include "game/views/shop/loot_box_cards.h"
#include "game/views/shop/shop_views.h"
#include "korvane/core/instantiate.h"

namespace game {
namespace {

constexpr float kFirstDeal = 0.5f;   // seconds before the first card flies
constexpr float kDealPause = 0.1f;   // seconds between two cards
constexpr float kFlightTime = 0.2f;  // seconds to its place, and again to its size

std::string CountText(int count) { return fmt::format("<font-weight=900>x{}</font-weight>", count); }

}  // namespace

void LootBoxCardElementView::Setup(const KRComrade& comrade, int count) {
    _comradeCard->Setup(comrade);
    _target = count;
    _countText->SetText(CountText(0));
    _countText->GetObject().SetActive(false);
}

void LootBoxCardElementView::StartCountUp() {
    _countText->GetObject().SetActive(true);
    _elapsed = 0;
    _isCounting = true;
}

void LootBoxCardElementView::OnUpdate() {
    if (!_isCounting) return;
    _elapsed += Time::Delta();
    // Checked before the division below, so a duration of zero ends the count at once. It also
    // writes the exact target, which the rounding down might not reach.
    if (_elapsed >= _animationDuration) {
        _isCounting = false;
        return _countText->SetText(CountText(_target));
    }
    // Cubic ease-out: at 0.3 of 0.6 seconds it gives 1 - 0.5^3 = 0.875, so a target of 10 reads
    // x8.
    const float eased = std::clamp(1 - std::pow(1 - _elapsed / _animationDuration, 3.0f), 0.0f, 1.0f);
    _countText->SetText(CountText(static_cast<int>(std::floor(eased * static_cast<float>(_target)))));
}

// Clearing the list only forgets earlier cards; their objects stay until ResetView destroys them.
void LootBoxCardsAnimationView::SpawnCards(const std::vector<Card>& cards) {
    _cards.clear();
    for (const Card& card : cards) {
        const auto view = KRInstantiate(_cardPrefab, Ref<SceneObject>(GetObject()));
        view->GetObject().SetActive(true);
        view->Setup(card.comrade, card.count);
        // Each card goes in front of its siblings, so cards A, B, C end up ordered C, B, A.
        view->GetObject().SetSiblingIndex(0);
        view->GetObject().SetLocalScale(Vec3(_startCardScale));
        _cards.push_back(view);
    }
}

void LootBoxCardsAnimationView::AnimateCards() {
    // Deal erases from _cards, so the loop walks a copy whose indices and count stay fixed. With
    // no cards, nothing is dealt and the finish signal is not raised.
    const std::vector<Ref<LootBoxCardElementView>> dealt = _cards;
    for (int index = 0; index < Count(dealt); ++index) Deal(dealt[index], TargetOf(index, Count(dealt)), index);
}

void LootBoxCardsAnimationView::ResetView() {
    _cards.clear();
    // Takes every child, not just cards, so nothing that must survive may sit under this object.
    for (const Ref<SceneObject>& child : GetObject().Children()) child->Destroy();
}

// For 5 cards of 100 by 100 with spacing 12 and 3 per row, there are 2 rows and halfHeight is 106.
// Card 4 is in row 1, column 1 of a 212-wide row, which puts it at (56, -56).
Vec2 LootBoxCardsAnimationView::TargetOf(int index, int count) const {
    const Vec2 size = _cardPrefab->Rect().SizeDelta();
    const int perRow = std::max(1, _maxCardsPerRow);
    const int rows = (count + perRow - 1) / perRow;
    const int row = index / perRow;
    const int column = index % perRow;
    // A full last row has remainder 0 and must count as perRow, or its width would be wrong.
    const int inRow = row == rows - 1 && count % perRow != 0 ? count % perRow : perRow;
    const float halfHeight = (size.y * static_cast<float>(rows) + _spacing * static_cast<float>(rows - 1)) * 0.5f;
    const float rowWidth = size.x * static_cast<float>(inRow) + _spacing * static_cast<float>(inRow - 1);
    return {size.x * 0.5f + (size.x + _spacing) * static_cast<float>(column) - rowWidth * 0.5f,
            halfHeight - (size.y + _spacing) * static_cast<float>(row) - size.y * 0.5f};
}

// The card and target are taken by value because the coroutine outlives AnimateCards and its local
// list. The card may be destroyed during a wait, hence the check after each delay. Card 2 takes
// off at 0.7 seconds and starts counting at 1.1.
Task<> LootBoxCardsAnimationView::Deal(Ref<LootBoxCardElementView> card, Vec2 target, int index) {
    co_await Delay(kFirstDeal + kDealPause * static_cast<float>(index));
    if (!card) co_return;
    _audio->PlaySound(KRTags::Audio__Card_Throw);
    const Vec2 from = card->Rect().AnchoredPosition();
    Tween::Float(*card, 0, 1, kFlightTime,
                 [card, from, target](float t) { card->Rect().SetAnchoredPosition(from + (target - from) * t); });
    co_await Delay(kFlightTime);
    if (!card) co_return;
    Tween::Scale(Ref<SceneObject>(card->GetObject()), _finalCardScale, kFlightTime);
    co_await Delay(kFlightTime);
    if (!card) co_return;
    card->StartCountUp();
    co_await WaitUntil([card] { return !card || !card->IsCounting(); });
    std::erase(_cards, card);
    if (_cards.empty()) OnAnimationFinished.Raise();
}

void LootBoxCharacterElementView::ShowComrade() {
    _characterAnimator->Restart();
    _audio->PlaySound(KRTags::Audio__Comrade_Zooming);
    // Ends the previous subscription, so showing twice without hiding does not double the landing
    // sound.
    _landing.End();
    _animationEvents->Action.Subscribe(_landing, [this] { _audio->PlaySound(KRTags::Audio__Comrade_Getting); });
}

void LootBoxCharacterElementView::HideComrade() {
    // Unsubscribed before the trigger, so events during the hiding animation play no landing
    // sound.
    _landing.End();
    _characterAnimator->SetTrigger(AnimatorHashStrings::Hide_t);
}

void RegisterLootBoxCardViews(TypeRegistry& types) {
    types.Add<LootBoxCardElementView, LootBoxCardsAnimationView, LootBoxCharacterElementView>();
}

}  // namespace game
