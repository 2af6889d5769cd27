/*
 * Runs the engine frame by frame and follows missions through the events that the game broadcasts.
 * The settings are completed before the engine is made, with a fresh save folder or the save's
 * last moment where needed. RunFrame then steps the engine, times the frames of missions, looks
 * for the context root until one is found, and calls the watchers. Once the root is found, Attach
 * listens for the start and the ends of missions, and those listeners keep the outcome and the
 * count of wins.
 */
#include "playtest/game_run.h"

#include <ctime>

#include "engine/assets/content_files.h"
#include "engine/assets/json.h"
#include "engine/device/clock.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/scene/scenes.h"
#include "game/ids/events.h"
#include "game/ids/screens.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/ui_service.h"
#include "playtest/report.h"

namespace playtest {
namespace {

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec * 1e-6;
}

/// The game's own record of its present and of what the clock showed then, in UTC.
constexpr std::string_view kPresentKey = "GameTime";

/// What the save's clock showed last, in local time, read without changing anything in the folder.
std::optional<DateTime> LatestMomentOf(const std::filesystem::path& saveFolder) {
    // A missing record, one that is not text, broken JSON and a missing or unreadable clock all
    // give nothing, and the caller then keeps its start time.
    const Preferences::Records records = Preferences::ReadSaved(saveFolder);
    const auto found = records.find(kPresentKey);
    const auto* text = found == records.end() ? nullptr : std::get_if<std::string>(&found->second);
    if (!text) return std::nullopt;
    try {
        const Json present = Json::Parse(*text, kPresentKey);
        const Json* clock = present.Find("Clock");
        const auto moment = clock ? DateTime::Parse(clock->AsString()) : std::nullopt;
        return moment ? std::optional(Clock::ToLocal(*moment)) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

// Completed may fill _freshSave while _engine is being made, so _freshSave must stay declared
// before _engine; the folder then also outlives the engine.
GameRun::GameRun(const RunSettings& settings)
    : _framesPerSecond(settings.framesPerSecond), _name(settings.name), _engine(Completed(settings)) {
    Screen::SetSize(settings.size.x, settings.size.y);
}

GameRun::~GameRun() { NoteUnreached(*this, _name); }

EngineSettings GameRun::Completed(const RunSettings& run) {
    EngineSettings settings = run.engine;
    if (settings.contentFolder.empty()) settings.contentFolder = DefaultContentFolder();
    if (settings.saveFolder.empty()) {
        settings.saveFolder = _freshSave.emplace().Path();
    } else if (!run.isStartTimeGiven) {
        if (const auto latest = LatestMomentOf(settings.saveFolder)) settings.startTime = latest;
    }
    return settings;
}

void GameRun::RunFrame() {
    // Asked before the frame, so the frame that opens a mission is not counted and the one that
    // closes it is.
    const bool isInMission = IsInMission();
    const double start = ThreadMilliseconds();
    _engine.RunFrame(1.0f / _framesPerSecond);
    if (isInMission) _missionFrames.Add(ThreadMilliseconds() - start);
    if (!_root && KRContextRoot::HasContainer()) Attach();
    // The iterator moves on before the call, so it stays valid if the entry being called is erased
    // meanwhile.
    for (auto watch = _watchers.begin(); watch != _watchers.end();) (watch++)->second();
}

GameRun::FrameWatch GameRun::WatchFrames(std::function<void()> watcher) {
    _watchers.emplace(_nextWatch, std::move(watcher));
    return FrameWatch(*this, _nextWatch++);
}

// At 60 frames a second, 0.1 seconds give 6 frames, and 0 seconds still give 1.
int GameRun::FramesIn(float seconds) const { return std::max(1, RoundToInt(seconds * _framesPerSecond)); }

void GameRun::SavePicture(const std::filesystem::path& file) { TakePicture().SavePng(file); }

engine::Picture GameRun::TakePicture() {
    if (!_painter) _painter.emplace();
    return _painter->Shoot();
}

void GameRun::Attach() {
    for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
        const Ref<ContextRoot> root = top->GetComponent<ContextRoot>();
        if (root && root->HasGroups()) _root = root;
    }
    if (!_root) return;
    auto& events = Get<IKREventsService>();
    events.AddListener(KREvents::Game__StartMission, *this, [this] { _outcome = MissionOutcome::Running; });
    events.AddListener(KREvents::Game__MissionWon, *this, [this] {
        // A repeated win fails both tests, so a mission counts once.
        if (End(MissionOutcome::Won) || TakeOverLoss()) ++_missionsWon;
    });
    events.AddListener(KREvents::Game__PlayerDied, *this, [this] { End(MissionOutcome::PlayerDied); });
    events.AddListener(KREvents::Game__AlarmExpired, *this, [this] { End(MissionOutcome::AlarmExpired); });
}

bool GameRun::End(MissionOutcome outcome) {
    if (_outcome != MissionOutcome::Running) return false;
    _outcome = outcome;
    return true;
}

bool GameRun::TakeOverLoss() {
    if (_outcome == MissionOutcome::Won) return false;
    // Once the result screen is open, the loss stands.
    if (Get<IKRUIService>().GetScreenState(KRScreens::Screens__MissionResult) != KRScreenState::Closed) return false;
    _outcome = MissionOutcome::Won;
    return true;
}

bool GameRun::IsInMission() const {
    return _root && Get<IKRUIService>().GetScreenState(KRScreens::Screens__Game) != KRScreenState::Closed;
}

}  // namespace playtest
