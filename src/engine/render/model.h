#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/bounds.h"
#include "engine/render/model_part.h"

namespace engine {

struct Surface;

/// Coloured triangles, put together from parts by content (whose file is one ModelPart) or by code.
class Model final : public Object {
public:
    static constexpr int kMostJoints = 32;

    struct Vertex {
        Vec3 position;  ///< Counted from its joint.
        Vec3 normal;
        Vec3 swell;   ///< Where an outline moves it: the same for all vertices at one corner.
        Color color;  ///< Alpha is the glow.
        float joint = 0;
    };

    /// The triangles of one material slot.
    struct Section {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        Bounds bounds;
    };

    struct Joint {
        std::string name;  ///< Empty for the renderer's own object.
        Bounds bounds;     ///< Of the vertices that follow it.
    };

    void Add(const ModelPart& part, const Mat4& placement = Mat4(1));
    /// Merges a copy of another model into this one, with its colours multiplied by `tint`.
    void Add(const Model& other, const Mat4& placement = Mat4(1), Color tint = kWhite);

    /// By slot. Some may be empty.
    const std::vector<Section>& Sections() const { return _sections; }
    const std::vector<Joint>& Joints() const { return _joints; }
    int TriangleCount() const;
    /// Grows with every addition.
    int Revision() const { return _revision; }

    void ReadJson(const Json& json, Reader& reader);

private:
    /// What a group hands on to its parts.
    struct Context {
        Mat4 placement;
        Color color = kWhite;
        float glow = 0;
        int slot = 0;
        std::string joint;
        bool sidesExchanged = false;
    };

    void AddCopies(const ModelPart& part, Context context);
    void AddOne(const ModelPart& part, Context context);
    void AddSurface(const Surface& surface, const Context& context);
    void AddSection(int slot, const Section& source, const std::vector<std::string>& joints, const Mat4& placement,
                    Color tint);
    int JointIndex(const std::string& name, Vec3 firstPoint);

    std::vector<Section> _sections;
    std::vector<Joint> _joints;
    int _revision = 0;
    KR_FIELDS();
};

}  // namespace engine
