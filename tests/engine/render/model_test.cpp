/*
 * Checks models parsed from JSON, first alone and then on scene objects. Shapes are judged by the
 * volume their triangles enclose, groups by the bounds and sections they produce, one section for
 * each material slot in use. The later tests go through ModelRenderer: joints found among an
 * object's children, faults thrown while the object is built, and material values that belong to
 * one copy.
 */
#include "engine/render/model.h"

#include "engine/assets/type_of.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace {

using namespace engine;
using testing::HasSubstr;

class ModelTest : public test::EngineTest {
protected:
    static std::unique_ptr<Model> Parse(std::string_view json) {
        return FromJson<std::unique_ptr<Model>>(Json::Parse(json));
    }

    /// Right only for a closed surface whose triangles all face outwards.
    static float VolumeOf(const Model& model) {
        // Only the first section is measured, so a model under test has to keep to one material
        // slot.
        const auto& section = model.Sections().at(0);
        const auto& indices = section.indices;
        // The offset moves the origin to an odd place. The volume of a closed surface does not
        // depend on it, but that of one with a hole or a flipped triangle does, so such a fault
        // cannot cancel out by symmetry.
        const auto corner = [&](std::size_t i) { return section.vertices[indices[i]].position + Vec3(3, 2, 1); };
        float volume = 0;
        // Each triangle spans a tetrahedron with the origin, and the triple product is six times
        // its signed volume.
        for (std::size_t i = 0; i < indices.size(); i += 3)
            volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2)));
        return volume / 6;
    }
};

TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutwards) {
    // Expected volumes at size 2. Bevel 1 leaves an octahedron of radius 1, 4/3. The dome is half
    // a ball stretched to height 2, 2/3 * pi * 2. The L-shaped outline covers 3/4 of its square,
    // and 8 * 3/4 is 6.
    const std::pair<std::string_view, float> volumes[] = {
        {R"("shape": "Box")", 8},
        {R"("bevel": 1)", 4.0f / 3},
        {R"("taper": 0)", 8.0f / 3},
        {R"("mirror": "X", "position": [5, 0, 0])", 16},
        {R"("shape": "Sphere")", kPi * 4 / 3},
        {R"("shape": "Sphere", "faceted": true)", kPi * 4 / 3},
        {R"("shape": "Dome")", kPi * 4 / 3},
        {R"("shape": "Capsule")", kPi * 4 / 3},
        {R"("shape": "Cylinder")", kPi * 2},
        {R"("shape": "Cone")", kPi * 2 / 3},
        {R"("shape": "Tube", "hole": 0.5)", kPi * 1.5f},
        {R"("shape": "Wedge")", 4},
        {R"("shape": "Lathe", "points": [[0, 0], [0.5, 0], [0, 1]])", kPi * 2 / 3},
        {R"("shape": "Extrusion", "points": [[0, 0], [0, 1], [0.5, 1], [0.5, 0.5], [1, 0.5], [1, 0]])", 6},
    };
    for (const auto& [fields, volume] : volumes) {
        // Flat sides cut a little off round shapes: a 64-sided prism inside the cylinder holds
        // about 6.273 instead of 6.283, well within 0.03.
        EXPECT_NEAR(VolumeOf(*Parse(fmt::format(R"({{"size": 2, "sides": 64, {}}})", fields))), volume, 0.03f)
            << fields;
    }
}

TEST_F(ModelTest, GroupsRepeatAndHandOnColourAndSlot) {
    // The first part inherits slot 1 and repeats at x 1, 3 and 5. The second overrides it with
    // slot 0, and its four quarter turns go round the group's origin, not round the box itself.
    const auto model = Parse(R"({"color": "#FF0000", "material": 1, "position": [0, 10, 0], "parts": [
        {"position": [1, 0, 0], "repeat": {"count": 3, "step": [2, 0, 0]}},
        {"position": [0, 0, 4], "repeat": {"count": 4, "turn": [0, 90, 0]}, "material": 0}]})");

    ASSERT_EQ(model->Sections().size(), 2u);
    // Boxes of size 1 at distance 4 on both axes reach from -4.5 to 4.5, hence 9.
    EXPECT_THAT(model->Sections()[0].bounds.Size(), IsNear(Vec3(9, 1, 9)));
    EXPECT_THAT(model->Sections()[1].bounds.Max(), IsNear(Vec3(5.5f, 10.5f, 0.5f)));
    EXPECT_EQ(model->Sections()[1].vertices[0].color, WithAlpha(kRed, 0));

    Model merged;
    merged.Add(*model);
    merged.Add(*model, Compose({100, 0, 0}, kIdentity, kOne));
    // Two copies of 3 + 4 boxes, 12 triangles each, make 168. Sections of the same slot are
    // joined, so section 1 ends at 100 + 5.5.
    EXPECT_EQ(merged.TriangleCount(), 2 * 7 * 12);
    EXPECT_FLOAT_EQ(merged.Sections()[1].bounds.Max().x, 105.5f);
}

TEST_F(ModelTest, PartsFollowTheJointsOfTheirOwnCopy) {
    // The box sits at 2 + 1 = 3 on ArmR, and its mirror image goes to ArmL at -3. With half a unit
    // on either side the width is 7.
    const SceneObject& original = Build(R"({
        "components": {"ModelRenderer": {"model": {"joint": "ArmR", "mirror": "X", "position": [1, 0, 0]}}},
        "children": {"ArmL": {"position": [-2, 0, 0]}, "ArmR": {"position": [2, 0, 0]}}})");
    EXPECT_THAT(original.Require<Renderer>().WorldBounds().Size(), IsNear(Vec3(7, 1, 1)));

    const SceneObject& copy = Instantiate(original);
    // Only the copy's arms change. An inactive joint takes its box out of the bounds, which leaves
    // the left one at -2 - 1 = -3, raised by 5.
    copy.Find("ArmL")->SetLocalPosition({-2, 5, 0});
    copy.Find("ArmR")->SetActive(false);
    EXPECT_THAT(copy.Require<Renderer>().WorldBounds().center, IsNear(Vec3(-3, 5, 0)));
}

TEST_F(ModelTest, FaultsAreReportedAtLoad) {
    const std::pair<std::string_view, std::string> faults[] = {
        {R"({"joint": "Tail"})", "joint 'Tail'"},
        {R"({"parts": [{"sides": 2}]})", "sides"},
        {R"({"shape": "Extrusion"})", "three points"},
        {R"({"material": -1})", "slots"},
    };
    for (const auto& [model, message] : faults) {
        // Doubled braces come out of the format as single ones; the lone pair takes the model.
        const std::string object = fmt::format(R"({{"components": {{"ModelRenderer": {{"model": {}}}}}}})", model);
        EXPECT_THAT(test::ThrownBy([&] { Build(object); }), HasSubstr(message));
    }
}

TEST_F(ModelTest, AMaterialWriteChangesOneSlotOfOneRenderer) {
    Provide("half", R"({"fillAmount": 0.5})");
    // The parts use slots 0 and 2 and one material is listed, yet slots 1 and 2 both read 0.5 from
    // it. Writing to slot 1 must therefore split it from slot 2 and from the original.
    const SceneObject& original = Build(R"({"components": {"ModelRenderer": {
        "model": {"parts": [{}, {"material": 2}]}, "materials": ["half"]}}})");
    Renderer& copy = Instantiate(original).Require<Renderer>();

    copy.SetFloat("_FillAmount", 0.25f, 1);
    EXPECT_EQ(copy.GetFloat("_FillAmount", 1), 0.25f);
    EXPECT_EQ(copy.GetFloat("_FillAmount", 2), 0.5f);
    EXPECT_EQ(original.Require<Renderer>().GetFloat("_FillAmount", 1), 0.5f);
    EXPECT_THROW(copy.SetFloat("_Fill", 1), Error);
    EXPECT_THROW(copy.GetMaterial(-1), Error);
}

}  // namespace
