/*
 * Fills the panel of the selected level: its name, mode, picture, mission number, rewards and
 * start buttons. No view here keeps a copy of the selection; each asks the level service in
 * ShowScreenCallback, so a selection made while the panel is open appears at its next show. The
 * reward rows share one callback, which decides whether the row is visible and then hands over to
 * UpdateView for the contents.
 */
#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ids/events.h"
#include "game/services/level/level_service.h"
#include "game/services/level/level_stats_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/reward_service.h"
#include "game/views/common/element_view.h"
#include "game/views/map/map_views.h"
#include "korvane/events/events_service.h"
#include "korvane/localization/localization_service.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

/// A view of the selected level, refreshed each time that its screen shows.
class SelectedLevelView : public ElementView {
protected:
    KRLevel Selected() const { return _levelsService->GetSelectedKRLevel(); }
    // Unset while a campaign level is selected. The views below test it with IsSet, because the
    // campaign index alone does not tell which kind of level is meant.
    KRLevel SelectedExtra() const { return _levelsService->GetSelectedExtraLevel(); }

    KRInject<IKRLevelService> _levelsService{*this};
};

class SelectedLevelNameElementView final : public SelectedLevelView {
    Ref<Text> _levelTitleText;
    // SelectedLevelView declares no fields of its own, so the list names ElementView as the base.
    KR_DERIVED_FIELDS(ElementView, _levelTitleText);

    void ShowScreenCallback() override {
        _levelTitleText->SetText(
            fmt::format(R"(<font-weight="900">{}</font-weight>)", _levelsService->GetLevelNameByLevel(Selected())));
    }
};

class SelectedLevelModeElementView final : public SelectedLevelView {
    Ref<Text> _modeNameText;
    KR_DERIVED_FIELDS(ElementView, _modeNameText);

    void ShowScreenCallback() override {
        // Two lookups: the level gives the tag of its mode, and the tag gives the name to show.
        _modeNameText->SetText(_levelsService->GetLevelModeName(_levelsService->GetLevelMode(Selected())));
    }
};

class SelectedLevelPreviewElementView final : public SelectedLevelView {
    Ref<Image> _previewImage;
    KR_DERIVED_FIELDS(ElementView, _previewImage);

    void ShowScreenCallback() override { _previewImage->SetSprite(_levelsService->GetLevelPreviewByLevel(Selected())); }
};

class SelectedMissionElementView final : public SelectedLevelView {
    KRInject<IKRLocalizationService> _localization{*this};
    KRLocalizationKey _missionKey;
    Ref<Text> _missionText;
    KR_DERIVED_FIELDS(ElementView, Required(_missionKey), _missionText);

    // Puts the number in place of {NUM} in the localized text. Indices count from 0, so campaign
    // index 4 reads "5". An extra level borrows the number of the level that unlocks it and adds a
    // star: unlocked at index 4, it reads "5*".
    void ShowScreenCallback() override {
        const KRLevel extra = SelectedExtra();
        const std::string number =
            extra.IsSet() ? fmt::format("{}*", _levelsService->GetNeedLevelIndexToUnlockExtraLevel(extra) + 1)
                          : ToText(_levelsService->GetSelectedLevelIndex() + 1);
        _missionText->SetText(ReplaceAll(_localization->GetTextByKey(_missionKey), "{NUM}", number));
    }
};

class SelectedMissionNumberElementView final : public SelectedLevelView {
    Ref<Text> _missionText;
    KR_DERIVED_FIELDS(ElementView, _missionText);

    void ShowScreenCallback() override {
        // The short form has no room for a borrowed number, so an extra level is a bare star here.
        _missionText->SetText(SelectedExtra().IsSet() ? "*" : ToText(_levelsService->GetSelectedLevelIndex() + 1));
    }
};

/// A level behind the player, or beside the campaign, is started by the replay offer instead.
class StartButtonsTogglerElementView final : public SelectedLevelView {
    KRInject<RewardService> _rewards{*this};
    Ref<SceneObject> _usualStartButton;
    Ref<SceneObject> _rewardStartButton;
    KRTag _rewardTag;
    KR_DERIVED_FIELDS(ElementView, _usualStartButton, _rewardStartButton, Required(_rewardTag));

    // With the player on level 4, selecting 4 shows the usual button and selecting 3 the reward
    // button. An extra level gets the reward button whatever the campaign index says, since that
    // index may still hold an older choice.
    void ShowScreenCallback() override {
        const bool isUsual =
            _levelsService->GetSelectedLevelIndex() >= _levelsService->GetCurrentLevel() && !SelectedExtra().IsSet();
        _usualStartButton->SetActive(isUsual);
        _rewardStartButton->SetActive(!isUsual);
        // The offer is selected as soon as its button appears, before any tap.
        if (!isUsual) _rewards->SelectOffer(_rewardTag);
    }
};

class RewardStartLevelButtonView final : public ButtonView {
    KRInject<RewardService> _rewards{*this};
    KRInject<IKREventsService> _events{*this};
    KRTag _rewardTag;
    KR_DERIVED_FIELDS(ButtonView, Required(_rewardTag));

    // The tap itself broadcasts nothing. UI__OfferClaimed goes out from the callback handed to
    // GetReward, so it waits until the reward service calls back.
    void ButtonClick() override {
        _rewards->GetReward(_rewardTag, {*this, [this] { _events->Broadcast(KREvents::UI__OfferClaimed); }});
    }
};

/// A row of what the selected level pays. One of the kind "none" shows whatever the level.
class SelectedLevelRewardElementView : public SelectedLevelView {
protected:
    // Called only for a row that is shown, after its holder has been activated.
    virtual void UpdateView() {}

    int RewardCount() const { return _levelsService->GetLevelRewardValueByLevel(Selected(), _rewardTag); }

    KRInject<IKRLevelStatsService> _levelStatsService{*this};
    KRTag _rewardTag;
    Ref<SceneObject> _elementHolder;
    Ref<Text> _infoText;
    KR_DERIVED_FIELDS(ElementView, Required(_rewardTag), _elementHolder, _infoText);

private:
    // Rows override UpdateView and leave this alone, so the check for the reward comes first. For
    // the tag "none" the service is not asked at all.
    void ShowScreenCallback() override {
        const bool isShown = _rewardTag.IsNone() || _levelsService->IsLevelRewardByLevelExist(Selected(), _rewardTag);
        // Set before UpdateView, so that a row can still hide itself there, as the comrade row
        // does.
        _elementHolder->SetActive(isShown);
        if (isShown) UpdateView();
    }
};

class LevelCashRewardElementView final : public SelectedLevelRewardElementView {
    void UpdateView() override { _infoText->SetText(ToText(RewardCount())); }
};

class CollectedChestRewardElementView final : public SelectedLevelRewardElementView {
    // With one of three chests collected the row reads "1/3".
    void UpdateView() override {
        const int collected = _levelStatsService->GetCountOfCollectedLootCasesOnLevel(Selected(), _rewardTag);
        _infoText->SetText(fmt::format("{}/{}", collected, RewardCount()));
    }
};

class LevelComradeRewardElementView final : public SelectedLevelRewardElementView {
    KRInject<KRComradeService> _comrades{*this};
    Ref<Image> _comradeImage;
    KR_DERIVED_FIELDS(SelectedLevelRewardElementView, _comradeImage);

    // A second condition on top of the base's: the level must also unlock a comrade. Without one
    // the holder is switched off again, and the old icon and text stay behind it unseen.
    void UpdateView() override {
        const KRComrade comrade = _comrades->GetUnlockComradeOnLevel(Selected());
        _elementHolder->SetActive(comrade.IsSet());
        if (!comrade.IsSet()) return;
        _comradeImage->SetSprite(_comrades->GetIcon(comrade));
        // A level is treated as giving one comrade, and completing it is what counts as having got
        // that one.
        _infoText->SetText(_levelsService->IsLevelCompleted(Selected()) ? "1/1" : "0/1");
    }
};

}  // namespace

// SelectedLevelView and SelectedLevelRewardElementView are not listed, since they serve here only
// as bases.
void RegisterSelectedLevelViews(TypeRegistry& types) {
    types.Add<SelectedLevelNameElementView, SelectedLevelModeElementView, SelectedLevelPreviewElementView,
              SelectedMissionElementView, SelectedMissionNumberElementView, StartButtonsTogglerElementView,
              RewardStartLevelButtonView, LevelCashRewardElementView, CollectedChestRewardElementView,
              LevelComradeRewardElementView>();
}

}  // namespace game
