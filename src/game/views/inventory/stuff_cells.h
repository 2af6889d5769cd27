#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "game/model/gear/stuff_copy.h"
#include "game/services/core/views_service.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/views/common/scroll/scroll_cell_view.h"
#include "korvane/core/view.h"
#include "korvane/localization/localization_service.h"

namespace game {

/// One owned copy of gear: its picture, the badge of its slot, its rarity and its level.
class BaseStuffElementView : public KRView {
public:
    StuffCopy Stuff;

    virtual void SetupItem(StuffCopy copy);
    /// The pictures and the label keep what they showed.
    virtual void ResetItem() { Stuff = {}; }

protected:
    KRInject<KRStuffService> _stuffService{*this};
    KRInject<IKRLocalizationService> _localization{*this};
    KRInject<ViewsService> _viewsService{*this};

    Ref<Image> _stuffIcon;
    Ref<Image> _groupIcon;
    KRLocalizationKey _lvlKey;
    Ref<Text> _levelText;
    Ref<Image> _background;
    KR_FIELDS(Required(_stuffIcon), Required(_groupIcon), Required(_lvlKey), Required(_levelText),
              Required(_background));
};

/// What the merge will give.
class ReceivedMergeStuffElementView final : public KRView {
public:
    /// The level as it is shown.
    void SetupItem(const KRStuff& stuff, Rarity rarity, int level) {
        _defaultBackground->GetObject().SetActive(false);
        _cellBackground->GetObject().SetActive(true);
        _cellBackground->SetSprite(_viewsService->GetRarityCellBackground(rarity));
        _levelText->SetText(fmt::format("{} {}", _localization->GetTextByKey(_lvlKey), level));
        _stuffIcon->SetSprite(_stuffService->GetIcon(stuff));
        _groupIcon->SetSprite(_stuffService->GetIconType(_stuffService->GetStuffGroup(stuff)));
    }

    void ResetItem() {
        _defaultBackground->GetObject().SetActive(true);
        _cellBackground->GetObject().SetActive(false);
    }

private:
    KRInject<KRStuffService> _stuffService{*this};
    KRInject<IKRLocalizationService> _localization{*this};
    KRInject<ViewsService> _viewsService{*this};
    Ref<Image> _defaultBackground;
    Ref<Image> _cellBackground;
    Ref<Image> _stuffIcon;
    Ref<Image> _groupIcon;
    KRLocalizationKey _lvlKey;
    Ref<Text> _levelText;
    KR_FIELDS(Required(_defaultBackground), Required(_cellBackground), Required(_stuffIcon), Required(_groupIcon),
              Required(_lvlKey), Required(_levelText));
};

/// One blueprint item and how many the wallet holds, kept up to date while it is set up.
class InventoryBlueprintElementView final : public KRView {
public:
    KRTag Blueprint;

    void SetupItem(const KRTag& blueprint);
    void ResetItem() { _listening.End(); }

private:
    void ItemChanged(const KRTag& item);

    KRInject<IItemService<int>> _itemService{*this};
    Ref<Image> _stuffImage;
    Ref<Text> _valueText;
    KR_FIELDS(Required(_stuffImage), Required(_valueText));

    Scope _listening;
};

/// A line of equal cells, as an entry of a recycling list: how many fit in the width of a parent, how far apart
/// they stand, and the title band above them.
class CellLineView : public KRView, public IScrollCellView {
public:
    /// Never below 1: a parent too narrow for one cell still shows one.
    int GetLineLength(const RectTransform& parent) const;

protected:
    /// Fails for more entries than the line holds; then it sets the spacing, the number of cells and the title.
    void Prepare(const RectTransform& parent, int lineLength, int entries, const std::string& title);

    virtual Ref<KRView> Template() const = 0;
    virtual int CellCount() const = 0;
    virtual void AddCell() = 0;
    /// The line shrinks from its front.
    virtual void RemoveFirstCell() = 0;
    /// "Cell 1" and on, in display order, so that the cells of a line can be told apart.
    virtual void NameCells() = 0;
    static std::string CellName(std::size_t index);

    Ref<RectTransform> _contentContainer;
    Ref<LayoutGroup> _layoutGroup;
    Ref<SceneObject> _titleContainer;
    Ref<Text> _titleText;
    float _minSpacing = 8;  ///< Interface units between two cells, at least.
    KR_FIELDS(Required(_contentContainer), Required(_layoutGroup), Optional(_titleContainer), Optional(_titleText),
              _minSpacing);

private:
    float ItemWidth() const;
    int InnerWidth(const RectTransform& parent) const;
    void SetSpacing(const RectTransform& parent, int lineLength) const;
    void ChangeItemsCount(int count);
    void SetTitle(const std::string& title);
};

/// A line of the gear grid: a row of cells, each showing one copy.
class StuffLineContentControllerView final : public CellLineView {
public:
    std::vector<Ref<BaseStuffElementView>> Stuffs;

    void SetupItem(const RectTransform& parent, int lineLength, const std::vector<StuffCopy>& stuffs,
                   const std::string& title);

private:
    Ref<KRView> Template() const override { return _viewPrefab; }
    int CellCount() const override { return static_cast<int>(Stuffs.size()); }
    void AddCell() override;
    void RemoveFirstCell() override;
    void NameCells() override;
    /// A reused cell is reset before it is set up, so that it holds one subscription at most.
    void SetupItems(const std::vector<StuffCopy>& stuffs);

    Ref<BaseStuffElementView> _viewPrefab;
    KR_DERIVED_FIELDS(CellLineView, Required(_viewPrefab));
};

/// A line of the blueprint section.
class BlueprintLineContentControllerView final : public CellLineView {
public:
    std::vector<Ref<InventoryBlueprintElementView>> Blueprints;

    void SetupItem(const RectTransform& parent, int lineLength, const std::vector<KRTag>& blueprints,
                   const std::string& title);

private:
    Ref<KRView> Template() const override { return _viewPrefab; }
    int CellCount() const override { return static_cast<int>(Blueprints.size()); }
    void AddCell() override;
    void RemoveFirstCell() override;
    void NameCells() override;
    void SetupItems(const std::vector<KRTag>& blueprints);

    Ref<InventoryBlueprintElementView> _viewPrefab;
    KR_DERIVED_FIELDS(CellLineView, Required(_viewPrefab));
};

/// Splits a list into lines of at most `length` entries, in order.
template <class T>
std::vector<std::vector<T>> SplitIntoLines(const std::vector<T>& entries, int length) {
    std::vector<std::vector<T>> lines;
    for (const T& entry : entries) {
        if (lines.empty() || static_cast<int>(lines.back().size()) >= length) lines.emplace_back();
        lines.back().push_back(entry);
    }
    return lines;
}

}  // namespace game
