/*
 * Fills inventory cells with gear copies or blueprints and fits those cells into the lines of a
 * list. A line's SetupItem first goes through CellLineView::Prepare, which sets spacing, cell
 * count and title, and then hands its entries to the cells by index. Prepare reaches the cells
 * only through virtual hooks, which the two line classes implement over their own vectors. Entries
 * must be split to the line length beforehand, since Prepare fails when given more.
 */
#include "game/views/inventory/stuff_cells.h"

#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "game/views/inventory/inventory_views.h"
#include "korvane/core/instantiate.h"

namespace game {

void BaseStuffElementView::SetupItem(StuffCopy copy) {
    Stuff = copy;
    _groupIcon->SetSprite(_stuffService->GetIconType(_stuffService->GetStuffGroup(copy.stuff)));
    _background->SetSprite(_viewsService->GetRarityCellBackground(_stuffService->GetRarity(copy)));
    // The service counts levels from zero and the player from one, so a stored level 0 reads as 1.
    _levelText->SetText(fmt::format("{}  {}", _localization->GetTextByKey(_lvlKey), _stuffService->GetLevel(copy) + 1));
    _stuffIcon->SetSprite(_stuffService->GetIcon(copy.stuff));
}

void InventoryBlueprintElementView::SetupItem(const KRTag& blueprint) {
    Blueprint = blueprint;
    // Draws the current count at once, through the same handler that later changes use.
    ItemChanged(blueprint);
    // Without this, a cell set up twice would hold two subscriptions and redraw twice for one
    // change.
    _listening.End();
    _itemService->ItemChanged.Subscribe(_listening, [this](const KRTag& item) { ItemChanged(item); });
}

void InventoryBlueprintElementView::ItemChanged(const KRTag& item) {
    // The event also reports other items; one that does not match leaves the cell as it is.
    if (!HasTag(Blueprint, item)) return;
    _stuffImage->SetAlpha(1);
    _stuffImage->SetSprite(_itemService->GetIcon(Blueprint));
    _valueText->SetText(fmt::format("x{}", _itemService->Get(Blueprint)));
}

std::string CellLineView::CellName(std::size_t index) { return fmt::format("Cell {}", index + 1); }

int CellLineView::GetLineLength(const RectTransform& parent) const {
    const float item = ItemWidth();
    // A line of n cells has n - 1 gaps, so one extra gap is added to the width before dividing.
    // With a width of 500, cells of 100 and a gap of 8, 508 / 108 is 4.7, which gives 4 cells.
    const float fitting = std::floor((static_cast<float>(InnerWidth(parent)) + _minSpacing) / (item + _minSpacing));
    return std::max(1, static_cast<int>(fitting));
}

float CellLineView::ItemWidth() const {
    // Measures the prefab rather than a live cell, so the answer is there before the line has any
    // cells. A prefab without a rectangle counts as width 0.
    const Ref<KRView> cell = Template();
    const auto rect = cell ? cell->GetObject().GetComponent<RectTransform>() : nullptr;
    return rect ? rect->Size().x : 0;
}

int CellLineView::InnerWidth(const RectTransform& parent) const {
    const Insets& insets = _layoutGroup->Padding();
    return static_cast<int>(std::nearbyint(parent.Width() - static_cast<float>(insets.left + insets.right)));
}

void CellLineView::SetSpacing(const RectTransform& parent, int lineLength) const {
    const float spare = static_cast<float>(InnerWidth(parent)) - ItemWidth() * static_cast<float>(lineLength);
    // The spare width is shared among the gaps: 500 less four cells of 100 leaves 100, or 33.3 for
    // each of three gaps. A single cell has no gap, and the test also avoids dividing by zero.
    _layoutGroup->SetSpacing(lineLength > 1 ? spare / static_cast<float>(lineLength - 1) : 0);
}

void CellLineView::Prepare(const RectTransform& parent, int lineLength, int entries, const std::string& title) {
    lineLength = std::max(1, lineLength);
    // Checked before the line is changed. SetupItems walks the cells, not the entries, so surplus
    // entries would otherwise vanish unnoticed.
    if (entries > lineLength) Fail("A line of {} cells was given {} entries", lineLength, entries);
    GetObject().SetName(fmt::format("Line {}", DataIndex + 1));  // So that the lines of a list can be told apart.
    SetSpacing(parent, lineLength);
    // Makes a full line even for fewer entries: two entries in a line of four keep four cells, and
    // SetupItems hides the last two.
    ChangeItemsCount(lineLength);
    SetTitle(entries > 0 && title.find_first_not_of(" \t\n") != std::string::npos ? title : "");
}

void CellLineView::ChangeItemsCount(int count) {
    while (CellCount() < count) AddCell();
    while (CellCount() > count) RemoveFirstCell();
    // Removal from the front shifts the remaining cells, so all names are given anew.
    NameCells();
}

void CellLineView::SetTitle(const std::string& title) {
    // Starts from the content's height, not the line's present one, so a reused line does not grow
    // with each title. Content of 120 with a title band of 30 gives 150, and 120 without a title.
    float height = _contentContainer->SizeDelta().y;
    if (_titleContainer) {
        _titleContainer->SetActive(!title.empty());
        if (!title.empty()) height += RectTransform::Of(*_titleContainer).SizeDelta().y;
    }
    if (_titleText) _titleText->SetText(title);
    RTransform().SetHeight(height);
}

void StuffLineContentControllerView::SetupItem(const RectTransform& parent, int lineLength,
                                               const std::vector<StuffCopy>& stuffs, const std::string& title) {
    Prepare(parent, lineLength, static_cast<int>(stuffs.size()), title);
    SetupItems(stuffs);
}

void StuffLineContentControllerView::SetupItems(const std::vector<StuffCopy>& stuffs) {
    for (std::size_t i = 0; i < Stuffs.size(); ++i) {
        const Ref<BaseStuffElementView>& cell = Stuffs[i];
        // A copy that does not exist hides its own cell, and later entries keep their places.
        const bool isShown = i < stuffs.size() && stuffs[i].Exists();
        cell->ResetItem();
        cell->GetObject().SetActive(isShown);
        if (isShown) cell->SetupItem(stuffs[i]);
    }
}

void StuffLineContentControllerView::NameCells() {
    for (std::size_t i = 0; i < Stuffs.size(); ++i) Stuffs[i]->GetObject().SetName(CellName(i));
}

void StuffLineContentControllerView::AddCell() {
    Stuffs.push_back(KRInstantiate(_viewPrefab, _contentContainer->GetObject()));
}

void StuffLineContentControllerView::RemoveFirstCell() {
    // Held by value, because erasing moves the next cell to the front and this one must still be
    // reset and destroyed.
    const Ref<BaseStuffElementView> cell = Stuffs.front();
    Stuffs.erase(Stuffs.begin());
    cell->ResetItem();
    cell->GetObject().Destroy();
}

void BlueprintLineContentControllerView::SetupItem(const RectTransform& parent, int lineLength,
                                                   const std::vector<KRTag>& blueprints, const std::string& title) {
    Prepare(parent, lineLength, static_cast<int>(blueprints.size()), title);
    SetupItems(blueprints);
}

void BlueprintLineContentControllerView::SetupItems(const std::vector<KRTag>& blueprints) {
    for (std::size_t i = 0; i < Blueprints.size(); ++i) {
        const Ref<InventoryBlueprintElementView>& cell = Blueprints[i];
        const bool isShown = i < blueprints.size();
        // Ends the subscription of a cell about to be hidden too, so it no longer reacts to item
        // changes.
        cell->ResetItem();
        cell->GetObject().SetActive(isShown);
        if (isShown) cell->SetupItem(blueprints[i]);
    }
}

void BlueprintLineContentControllerView::NameCells() {
    for (std::size_t i = 0; i < Blueprints.size(); ++i) Blueprints[i]->GetObject().SetName(CellName(i));
}

void BlueprintLineContentControllerView::AddCell() {
    Blueprints.push_back(KRInstantiate(_viewPrefab, _contentContainer->GetObject()));
}

void BlueprintLineContentControllerView::RemoveFirstCell() {
    const Ref<InventoryBlueprintElementView> cell = Blueprints.front();
    Blueprints.erase(Blueprints.begin());
    cell->ResetItem();
    cell->GetObject().Destroy();
}

void RegisterStuffCellViews(TypeRegistry& types) {
    types.Add<InventoryBlueprintElementView, StuffLineContentControllerView, BlueprintLineContentControllerView>();
}

}  // namespace game
