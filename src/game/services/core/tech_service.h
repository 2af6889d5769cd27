#pragma once

#include "game/services/core/save_service.h"

namespace game {

/// Times are seconds, in double precision: a float would stop taking in frames after some days of play.
struct TechDataContainer {
    double GameTime = 0;
    double AdsTimer = 0;  ///< Since the last advertisement.
    int LevelCount = 0;   ///< Levels loaded.
    int StartCount = 0;   ///< Starts of the game, this one included.
    KR_FIELDS(GameTime, AdsTimer, LevelCount, StartCount);
};

/// Counts how much has been played, over all runs and whatever the time scale.
class TechService final : public IKRService, public IKRUpdate, public IKRApplicationPause {
public:
    ~TechService() override;

    float GetGameTime() const { return static_cast<float>(_data.GameTime); }

    void SetAdsTimer(float seconds) { _data.AdsTimer = seconds; }

    int GetLevelCount() const { return _data.LevelCount; }
    void AddLevelCount();

    bool IsFirstStart() const { return _data.StartCount < 2; }

    /// 1 or 0, as analytics report it.
    int IsInternetReachabilityInt() const;

private:
    void Init() override;
    void Update() override;
    void Pause(bool state) override;
    void Save();

    KRInject<ISaveService> _saves{*this};
    TechDataContainer _data;
    double _savedGameTime = 0;
};

}  // namespace game
