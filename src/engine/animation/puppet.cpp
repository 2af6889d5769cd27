/*
 * Blends clips onto the objects of one hierarchy. Bind links tracks to channels, one for each
 * object and property, so that clips which key the same thing meet in one value. In a frame, Mix
 * gathers weighted values, EndLayer makes the result the base of the next layer, and Write applies
 * the sum to the rest pose and clears the channels.
 */
#include "engine/animation/puppet.h"

#include <cstring>

#include "engine/core/list.h"

namespace engine {
namespace {

using enum Clip::Property;

/// So that a clip which ends a full turn away blends out without unwinding.
Vec4 ShorterWay(Vec4 turn) {
    for (int axis = 0; axis < 3; ++axis) {
        // A turn of 350 degrees becomes -10.
        if (std::abs(turn[axis]) > 180) turn[axis] = DeltaAngle(0, turn[axis]);
    }
    return turn;
}

}  // namespace

// In "Arm/Hand?" the first part is sought among all descendants and the rest is a path from there;
// "." is the root itself. The question mark lets a missing joint give null instead of a failure.
Ref<SceneObject> Puppet::FindJoint(SceneObject& root, const Json& name) {
    std::string_view path = name.AsString();
    const bool isOptional = path.ends_with('?');
    path.remove_suffix(isOptional ? 1 : 0);
    const std::string_view first = path.substr(0, path.find('/'));
    Ref<SceneObject> joint = first == "." ? Ref(root) : root.FindDescendant(first);
    if (joint && first != path) joint = joint->Find(path.substr(first.size() + 1));
    if (!joint && !isOptional) name.Fail("there is no joint '{}' in '{}'", path, root.Path());
    return joint;
}

Puppet::Binding Puppet::Bind(const Clip& clip, SceneObject& root, std::span<const Json> mask) {
    std::vector<Ref<SceneObject>> tops;
    for (const Json& name : mask) tops.push_back(FindJoint(root, name));
    Binding binding;
    // The binding points to the clip and its tracks, so the clip has to outlive it.
    binding._clip = &clip;
    for (const Clip::Track& track : clip.Tracks()) {
        const Ref<SceneObject> joint = FindJoint(root, track.joint);
        const auto holdsJoint = [&](Ref<SceneObject> top) { return top && joint->IsWithin(*top); };
        // An optional joint that is missing drops its track. A mask keeps the joints within any of
        // its tops, and an empty one keeps all.
        if (!joint || !(mask.empty() || std::ranges::any_of(tops, holdsJoint))) continue;
        binding._links.push_back({&track, ChannelOf(*joint, track)});
    }
    return binding;
}

int Puppet::ChannelOf(SceneObject& object, const Clip::Track& track) {
    for (int i = 0; i < Count(_channels); ++i) {
        const Channel& channel = _channels[i];
        if (channel.object.Get() != &object || channel.property != track.property) continue;
        // A negative index marks position, rotation, scale or active, where object and property
        // are enough; component fields must match by name as well.
        if (channel.field < 0 || _fields[channel.field].name == track.field) return i;
    }
    Channel channel{.object = object, .property = track.property};
    if (track.property == Clip::Property::Field) {
        channel.field = Count(_fields);
        _fields.push_back({track.field, FindKeyedField(object, track)});
    }
    _channels.push_back(channel);
    return Count(_channels) - 1;
}

void Puppet::TakeRest(Channel& channel) const {
    const SceneObject& object = *channel.object;
    channel.restVector = channel.property == Scale ? object.LocalScale() : object.LocalPosition();
    channel.restRotation = object.LocalRotation();
    // Makes the next TurnOf see a difference, so that a turn worked out from an earlier rest
    // rotation is not reused.
    channel.turnedBy = Vec3(std::numeric_limits<float>::quiet_NaN());
    if (channel.property == Active) channel.neutral.x = object.IsActive();
    if (channel.field >= 0) channel.neutral = _fields[channel.field].field.read();
    channel.value = channel.below = channel.neutral;
}

void Puppet::Mix(const Binding& binding, float phase, float weight) {
    if (!(weight > 0)) return;
    const float time = phase * binding._clip->Length();
    for (const auto& [track, index] : binding._links) {
        Channel& channel = _channels[index];
        // The rest is taken when a channel starts to be keyed. While it stays keyed, the object
        // holds the last written pose, and taking that as the rest would pile the changes up.
        if (!channel.isKeyed && !channel.wasKeyed && channel.object) TakeRest(channel);
        const Vec4 keyed = track->ValueAt(time);
        if (weight < 1) {
            // Measured from the layer's base and not from the running value, so partial weights
            // add up in any order: over 0, a value of 8 at 0.25 and one of 4 at 0.75 give 5.
            const Vec4 change =
                channel.property == Rotation ? ShorterWay(keyed - channel.below) : keyed - channel.below;
            channel.value += change * weight;
        } else {
            channel.value = keyed;
        }
        channel.isKeyed = true;
    }
    _layerMixed = true;
}

void Puppet::EndLayer() {
    // A layer that mixed nothing left every value where the layers below it had brought it.
    if (!std::exchange(_layerMixed, false)) return;
    for (Channel& channel : _channels) channel.below = channel.value;
}

void Puppet::Write() {
    for (Channel& channel : _channels) {
        // A channel that was keyed last time but not now is written once more with its neutral
        // value, which brings the object back to rest.
        if ((channel.isKeyed || channel.wasKeyed) && channel.object) Write(channel);
        channel.wasKeyed = std::exchange(channel.isKeyed, false);
        channel.value = channel.below = channel.neutral;
    }
}

void Puppet::Write(Channel& channel) const {
    SceneObject& object = *channel.object;
    const Vec3 change(channel.value);
    switch (channel.property) {
        case Position: return object.SetLocalPosition(channel.restVector + change);
        case Rotation: return object.SetLocalRotation(TurnOf(channel, change));
        // A change of 0.2 on a rest scale of 2 gives 2.4.
        case Scale: return object.SetLocalScale(channel.restVector * (kOne + change));
        case Active: return object.SetActive(change.x >= 0.5f);
        case Clip::Property::Field: return _fields[channel.field].field.write(channel.value);
    }
}

// Keeps the last turn, so a joint that holds its pose skips the conversion from Euler angles.
Quat Puppet::TurnOf(Channel& channel, Vec3 degrees) {
    // Bit for bit, so that a zero of either sign, or a value that is not a number, is worked out anew.
    if (std::memcmp(&channel.turnedBy, &degrees, sizeof(Vec3)) != 0) {
        channel.turnedBy = degrees;
        channel.turned = channel.restRotation * FromEuler(degrees);
    }
    return channel.turned;
}

}  // namespace engine
