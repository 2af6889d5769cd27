#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/keyed_field.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The properties of one hierarchy that clips move. A frame's pose is mixed from the rest pose up, layer by layer.
/// A property's rest value is the one that it had when clips began to key it. When they cease to, it goes back there
/// once and is then left to others.
class Puppet {
public:
    /// A clip with its tracks matched to the puppet's properties.
    class Binding {
    public:
        const Clip& GetClip() const { return *_clip; }

    private:
        friend class Puppet;

        struct Link {
            const Clip::Track* track;
            int channel;
        };

        const Clip* _clip = nullptr;
        std::vector<Link> _links;
    };

    /// "." is the root, "Head" a descendant, "Arm/Hand" a path from one. Throws, with the place of the name, when
    /// there is none, unless the name ends in "?".
    static Ref<SceneObject> FindJoint(SceneObject& root, const Json& name);

    /// With a mask, only those joints and their descendants move.
    Binding Bind(const Clip& clip, SceneObject& root, std::span<const Json> mask = {});

    /// The weights of one layer's clips add up to 1 at most; what is left over shows the layers below.
    void Mix(const Binding& binding, float phase, float weight);
    void EndLayer();
    /// Writes the mixed pose, and starts the next one.
    void Write();

private:
    struct Channel {
        Ref<SceneObject> object;
        Clip::Property property;
        bool isKeyed = false;
        bool wasKeyed = false;
        Vec4 below{0};  ///< What the finished layers come to.
        Vec4 value{0};
        Vec4 neutral{0};  ///< The value that stands for rest.
        Vec3 restVector = kZero;
        Quat restRotation = kIdentity;
        int field = -1;
        /// A held pose keys the same angles frame after frame: the rest rotation turned by them.
        Vec3 turnedBy{std::numeric_limits<float>::quiet_NaN()};
        Quat turned = kIdentity;
    };

    struct NamedField {
        std::string name;
        KeyedField field;
    };

    int ChannelOf(SceneObject& object, const Clip::Track& track);
    void TakeRest(Channel& channel) const;
    void Write(Channel& channel) const;
    static Quat TurnOf(Channel& channel, Vec3 degrees);

    std::vector<Channel> _channels;
    std::vector<NamedField> _fields;
    bool _layerMixed = false;  ///< Since the last layer ended.
};

}  // namespace engine
