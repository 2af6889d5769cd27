#pragma once

#include "engine/core/per_run.h"

namespace engine {

/// Stands in for a phone's vibration motor, and counts what it was asked to play.
class Haptics {
public:
    static Haptics& Get() { return PerRun<Haptics>(); }

    /// Presets count from 0. Returns whether it was played.
    bool Play(int preset) {
        if (_isFailing || preset < 0) return false;
        ++_playCount;
        return true;
    }

    int PlayCount() const { return _playCount; }

    void SimulateFailure(bool isFailing) { _isFailing = isFailing; }

private:
    bool _isFailing = false;
    int _playCount = 0;
};

}  // namespace engine
