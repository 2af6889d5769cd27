/*
 * Shows won or left-behind loot in two ways. The scroll controller copies what the mission gave
 * into three vectors and presents them as one run of indices: GetDataCount, GetCellTemplateFor and
 * SetData all answer from them, with RangeOf telling which vector an index falls into. The holder
 * for the chest has no scroll; it instantiates a cell for each entry under its container and
 * destroys them when the screen closes or shows again.
 */
#include "engine/assets/type_registry.h"
#include "game/services/meta/temporary_item_service.h"
#include "game/views/common/scroll/scroll_rect_extension.h"
#include "game/views/result/collected_cells.h"
#include "game/views/result/result_views.h"
#include "korvane/core/instantiate.h"

namespace game {
namespace {

/// The loot of the mission, as loot boxes, then gear, then items with cash among them; read when its screen shows and
/// again when a multiplier raises it.
class CollectedContentControllerView final : public ScrollViewControllerBase {
    KRInject<TemporaryItemService> _temporaryItems{*this};
    Ref<ScrollRectExtension> _scrollRectExtension;
    Ref<LootBoxElementView> _lootBoxElementView;
    Ref<StuffElementView> _stuffElementView;
    Ref<BlueprintElementView> _blueprintElementView;
    KR_DERIVED_FIELDS(ScrollViewControllerBase, Required(_scrollRectExtension), Required(_lootBoxElementView),
                      Required(_stuffElementView), Required(_blueprintElementView));

    // Loot boxes and items are kept as tags, one entry for each kind, and their counts are read
    // when a cell is filled. Gear has no count on its cell, so _stuffData repeats a piece for
    // every copy.
    std::vector<KRTag> _lootboxData;
    std::vector<StuffPiece> _stuffData;
    std::vector<KRTag> _blueprintData;

    void PostInit() override {
        ScrollViewControllerBase::PostInit();
        _scrollRectExtension->Initialize();
        // A multiplier raises the cash after the screen has shown; its cell says the same as the total.
        _temporaryItems->MultiplierSelected.Subscribe(*this, [this] {
            // The vectors are emptied when the screen closes, so entries in them mean that the
            // loot is on show. Without this check a multiplier chosen elsewhere would fill the
            // list of a closed screen.
            if (GetDataCount() > 0) ShowScreenCallback();
        });
    }

    void ShowScreenCallback() override {
        // A multiplier refreshes the list without a close in between, so the old entries must go
        // first or they would be listed twice.
        Clear();
        for (const auto& [lootBox, count] : _temporaryItems->GetAllLootBoxes()) {
            if (count >= 1) _lootboxData.push_back(lootBox);
        }
        for (const auto& [piece, count] : _temporaryItems->GetAllStuffs()) {
            // A piece won three times becomes three entries, and so three cells.
            if (count >= 1) _stuffData.insert(_stuffData.end(), count, piece);
        }
        for (const auto& [item, count] : _temporaryItems->GetAllBlueprints()) {
            if (count >= 1) _blueprintData.push_back(item);
        }
        Reload();
    }

    void CloseScreenCallback() override {
        Clear();
        // Reloading after the clear makes the scroll drop its cells; otherwise they would keep
        // indices for which there is no data.
        Reload();
    }

    void Clear() {
        _lootboxData.clear();
        _stuffData.clear();
        _blueprintData.clear();
    }

    void Reload() const {
        _scrollRectExtension->Initialize();
        _scrollRectExtension->ReloadData(0);
    }

    int GetDataCount() const override {
        return static_cast<int>(_lootboxData.size() + _stuffData.size() + _blueprintData.size());
    }

    // RangeOf stops an index outside the loot, and the switch handles every range, so the empty
    // result at the end is there for completeness.
    Ref<IScrollCellView> GetCellTemplateFor(int dataIndex) const override {
        switch (RangeOf(dataIndex)) {
            case Range::LootBox: return _lootBoxElementView;
            case Range::Stuff: return _stuffElementView;
            case Range::Item: return _blueprintElementView;
        }
        return {};
    }

    // An index runs over all three vectors, so the sizes of the earlier ones are taken off. With 2
    // loot boxes, 3 pieces of gear and 4 items, index 6 is an item, at 6 - 2 - 3 = 1 of
    // _blueprintData.
    void SetData(IScrollCellView& cell) override {
        const int index = cell.DataIndex;
        switch (RangeOf(index)) {
            case Range::LootBox: {
                const KRTag& lootBox = _lootboxData[index];
                CellAs<LootBoxElementView>(cell).SetupItem(lootBox, _temporaryItems->GetLootBoxCount(lootBox));
                break;
            }
            case Range::Stuff: {
                auto& stuffCell = CellAs<StuffElementView>(cell);
                const StuffPiece& piece = _stuffData[index - _lootboxData.size()];
                // SetupItem may wait for injection before it sets the piece, and this call does
                // not wait for it. The reset keeps the cell from holding the previous piece
                // meanwhile.
                stuffCell.ResetItem();
                stuffCell.SetupItem(piece.stuff, piece.rarity);
                break;
            }
            case Range::Item: {
                const KRTag& item = _blueprintData[index - _lootboxData.size() - _stuffData.size()];
                CellAs<BlueprintElementView>(cell).SetupItem(item, _temporaryItems->GetCount(item));
                break;
            }
        }
    }

    enum class Range { LootBox, Stuff, Item };

    // With 2 loot boxes and 3 pieces of gear, 0 and 1 are loot boxes, 2 to 4 gear, and 5 upwards
    // items.
    Range RangeOf(int dataIndex) const {
        const int lootBoxes = static_cast<int>(_lootboxData.size());
        const int stuffs = static_cast<int>(_stuffData.size());
        // Checked before the comparisons, since a negative index would otherwise pass for a loot
        // box. The sizes are held as int so that this comparison stays signed.
        if (dataIndex < 0 || dataIndex >= GetDataCount()) Fail("The loot has no entry {}", dataIndex);
        if (dataIndex < lootBoxes) return Range::LootBox;
        return dataIndex < lootBoxes + stuffs ? Range::Stuff : Range::Item;
    }

    // Casts the cell to the type whose template was given for its index. A mismatch fails with the
    // index and the expected type instead of writing into the wrong cell.
    template <class Cell>
    static Cell& CellAs(IScrollCellView& cell) {
        auto* typed = dynamic_cast<Cell*>(&cell);
        if (!typed) Fail("A cell of the loot at {} is not a {}", cell.DataIndex, TypeName<Cell>());
        return *typed;
    }
};

/// The gear and blueprints that the player left lying in levels, for the chest that offers them.
class StuffHolderElementView final : public ElementView {
    KRInject<KRStuffService> _stuffService{*this};
    Ref<StuffElementView> _stuffElementViewPrefab;
    Ref<BlueprintElementView> _blueprintElementViewPrefab;
    Ref<SceneObject> _container;
    KR_DERIVED_FIELDS(ElementView, Required(_stuffElementViewPrefab), Required(_blueprintElementViewPrefab),
                      Required(_container));

    // The cells that this view made and has to destroy itself.
    std::vector<Ref<StuffElementView>> _spawnedStuffsViews;
    std::vector<Ref<BlueprintElementView>> _spawnedBlueprintsViews;

    /// A show without a close between would otherwise show the loot twice.
    void ShowScreenCallback() override {
        Clear();
        for (const StuffPiece& piece : _stuffService->GetAllTempStuffsTypes()) {
            // One cell for each copy, as gear cells carry no count.
            for (int copy = 0; copy < _stuffService->GetTempStuff(piece); ++copy) {
                const auto cell = KRInstantiate(_stuffElementViewPrefab, _container);
                cell->GetObject().SetActive(true);
                // The cell was made just now, so this may return before it is filled. It is stored
                // at once all the same, so that Clear can find it.
                cell->SetupItem(piece.stuff, piece.rarity);
                _spawnedStuffsViews.push_back(cell);
            }
        }
        for (const KRTag& blueprint : _stuffService->GetAllBlueprints()) {
            const int count = _stuffService->GetTempBlueprint(blueprint);
            // Blueprints share a cell for each kind: three of one make a single cell with "x3",
            // and none make no cell.
            if (count <= 0) continue;
            const auto cell = KRInstantiate(_blueprintElementViewPrefab, _container);
            cell->GetObject().SetActive(true);
            cell->SetupItem(blueprint, count);
            _spawnedBlueprintsViews.push_back(cell);
        }
    }

    void CloseScreenCallback() override { Clear(); }

    void Clear() {
        for (const auto& cell : _spawnedStuffsViews) {
            // A cell may already be gone by the time of the clear, so each reference is tested
            // first.
            if (cell) cell->GetObject().Destroy();
        }
        for (const auto& cell : _spawnedBlueprintsViews) {
            if (cell) cell->GetObject().Destroy();
        }
        _spawnedStuffsViews.clear();
        _spawnedBlueprintsViews.clear();
    }
};

}  // namespace

// The cell types from collected_cells.h are registered here too, together with the views that use
// them.
void RegisterCollectedViews(TypeRegistry& types) {
    types.Add<StuffElementView, BlueprintElementView, LootBoxElementView, CollectedContentControllerView,
              StuffHolderElementView>();
}

}  // namespace game
