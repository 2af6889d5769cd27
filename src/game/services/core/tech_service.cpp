/*
 * Adds up play time, advertisement time, starts and levels in memory and writes them out together.
 * Frames only add to the memory copy; the store follows at intervals, on pause, after each counted
 * level and at destruction.
 */
#include "game/services/core/tech_service.h"

#include "engine/core/time.h"
#include "engine/device/device.h"

namespace game {
namespace {

constexpr std::string_view kSaveKey = "TechData";
constexpr double kSaveInterval = 30;  // seconds; the most play time that a crash can lose

}  // namespace

TechService::~TechService() {
    // Without new play time nothing is written, so a service that was never initialized leaves the
    // store alone.
    if (_data.GameTime > _savedGameTime) Guarded(typeid(*this), [&] { Save(); });
}

void TechService::Init() {
    _data = _saves->Load<TechDataContainer>(kSaveKey);
    ++_data.StartCount;
    // The interval counts from the loaded total, not from zero.
    _savedGameTime = _data.GameTime;
}

void TechService::Update() {
    _data.GameTime += Time::UnscaledDelta();
    _data.AdsTimer += Time::UnscaledDelta();
    if (_data.GameTime - _savedGameTime >= kSaveInterval) Save();
}

void TechService::Pause(bool state) {
    if (state) Save();
}

void TechService::AddLevelCount() {
    ++_data.LevelCount;
    Save();
}

int TechService::IsInternetReachabilityInt() const { return Device::Get().IsNetworkReachable() ? 1 : 0; }

void TechService::Save() {
    _saves->Save(kSaveKey, _data);
    _savedGameTime = _data.GameTime;
}

}  // namespace game
