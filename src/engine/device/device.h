#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/device/system_language.h"

namespace engine {

/// What the game may know and ask of the machine that it runs on.
///
/// Without a window on a screen the machine is left out of it, so that a run is the same everywhere: the language
/// is English, the memory is 3000 MB, the network is reachable, and requests are only recorded.
class Device {
public:
    static Device& Get() { return PerRun<Device>(); }

    /// "0.1.0".
    static std::string_view ApplicationVersion();
    /// "Linux".
    static std::string_view Platform();

    SystemLanguage Language() const;
    void SimulateLanguage(SystemLanguage language) { _simulatedLanguage = language; }

    /// Whether any network is connected. Nothing is sent to find out.
    bool IsNetworkReachable() const;
    void SimulateNetwork(bool isReachable) { _simulatedNetwork = isReachable; }

    static int MemoryMegabytes();

    static constexpr int kUncapped = -1;
    /// The most frames a second that the main loop should run.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) {
        _targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kUncapped;
    }

    void KeepScreenAwake(bool keep);

    /// Shows a page in the player's browser. Anything but a plain http or https address is refused and logged.
    bool OpenWebAddress(std::string_view address);
    const std::vector<std::string>& OpenedWebAddresses() const { return _openedWebAddresses; }

private:
    std::optional<SystemLanguage> _simulatedLanguage;
    std::optional<bool> _simulatedNetwork;
    int _targetFrameRate = kUncapped;
    std::vector<std::string> _openedWebAddresses;
};

}  // namespace engine
