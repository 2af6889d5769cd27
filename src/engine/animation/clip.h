#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/json.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"

namespace engine {

/// Keyframes for the objects of a hierarchy, which it names, and timed events. docs/content.md gives its JSON.
class Clip {
public:
    /// Position, rotation (Euler degrees) and scale are changes from the rest pose, so a clip fits any figure.
    enum class Property { Position, Rotation, Scale, Active, Field };

    struct Key {
        float time;
        Vec4 value;
        Ease ease;  ///< On the way to this key.
    };

    /// One property of one object.
    struct Track {
        Json joint;  ///< Its name, with the place where it was written.
        Property property;
        std::string field;                     ///< "CanvasGroup.alpha"
        std::vector<std::vector<Key>> curves;  ///< They add up, as the pitch and the yaw of a rotation do.

        Vec4 ValueAt(float time) const { return firstMoving == curves.size() ? heldSum : MovingValueAt(time); }

        /// Worked out as the clip is read. Most curves of a pose hold one key, so the sum of those before the
        /// first that moves is kept: added in the same order as ever, it is the same to the bit.
        Vec4 heldSum{0};
        std::size_t firstMoving = 0;

    private:
        friend class Clip;

        void SumHeldCurves();
        Vec4 MovingValueAt(float time) const;
    };

    struct Event {
        float time;
        std::string method;
        std::string text;
    };

    /// Seconds.
    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    /// In the order of their times.
    const std::vector<Event>& Events() const { return _events; }

private:
    void ReadJson(const Json& json, Reader& reader);
    void ReadTrack(Json joint, const Json::Member& property);
    void ReadEvent(const Json& json);
    void Close(const Json& json);

    float _length = 0;  ///< Left out, it reaches to the last key or event.
    bool _loop = false;
    Ease _ease = Ease::Linear;
    KR_FIELDS(_length, _loop, _ease);

    std::vector<Track> _tracks;
    std::vector<Event> _events;
};

}  // namespace engine
