/*
 * Fills the cells that show won gear, blueprints and loot boxes. Gear is filled by a coroutine
 * that may finish after the call has returned, the other two at once: SetupItem stores the tag,
 * and UpdateView checks against it before writing.
 */
#include "game/views/result/collected_cells.h"

#include "engine/core/wait.h"

namespace game {
namespace Collected {

// The parameters are taken by value because the coroutine may resume when the caller's variables
// are gone.
Task<> BaseStuffElementView::SetupItem(KRStuff stuff, Rarity rarity) {
    co_await WaitUntil([this] { return IsInjected(); });  // A cell made just now is injected a little later.
    // Set after the wait, so until injection the cell still holds its former piece.
    Stuff = {stuff, rarity};
    _groupIcon->SetSprite(_stuffService->GetIconType(_stuffService->GetStuffGroup(stuff)));
    _background->SetSprite(_viewsService->GetRarityCellBackground(rarity));
    _levelText->SetText("lvl 1");  // Whatever is won starts at the first level.
    _stuffIcon->SetSprite(_stuffService->GetIcon(stuff));
}

}  // namespace Collected

namespace {

std::string Count(int value) { return fmt::format("x{}", value); }

}  // namespace

void BlueprintElementView::SetupItem(const KRTag& blueprint, int value) {
    Blueprint = blueprint;
    UpdateView(blueprint, value);
}

void BlueprintElementView::UpdateView(const KRTag& blueprint, int value) {
    // A count meant for another item is dropped.
    if (!HasTag(Blueprint, blueprint)) return;
    _iconImage->SetSprite(_itemService->GetIcon(Blueprint));
    _valueText->SetText(Count(value));
}

void LootBoxElementView::SetupItem(const KRTag& lootBox, int value) {
    LootBox = lootBox;
    UpdateView(lootBox, value);
}

void LootBoxElementView::UpdateView(const KRTag& lootBox, int value) {
    if (HasTag(LootBox, lootBox)) _valueText->SetText(Count(value));
}

}  // namespace game
