/*
 * Turns the JSON of a clip into tracks of curves and timed events, and samples those curves.
 * ReadJson sets the length, loop and ease first, as ReadTrack relies on them for each property it
 * reads. Close comes last: it settles the length, closes the loops and has each track sum its held
 * curves. From then on a track's value at a time is the sum of its curves, the held ones from the
 * stored sum and the rest through Sample.
 */
#include "engine/animation/clip.h"

#include <array>
#include <span>

#include "engine/assets/type_of.h"
#include "engine/core/format.h"
#include "engine/core/list.h"
#include "engine/math/color.h"

namespace engine {
namespace {

using enum Clip::Property;

/// A way to key a property: a written value v stands for (v - neutral) * axes.
struct Spelling {
    // For a component's field this views the member's own key, so a spelling must not outlive that
    // member.
    std::string_view name;
    Clip::Property property;
    Vec4 axes;
    // A written scale of 1.2 is stored as a change of 0.2, which the puppet adds to one again.
    float neutral = 0;
    bool takesVectors = false;  ///< Then a list of numbers is one value, not several keys.
};

// "scale" and "size" differ in how they take a list: "scale": [1, 2, 1] is one value for three
// axes, while "size": [1, 2, 1] is three even keys of a uniform scale.
constexpr std::array kSpellings{
    Spelling{"position", Position, {1, 1, 1, 0}, 0, true},
    Spelling{"x", Position, {1, 0, 0, 0}},
    Spelling{"y", Position, {0, 1, 0, 0}},
    Spelling{"z", Position, {0, 0, 1, 0}},
    Spelling{"rotation", Rotation, {1, 1, 1, 0}, 0, true},
    Spelling{"pitch", Rotation, {1, 0, 0, 0}},
    Spelling{"yaw", Rotation, {0, 1, 0, 0}},
    Spelling{"roll", Rotation, {0, 0, 1, 0}},
    Spelling{"scale", Scale, {1, 1, 1, 0}, 1, true},
    Spelling{"size", Scale, {1, 1, 1, 0}, 1},
    Spelling{"active", Active, {1, 0, 0, 0}},
};

// A dot marks a component's field, such as "CanvasGroup.alpha", which is kept as written on all
// four axes. Any other name must be in the table, or the clip is refused.
Spelling SpellingOf(const Json::Member& property) {
    if (property.key.find('.') != std::string::npos) return {property.key, Clip::Property::Field, Vec4(1)};
    const Spelling* known = FindFirst(kSpellings, [&](const Spelling& s) { return s.name == property.key; });
    if (!known) property.value.Fail("a clip cannot key '{}'", property.key);
    return *known;
}

// A lone number fills all four components, so that the spelling's axes can pick the one they need:
// a pitch of 30 becomes (30, 30, 30, 30) and then (30, 0, 0, 0). A flag becomes 1 or 0 in the same
// way.
Vec4 ReadValue(const Json& json) {
    if (json.IsNumber()) return Vec4(json.AsFloat());
    if (json.IsString()) {
        const auto color = FromJson<Color>(json);
        return {color.r, color.g, color.b, color.a};
    }
    if (!json.IsArray()) return Vec4(json.AsBool());
    if (Count(json.Items()) < 2 || Count(json.Items()) > 4) json.Fail("expected two to four numbers");
    // Two or three numbers leave the last component at 1, so a colour written without its alpha is
    // opaque. Position, rotation and scale drop that component through their axes.
    Vec4 value{0, 0, 0, 1};
    for (int i = 0; i < Count(json.Items()); ++i) value[i] = json.Items()[i].AsFloat();
    return value;
}

/// Each member is named "0.4" or "0.4 OutBack".
std::vector<Clip::Key> ReadTimedKeys(const Json& json, Ease ease) {
    std::vector<Clip::Key> keys;
    for (const auto& [label, value] : json.Members()) {
        const std::size_t blank = label.find(' ');
        const std::optional<float> time = ParseFloat(label.substr(0, blank));
        // Without a blank the key takes the clip's ease. An unknown ease name leaves this empty,
        // which the next line refuses along with a missing or negative time.
        const std::optional<Ease> own = blank == std::string::npos ? ease : ParseEnum<Ease>(label.substr(blank + 1));
        if (!time || *time < 0 || !own) value.Fail("'{}' is not a time, or a time and an ease", label);
        keys.push_back({*time, ReadValue(value), *own});
    }
    // Stable, so keys of equal time keep their order. Sample heads for the first of them and goes
    // on from the last, which makes a jump.
    std::ranges::stable_sort(keys, {}, &Clip::Key::time);
    return keys;
}

/// A loop keeps one more interval, for the way back to the first value.
std::vector<Clip::Key> ReadEvenKeys(const Json& json, Ease ease, float length, bool loop) {
    if (length <= 0) json.Fail("keys without times need the clip's 'length'");
    // Three values over 2 s lie at 0, 1 and 2 s; in a loop they lie at 0, 0.67 and 1.33 s, and
    // Close adds the way back. The lower bound keeps a single value from dividing zero by zero.
    const int intervals = std::max(1, Count(json.Items()) - (loop ? 0 : 1));
    std::vector<Clip::Key> keys;
    for (const Json& value : json.Items()) {
        // The fraction is worked out first, so the last key of a clip that does not loop falls
        // exactly on the length. Close refuses anything beyond it.
        keys.push_back({length * (static_cast<float>(Count(keys)) / intervals), ReadValue(value), ease});
    }
    return keys;
}

// Needs at least one key. Before the first key and after the last the nearest value holds; a
// stepped curve holds each value until the next key.
Vec4 Sample(std::span<const Clip::Key> keys, float time, bool stepped) {
    // The keys are in the order of their times, so those that have passed are the first ones. Counted without a
    // branch, as a curve has only a handful.
    std::size_t next = 0;
    for (const Clip::Key& key : keys) next += key.time <= time ? 1 : 0;
    if (next == 0) return keys.front().value;
    const Clip::Key& from = keys[next - 1];
    if (next == keys.size() || stepped) return from.value;
    const Clip::Key& to = keys[next];
    // The next key is later than `time` and the previous one is not, so the divisor is above zero
    // even among keys of equal time.
    const float t = (time - from.time) / (to.time - from.time);
    return from.value + (to.value - from.value) * (to.ease == Ease::Linear ? t : Eased(to.ease, t));
}

}  // namespace

// Curves with a single key that come after the first moving one are sampled here too, as the
// stored sum stops before them. A flag steps from key to key instead of passing through fractions.
Vec4 Clip::Track::MovingValueAt(float time) const {
    Vec4 sum = heldSum;
    for (std::size_t i = firstMoving; i < curves.size(); ++i) sum += Sample(curves[i], time, property == Active);
    return sum;
}

// Stops at the first curve with more than one key. It must run again whenever the curves change,
// or ValueAt returns an outdated sum.
void Clip::Track::SumHeldCurves() {
    heldSum = Vec4(0);
    for (firstMoving = 0; firstMoving < curves.size() && curves[firstMoving].size() == 1; ++firstMoving) {
        heldSum += curves[firstMoving].front().value;
    }
}

void Clip::ReadJson(const Json& json, Reader& reader) {
    // A copy, since tracks and events are taken out before the remaining settings go to
    // ReadFields. Close still gets the whole clip to report a failure on.
    Json settings = json;
    const Json tracks = settings.Find("tracks") ? settings.Take("tracks") : Json::Object();
    const Json events = settings.Take("events");
    reader.ReadFields(*this, reader.Keep(std::move(settings)));
    for (const auto& [name, properties] : tracks.Members()) {
        Json joint = name;
        // The name carries the place of its properties, so that a joint which is not found at
        // binding can be reported there.
        joint.SetPlace(properties);
        for (const Json::Member& property : properties.Members()) ReadTrack(joint, property);
    }
    if (!events.IsNull()) std::ranges::for_each(events.Items(), [&](const Json& event) { ReadEvent(event); });
    Close(json);
}

void Clip::ReadTrack(Json joint, const Json::Member& property) {
    const Spelling spelling = SpellingOf(property);
    const Json& json = property.value;
    // For "position", [0, 1, 0] is one value and [[0, 0, 0], [0, 1, 0]] is two keys. An empty list
    // counts as a list and is refused below.
    const bool isList =
        json.IsArray() && !(spelling.takesVectors && !json.Items().empty() && json.Items()[0].IsNumber());
    std::vector<Key> keys = json.IsObject() ? ReadTimedKeys(json, _ease)
                            : isList        ? ReadEvenKeys(json, _ease, _length, _loop)
                                            : std::vector<Key>{{0, ReadValue(json), _ease}};
    if (keys.empty()) json.Fail("'{}' has no keys", property.key);
    for (Key& key : keys) key.value = (key.value - spelling.neutral) * spelling.axes;

    const std::string field = spelling.property == Property::Field ? property.key : "";
    // The pitch and the yaw of one joint share a track, each as a curve with its own times. Joints
    // are matched by their written names, so two spellings of one object make two tracks.
    Track* track = FindFirst(_tracks, [&](const Track& other) {
        return other.joint.AsString() == joint.AsString() && other.property == spelling.property &&
               other.field == field;
    });
    if (!track) track = &_tracks.emplace_back(Track{std::move(joint), spelling.property, field});
    track->curves.push_back(std::move(keys));
}

void Clip::ReadEvent(const Json& json) {
    const std::vector<Json>& parts = json.Items();
    if (parts.size() < 2 || parts.size() > 3 || parts[0].AsFloat() < 0) json.Fail("an event is [time, method, text]");
    _events.push_back({parts[0].AsFloat(), parts[1].AsString(), parts.size() == 3 ? parts[2].AsString() : ""});
}

/// Settles the length, and leads each curve of a loop back to its first value.
void Clip::Close(const Json& json) {
    // Stable, so events of the same time are sent in the order in which they were written.
    std::ranges::stable_sort(_events, {}, &Event::time);
    float last = _events.empty() ? 0 : _events.back().time;
    for (const Track& track : _tracks) {
        // ReadTrack refuses curves without keys and both readers yield rising times, so the last
        // key exists and is the latest.
        for (const std::vector<Key>& keys : track.curves) last = std::max(last, keys.back().time);
    }
    if (_length <= 0) _length = last;
    if (last > _length) json.Fail("the clip is {} s long, but has something at {} s", _length, last);
    for (Track& track : _tracks) {
        for (std::vector<Key>& keys : track.curves) {
            // A loop of 1.5 s with keys at 0 and 1 s gets a third at 1.5 s that repeats the first
            // value. Curves of one key are left alone, so that they still count as held.
            if (_loop && keys.size() > 1 && keys.back().time < _length) keys.push_back({_length, keys[0].value, _ease});
        }
        track.SumHeldCurves();
    }
}

}  // namespace engine
