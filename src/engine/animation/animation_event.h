#pragma once

#include <string>
#include <string_view>

namespace engine {

/// For a component that hears the timed events of the clips that play on its own object.
/// Events come after all of the frame's poses are written, in the order of their times.
class IAnimationEventReceiver {
public:
    /// Every receiver on the object hears every event, and acts on those that name one of its methods.
    virtual void OnAnimationEvent(std::string_view method, const std::string& text) = 0;

protected:
    ~IAnimationEventReceiver() = default;
};

}  // namespace engine
