#include "game/services/core/time_service.h"

#include "engine/core/format.h"
#include "engine/core/text.h"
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

std::string TimeService::GetTimeFormat(float seconds, bool wrap) const {
    const TimeSpan time = TimeSpan::FromSeconds(seconds);
    std::vector<std::string> parts;
    if (time.Hours() > 0) parts.push_back(ToText(time.Hours()) + _views->GetHourLocalizationText());
    if (time.Hours() > 0 || time.Minutes() > 0)
        parts.push_back(ToText(time.Minutes(), "00") + _views->GetMinuteLocalizationText());
    parts.push_back(ToText(time.Seconds(), "00") + _views->GetSecondLocalizationText());
    return Join(parts, wrap ? "\n" : " ");
}

std::string FormatTimeToMinutesAndSeconds(int seconds) { return Format("{0:00}:{1:00}", seconds / 60, seconds % 60); }

}  // namespace game
