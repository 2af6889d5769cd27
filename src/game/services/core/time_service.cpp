#include "game/services/core/time_service.h"

#include "engine/core/format.h"
#include "engine/device/clock.h"

namespace game {
namespace {

constexpr std::string_view kTimersKey = "Timers";
constexpr std::string_view kLastResetKey = "LastDailyReset";

DateTime Now() { return Clock::Get().Now(); }

}  // namespace

void TimeService::Init() {
    _timers = _saves->Load<decltype(_timers)>(kTimersKey);
    CheckNewDay();
    _isInitialized = true;
}

void TimeService::CheckNewDay() {
    const DateTime today = Now().Date();
    const DateTime savedDay = _saves->Load(kLastResetKey, today);
    _dayUpdated = today > savedDay;
    _lastResetDay = std::max(today, savedDay);  // Never back, or resetting the clock would bring one day twice.
    _saves->Save(kLastResetKey, _lastResetDay);
}

TimeSpan TimeService::GetUpdateDayRemainingTime() const {
    const DateTime now = Now();
    return std::max(now.Date(), _lastResetDay).AddDays(1) - now;
}

void TimeService::SetTimer(const KRTag& tag, int seconds) {
    _timers[tag] = {Now(), seconds};
    _saves->Save(kTimersKey, _timers);
}

float TimeService::GetTimer(const KRTag& tag) const {
    const Countdown* timer = _timers.Find(tag);
    return timer ? static_cast<float>(timer->Seconds + (timer->StartTime - Now()).TotalSeconds()) : 0;
}

std::string FormatTimeToMinutesAndSeconds(int seconds) { return Format("{0:00}:{1:00}", seconds / 60, seconds % 60); }

}  // namespace game
