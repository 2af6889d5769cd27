/*
 * Checks the time of an alarm when its modifier is loaded.
 */
#include "game/model/levels/level_modifiers.h"

#include "engine/assets/json.h"

namespace game::level_modifiers {

void AlarmLevelModify::OnLoaded(const Json& source) const {
    // Exactly 30 passes, while 3, as if written in minutes, is reported at its field.
    if (alarmTime >= kShortestAlarm) return;
    const Json* written = source.Find("alarmTime");
    (written ? *written : source)
        .Fail(
            "an alarm of {} s runs out before the squad can reach a bomb: it counts seconds, at least {}, so three "
            "minutes are 180",
            alarmTime, kShortestAlarm);
}

}  // namespace game::level_modifiers
