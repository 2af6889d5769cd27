#include "game/services/core/time_service.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/device/clock.h"

namespace game {
namespace {

constexpr std::string_view kTimersKey = "Timers";
constexpr std::string_view kLastResetKey = "LastDailyReset";
constexpr std::string_view kLatestResetKey = "LatestDailyReset";
constexpr std::string_view kLatestNowKey = "LatestNow";

DateTime Now() { return Clock::Get().Now(); }

}  // namespace

TimeService::~TimeService() {
    if (_isInitialized) Guarded(typeid(*this), [&] { SaveLatestNow(); });
}

void TimeService::Init() {
    _latestNow = _saves->Load(kLatestNowKey, DateTime());
    SaveLatestNow();
    _timers = _saves->Load<decltype(_timers)>(kTimersKey);
    _saves->Restored().Subscribe(*this, [this](const Preferences::Keys& keys) {
        if (keys.contains(kTimersKey)) _timers = _saves->Load<decltype(_timers)>(kTimersKey);
    });
    RestartFutureTimers();
    CheckNewDay();
    _isInitialized = true;
}

void TimeService::Pause(bool state) {
    if (state && _isInitialized) SaveLatestNow();
}

void TimeService::SaveLatestNow() {
    if (Now() <= _latestNow) return;
    _latestNow = Now();
    _saves->Save(kLatestNowKey, _latestNow);
}

DateTime TimeService::GetLatestNow() const { return std::max(_latestNow, Now()); }

/// A countdown that began after the present goes on from the present, so that it does not last for years; the start
/// that it had counts again once the clock is there, so that setting the clock right does not end it early.
void TimeService::RestartFutureTimers() {
    bool isChanged = false;
    for (auto& [tag, timer] : _timers) {
        if (timer.StartTime <= Now()) continue;
        timer.LatestStartTime = std::max(timer.LatestStartTime, timer.StartTime);
        timer.StartTime = Now();
        isChanged = true;
    }
    if (isChanged) _saves->Save(kTimersKey, _timers);
}

DateTime TimeService::Countdown::StartAt(DateTime now) const {
    return LatestStartTime <= now ? std::max(StartTime, LatestStartTime) : StartTime;
}

/// A day brings its reset once: after a clock that went back, the resets go on from the present, and the latest day
/// that had one does not have it again.
void TimeService::CheckNewDay() {
    const auto saved = _saves->OpenScope();
    const DateTime today = Now().Date();
    const DateTime lastDay = _saves->Load(kLastResetKey, today);
    const DateTime latestDay = std::max(_saves->Load(kLatestResetKey, lastDay), lastDay);
    _dayUpdated = today > lastDay && today != latestDay;
    _latestResetDay = std::max(today, latestDay);
    _saves->Save(kLastResetKey, today);
    _saves->Save(kLatestResetKey, _latestResetDay);
}

TimeSpan TimeService::GetUpdateDayRemainingTime() const {
    const DateTime now = Now();
    const DateTime tomorrow = now.Date().AddDays(1);
    return (tomorrow == _latestResetDay ? tomorrow.AddDays(1) : tomorrow) - now;
}

void TimeService::SetTimer(const KRTag& tag, int seconds) {
    _timers[tag] = {Now(), seconds};
    _saves->Save(kTimersKey, _timers);
}

float TimeService::GetTimer(const KRTag& tag) const {
    const Countdown* timer = _timers.Find(tag);
    return timer ? static_cast<float>(timer->Seconds + (timer->StartAt(Now()) - Now()).TotalSeconds()) : 0;
}

std::string TimeService::GetTimeFormat(float seconds, bool wrap) const {
    const TimeSpan time = TimeSpan::FromSeconds(seconds);
    std::vector<std::string> parts;
    if (time.Days() > 0) parts.push_back(ToText(time.Days()) + _views->GetDayLocalizationText());
    if (time.Days() > 0 || time.Hours() > 0) parts.push_back(ToText(time.Hours()) + _views->GetHourLocalizationText());
    if (time.Days() > 0 || time.Hours() > 0 || time.Minutes() > 0)
        parts.push_back(ToText(time.Minutes(), "00") + _views->GetMinuteLocalizationText());
    parts.push_back(ToText(time.Seconds(), "00") + _views->GetSecondLocalizationText());
    return Join(parts, wrap ? "\n" : " ");
}

std::string FormatTimeToMinutesAndSeconds(int seconds) { return Format("{0:00}:{1:00}", seconds / 60, seconds % 60); }

}  // namespace game
