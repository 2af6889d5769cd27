#pragma once

#include "game/ids/tags.h"
#include "game/model/levels/alarm.h"
#include "game/model/levels/level.h"
#include "game/model/levels/level_modify.h"

namespace game {

/// Apart from the components, one of which has the name of its modifier.
namespace level_modifiers {

template <class T, const KRTag& kTag>
class LevelModify : public ILevelModify {
public:
    KRTag ModifyTag() const final { return kTag; }
    ComponentType ModifyComponentType() const final { return ComponentType::Of<T>(); }
    void Create(Entity entity) const final { Fill(entity.Set(T())); }

private:
    virtual void Fill(T&) const {}
};

/// The mission is lost when its time runs out.
class AlarmLevelModify final : public LevelModify<AlarmTimer, KRTags::Level_Modify__Alarm> {
public:
    /// Less than this is no mission: the squad cannot even reach a bomb, and an alarm written in minutes is this short.
    static constexpr float kShortestAlarm = 30;

    float alarmTime = 0;  ///< Seconds.
    KR_FIELDS(Required(alarmTime));

private:
    void OnLoaded(const Json& source) const;
    void Fill(AlarmTimer& alarm) const override { alarm.Timer = alarmTime; }
};

class BossLevelModify final : public LevelModify<game::BossLevelModify, KRTags::Level_Modify__Boss> {
public:
    KRTag bossTag;
    KR_FIELDS(Required(bossTag));

private:
    void Fill(game::BossLevelModify& boss) const override { boss.BossTag = bossTag; }
};

/// No gear and no loot boxes drop.
class DropDisableLevelModify final : public LevelModify<DropDisable, KRTags::Level_Modify__Drop_Disable> {};

class ModeLevelModify final : public LevelModify<LevelMode, KRTags::Level_Modify__Mode> {
public:
    KRTag modeTag;  ///< Of the group "Level Mode".
    KR_FIELDS(Required(modeTag));

private:
    void Fill(LevelMode& mode) const override { mode.LevelModeTag = modeTag; }
};

}  // namespace level_modifiers

}  // namespace game
