#include "game/services/core/time_service.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/device/clock.h"

namespace game {
namespace {

/// Saves from before the game kept a present of its own held the latest local time that the clock had shown, which
/// now has no use.
constexpr std::string_view kOldLatestNowKey = "LatestNow";

DateTime ClockNow() { return Clock::Get().UtcNow(); }

}  // namespace

TimeService::~TimeService() {
    if (_isInitialized) Guarded(typeid(*this), [&] { KeepPresent(); });
}

void TimeService::Init() {
    const auto scope = _saves->OpenScope();
    LoadPresent();
    CheckNewDay();
    _isInitialized = true;
}

void TimeService::LoadPresent() {
    const bool isOld = !_saves->Has(_saved.Key());
    const DateTime clock = ClockNow();
    _saved.Load(*_saves, {clock, clock});
    _present = *_saved;
    _timers.Load(*_saves);
    if (isOld && _saves->Has(_timers.Key())) {
        // Local times become UTC, and each countdown begins where it did for that save, so that it shows now what it
        // showed before; from here on it counts every wait.
        const DateTime local = Clock::ToLocal(clock);
        _timers.Change([&](auto& timers) {
            for (auto& [tag, timer] : timers) {
                const DateTime start =
                    timer.LatestStartTime <= local ? std::max(timer.StartTime, timer.LatestStartTime) : timer.StartTime;
                timer.StartTime = Clock::ToUtc(start);
                timer.LatestStartTime = {};
            }
        });
    }
    if (_saves->Has(kOldLatestNowKey)) _saves->Remove(kOldLatestNowKey);
    KeepPresent();
}

void TimeService::Pause(bool state) {
    if (state && _isInitialized) KeepPresent();
}

DateTime TimeService::Read() const {
    const DateTime clock = ClockNow();
    if (clock == _present.Clock) return _present.Now;
    const bool isSetBack = clock < _present.Clock;
    _present = {_present.Now + std::max(clock - _present.Clock, TimeSpan()), clock};
    if (isSetBack) KeepPresent();  // A later reading could no longer tell that time did not go back.
    return _present.Now;
}

void TimeService::KeepPresent() const {
    Read();
    if (_present.Now != _saved->Now || _present.Clock != _saved->Clock) _saved.Set(_present);
}

DateTime TimeService::GetLatestNow() const { return Clock::ToLocal(Read()); }

TimeSpan TimeService::GetTimeUntil(DateTime local) const { return Clock::ToUtc(local) - Read(); }

/// By the clock's local day: a day brings its reset once, and only when it is later than every day that had one, so
/// a clock set back brings none until it is past them again.
void TimeService::CheckNewDay() {
    const DateTime today = Clock::Get().Now().Date();
    const bool isFirst = !_saves->Has(_lastResetDay.Key());
    _lastResetDay.Load(*_saves, today);
    _latestResetDay.Load(*_saves, *_lastResetDay);
    const DateTime latest = std::max(*_lastResetDay, *_latestResetDay);
    _dayUpdated = !isFirst && today > latest;
    if (isFirst || _dayUpdated) {
        _lastResetDay.Set(today);
        _latestResetDay.Set(today);
    }
}

TimeSpan TimeService::GetUpdateDayRemainingTime() const {
    const DateTime clock = ClockNow();
    const DateTime tomorrow = Clock::ToLocal(clock).Date().AddDays(1);
    const DateTime next = std::max(tomorrow, std::max(*_lastResetDay, *_latestResetDay).AddDays(1));
    return Clock::ToUtc(next) - clock;
}

void TimeService::SetTimer(const KRTag& tag, int seconds) {
    const DateTime now = Read();
    _timers.Change([&](auto& timers) { timers[tag] = {now, seconds}; });
    KeepPresent();
}

float TimeService::GetTimer(const KRTag& tag) const {
    const Countdown* timer = _timers->Find(tag);
    if (!timer) return 0;
    const TimeSpan passed = std::max(Read() - timer->StartTime, TimeSpan());
    return static_cast<float>(timer->Seconds - passed.TotalSeconds());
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
