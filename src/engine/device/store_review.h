#pragma once

#include "engine/core/per_run.h"
#include "engine/core/signal.h"

namespace engine {

/// Stands in for a store's "rate this game" form, which must be requested before it is launched. It answers at once.
class StoreReview {
public:
    static StoreReview& Get() { return PerRun<StoreReview>(); }

    Signal<> Ready;

    /// Prepares the form and raises `Ready`. Returns false, raising nothing, on failure.
    bool Request() {
        if (_isFailing) return false;
        _isReady = true;
        Ready.Raise();
        return true;
    }

    bool IsReady() const { return _isReady; }

    /// Returns whether the form was shown.
    bool Launch() {
        if (_isFailing || !_isReady) return false;
        ++_launchCount;
        return true;
    }

    int LaunchCount() const { return _launchCount; }

    void SimulateFailure(bool isFailing) { _isFailing = isFailing; }

private:
    bool _isFailing = false;
    bool _isReady = false;
    int _launchCount = 0;
};

}  // namespace engine
