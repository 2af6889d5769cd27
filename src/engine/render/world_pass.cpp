/*
 * Draws one camera's view in two steps that share the members describing that view. Prepare
 * settles the light, the matrices and the queue and brings the shadow map up to date; DrawPrepared
 * only reads them, so it can run again for the same view. Models go through DrawInstances, which
 * cuts a run of instances into batches, and DrawBatch, which packs their rows into one uniform
 * buffer; flat quads go through DrawQuads. The casters of the last frame are kept, so that shadows
 * of things that stand still need not be drawn again.
 */
#include "engine/render/world_pass.h"

#include <bit>
#include <cstring>

#include "engine/core/list.h"
#include "engine/render/camera.h"
#include "engine/render/shaders.h"
#include "engine/render/stage.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using namespace shaders;

// At four floats a row this is 16,384 bytes, the lowest limit on a uniform block that OpenGL lets
// a device have.
constexpr int kRowsPerDraw = 1024;  // As in kPose; the most that every device takes.

/// Of each number of the camera's matrix and of its place, as a part of its size (at least 1), under which a steady
/// view stands still: a point some 50 units away then moves by less than a hundredth of a pixel on a screen of 1,000.
constexpr float kSteadiness = 1e-5f;

// Each number has its own allowance, taken from `a`: at 500 it may differ by 0.005, at 0.2 by
// 0.00001, as sizes below 1 count as 1. A NaN fails the comparison, so such a view counts as
// moved.
bool NearlySame(const Mat4& a, const Mat4& b) {
    for (int column = 0; column < 4; ++column) {
        const Vec4 allowed = kSteadiness * glm::max(glm::abs(a[column]), Vec4(1));
        if (!glm::all(glm::lessThanEqual(glm::abs(a[column] - b[column]), allowed))) return false;
    }
    return true;
}

constexpr gl::State kSolid{.testsDepth = true, .writesDepth = true, .culls = GL_BACK};

template <class... Parts>
std::string Joined(Parts... parts) {
    // Each part becomes a string before the fold adds them, since two character pointers cannot be
    // added. The parts keep their order, so shared declarations go before the code that uses them.
    return (std::string(parts) + ...);
}

}  // namespace

// The batch rows get their full size once. DrawBatch writes over them from the start each time, so
// a batch must not take more rows than that.
WorldPass::WorldPass(DrawStats& stats)
    : _stats(stats),
      _caster(Joined(kPose, kCasterVertex), kCasterFragment),
      _shadowed(Joined(kPose, kLight, kSolidVertex), kShadowedFragment),
      _unshadowed(Joined(kPose, kLight, kSolidVertex), kUnshadowedFragment),
      _outline(Joined(kPose, kOutlineVertex), kUnshadowedFragment),
      _translucent(Joined(kPose, kLight, kTranslucentVertex), Joined(kFill, kTranslucentFragment)),
      _mark(kMarkVertex, Joined(kFill, kMarkFragment)),
      _batchRows(kRowsPerDraw) {}

void WorldPass::Draw(const Camera& camera, RenderTarget& target) {
    Prepare(camera);
    DrawPrepared(target);
}

void WorldPass::Prepare(const Camera& camera, bool steady) {
    const Ref<Lighting> lighting = Stage::Get().LightingFor(camera.SeenLayers());
    _daylight = lighting ? lighting->daylight : Daylight();
    // The camera's own colour wins; without one, a camera with a target gets the plain clear
    // colour and any other the daylight's.
    _background = camera.Background().value_or(camera.Target() ? kClear : _daylight.background);
    _viewProjection = camera.ViewProjection();
    _eye = camera.GetObject().Position();
    // The comparison is with the view last stored, not with the last frame's. A slow drift
    // therefore adds up until it passes the allowance; then the view jumps to the true one, which
    // is stored in turn. An eye 50 units from the origin may stray 0.0005.
    if (steady && NearlySame(_viewProjection, _steadyViewProjection) &&
        Length(_eye - _steadyEye) <= kSteadiness * std::max(1.0f, Length(_eye))) {
        _viewProjection = _steadyViewProjection;
        _eye = _steadyEye;
    } else if (steady) {
        _steadyViewProjection = _viewProjection;
        _steadyEye = _eye;
    }
    _models.DropOrphans();

    _sun = SunView::Covering(camera, _daylight);
    const Frustum shadowVolume = FrustumPlanes(_sun.viewProjection);
    _queue.Fill(camera, Stage::Get().quality.shadows && _daylight.shadowDistance > 0 ? &shadowVolume : nullptr);
    // Stays empty in a frame without casters, because DrawCasters, which sets the changed area, is
    // then not called. HasShadows looks at the queue, so it can be asked only after Fill.
    _mapChange = {0, 0, 0, 0};
    if (HasShadows()) DrawCasters(_sun);
}

// Solids and outlines come first because they write the depth that sprites, translucents and
// effects are tested against. What is on top comes last and skips the test, so it covers the rest.
void WorldPass::DrawPrepared(RenderTarget& target) {
    target.BeginView(_background);
    DrawSolids(HasShadows() ? &_sun : nullptr);
    DrawOutlines();
    DrawQuads(_queue.sprites, /*onTop=*/false);
    DrawTranslucents(/*onTop=*/false);
    DrawQuads(_queue.effects, /*onTop=*/false);
    DrawTranslucents(/*onTop=*/true);
    DrawQuads(_queue.quadsOnTop, /*onTop=*/true);
}

void WorldPass::AddSetting(std::vector<float>& setting) const {
    const auto add = [&](const auto& value) {
        // Reads the value as a plain run of floats, 16 for a matrix, so only types made of nothing
        // but floats may be passed.
        const auto* first = reinterpret_cast<const float*>(&value);
        setting.insert(setting.end(), first, first + sizeof(value) / sizeof(float));
    };
    add(_viewProjection);
    add(_eye);
    add(_background);
    add(_daylight.sunAngles);
    add(_daylight.sun);
    add(_daylight.sky);
    add(_daylight.ground);
    add(_sun.viewProjection);
    setting.push_back(_sun.texel);
    setting.push_back(HasShadows() ? 1 : 0);
}

void WorldPass::DrawCasters(const SunView& sun) {
    FindStillCasters(sun);
    const Instances all = _queue.casters;
    const bool anyStill = std::ranges::find(_still, true) != _still.end();
    // Draws the casters whose flag matches, one unbroken run at a time, as DrawInstances needs
    // neighbours. Flags of yes, yes, no, yes give two runs for the still ones: the first two
    // casters, then the last.
    const auto drawWhere = [&](bool still) {
        kSolid.Apply();
        _caster.Use();
        _caster.Set("viewProjection", sun.viewProjection);
        for (std::size_t i = 0; i < all.size();) {
            std::size_t end = i + 1;
            while (end < all.size() && _still[end] == _still[i]) ++end;
            if (_still[i] == still) DrawInstances(_caster, all.subspan(i, end - i));
            i = end;
        }
    };
    if (!anyStill) {
        _mapChange = {0, 0, ShadowMap::kSide, ShadowMap::kSide};
        // Forgets the still map, since flags alone cannot tell that it is out of date: two casters
        // that stand, both move and stand again elsewhere would give the same flags as before. An
        // empty list differs from any with a still caster, so the next such frame draws both maps
        // anew.
        _inStillMap.clear();
        _shadowMap.Begin();
        drawWhere(false);
        return;
    }
    // Where the casters that move were and are; elsewhere the map already holds what the still map does.
    glm::ivec4 moved{ShadowMap::kSide, ShadowMap::kSide, 0, 0};
    // The area starts inside out, so the first moving caster replaces it whole. If none moves it
    // stays so, and joining it with the last frame's area below yields that area unchanged.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (_still[i]) continue;
        const glm::ivec4 area = ShadowMap::AreaOf(all[i].bounds, sun);
        moved = {glm::min(glm::ivec2(moved), glm::ivec2(area)),
                 glm::max(glm::ivec2(moved.z, moved.w), glm::ivec2(area.z, area.w))};
    }
    // The still map must be complete before the frame's map starts from it; the moving casters are
    // then drawn over the copy.
    if (_still != _inStillMap) {
        _shadowMap.BeginStill();
        drawWhere(true);
        _inStillMap = _still;
        _shadowMap.BeginFromStill();
        _mapChange = {0, 0, ShadowMap::kSide, ShadowMap::kSide};
    } else {
        // Covers where the moving casters were as well as where they are, or their old shadows
        // would stay in the map. A caster that went from columns 100 to 200 to columns 150 to 260
        // has 100 to 260 restored.
        const glm::ivec4 both(glm::min(glm::ivec2(moved), glm::ivec2(_movedArea)),
                              glm::max(glm::ivec2(moved.z, moved.w), glm::ivec2(_movedArea.z, _movedArea.w)));
        _shadowMap.BeginFromStill(both);
        _mapChange = both;
    }
    // Keeps this frame's area alone, not the joined one, which would otherwise only ever grow.
    _movedArea = moved;
    drawWhere(false);
}

// Flattens the sun and the casters into rows and compares them with the last frame's. The first
// four rows are the sun's matrix; each caster then adds two rows that identify its geometry,
// followed by its own rows.
void WorldPass::FindStillCasters(const SunView& sun) {
    _casters.assign(&sun.viewProjection[0], &sun.viewProjection[0] + 4);
    _casterStarts.clear();
    for (const DrawQueue::Instance& caster : _queue.casters) {
        _casterStarts.push_back(Count(_casters));
        // The bits of the address are kept as two floats, which compiles only where a pointer has
        // 8 bytes.
        const auto address = std::bit_cast<std::array<float, 2>>(caster.model);
        const int indices = Count(caster.model->Sections()[caster.slot].indices);
        _casters.emplace_back(address[0], address[1], std::bit_cast<float>(caster.model->Revision()),
                              std::bit_cast<float>(caster.slot));
        _casters.emplace_back(std::bit_cast<float>(indices), 0, 0, 0);
        const auto rows = _queue.rows.begin() + caster.firstRow;
        // The material rows are left out, so a change in them alone does not make a caster count
        // as moved.
        _casters.insert(_casters.end(), rows + DrawQueue::kMaterialRows, rows + caster.RowCount());
    }
    // One more entry marks the end, so that the last caster also finds its end at i + 1.
    _casterStarts.push_back(Count(_casters));
    // Compared bit by bit, so that any change at all counts as a move.
    const auto same = [&](int first, int end) {
        // The length is tested first, so nothing is read past the end of the last frame's list. In
        // the first frame that list is empty, and no caster is still.
        return end <= Count(_lastCasters) &&
               std::memcmp(&_casters[first], &_lastCasters[first], (end - first) * sizeof(Vec4)) == 0;
    };
    const int count = Count(_queue.casters);
    const bool sameSun = same(0, 4);
    _still.assign(count, false);
    for (int i = 0; i < count && sameSun; ++i) _still[i] = same(_casterStarts[i], _casterStarts[i + 1]);
    // Casters that came, went or changed their number of joints shift all that follow them.
    if (_casters.size() != _lastCasters.size()) _still.assign(count, false);
    // This frame's rows become the ones to compare with, and the old storage is filled again next
    // time. From here on the starts refer to _lastCasters.
    std::swap(_casters, _lastCasters);
}

// Without a sun the program that reads no shadow map is used.
void WorldPass::DrawSolids(const SunView* sun) {
    const gl::Program& program = sun ? _shadowed : _unshadowed;
    kSolid.Apply();
    UseLit(program);
    if (sun) {
        program.Set("toShadowMap", ShadowMap::ToTexture(*sun));
        program.Set("shadowTexel", sun->texel);
        _shadowMap.Texture().Bind();
    }
    DrawInstances(program, _queue.solids);
}

/// The inside of a swollen copy shows only round the model.
void WorldPass::DrawOutlines() {
    // Only the far side of the copy is drawn; where the model itself is nearer, the depth test
    // hides it.
    gl::State{.testsDepth = true, .writesDepth = true, .culls = GL_FRONT}.Apply();
    UseLit(_outline);
    DrawInstances(_outline, _queue.outlines);
}

void WorldPass::DrawTranslucents(bool onTop) {
    const Instances all = _queue.translucents;
    // Relies on the queue holding those on top after all others, as everything from the first of
    // them onwards is taken as on top. Depth is not written, so translucents do not hide one
    // another and the queue's order decides how they blend.
    const auto firstOnTop = std::ranges::find(all, true, &DrawQueue::Instance::onTop);
    gl::State{.testsDepth = !onTop, .blends = true, .culls = GL_BACK}.Apply();
    UseLit(_translucent);
    DrawInstances(_translucent, onTop ? Instances(firstOnTop, all.end()) : Instances(all.begin(), firstOnTop));
}

void WorldPass::DrawQuads(std::span<const DrawQueue::Quad> quads, bool onTop) {
    if (quads.empty()) return;
    _quadVertices.clear();
    _quadIndices.clear();
    for (const DrawQueue::Quad& quad : quads) {
        // The base is read before the quad's corners are added: the second quad starts at 4 and
        // gives 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) _quadIndices.push_back(Count(_quadVertices) + corner);
        _quadVertices.insert(_quadVertices.end(), quad.corners.begin(), quad.corners.end());
    }
    gl::State{.testsDepth = !onTop, .blends = true}.Apply();
    _mark.Use();
    _mark.Set("viewProjection", _viewProjection);
    _quads.Upload(_quadVertices, _quadIndices);
    _quads.Draw(_stats);
}

void WorldPass::UseLit(const gl::Program& program) const {
    program.Use();
    program.Set("viewProjection", _viewProjection);
    program.Set("eye", _eye);
    program.Set("toSun", _daylight.sunAngles * kBack);
    program.Set("sunColor", Rgb(_daylight.sun));
    program.Set("skyColor", Rgb(_daylight.sky));
    program.Set("groundColor", Rgb(_daylight.ground));
}

// Joins neighbours that can share a draw, up to what the uniform buffer holds. At 12 rows each, 85
// fit, so 200 alike take draws of 85, 85 and 30. Like instances that are not next to each other
// are not joined.
void WorldPass::DrawInstances(const gl::Program& program, Instances instances) {
    while (!instances.empty()) {
        const int most = std::min(Count(instances), kRowsPerDraw / instances.front().RowCount());
        int count = 1;
        while (count < most && instances[count].SharesDrawWith(instances.front())) ++count;
        DrawBatch(program, instances.first(count));
        instances = instances.subspan(count);
    }
}

void WorldPass::DrawBatch(const gl::Program& program, Instances batch) {
    const DrawQueue::Instance& first = batch.front();
    auto row = _batchRows.begin();
    for (const DrawQueue::Instance& instance : batch) {
        row = std::copy_n(_queue.rows.begin() + instance.firstRow, first.RowCount(), row);
    }
    // The whole buffer is uploaded whatever the batch's size; rows left from earlier batches lie
    // behind those of this one.
    _instanceRows.Upload(_batchRows);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _instanceRows.Id());

    const Bounds& section = first.model->Sections()[first.slot].bounds;
    program.Set("rowsPerInstance", first.RowCount());
    program.Set("sectionCenter", section.center);
    program.Set("sectionExtents", section.extents);
    GeometryOf(*first.model, first.slot).Draw(_stats, Count(batch));
}

// Uploads all sections of a model at once, when it is first drawn or its revision has changed.
// They keep the model's order, so a slot means the same in both lists.
const gl::Geometry& WorldPass::GeometryOf(const Model& model, int slot) {
    std::optional<UploadedModel>& uploaded = _models.Of(model);
    if (!uploaded || uploaded->revision != model.Revision()) {
        uploaded = UploadedModel{model.Revision()};
        for (const Model::Section& section : model.Sections()) {
            uploaded->sections.push_back(gl::Geometry{3, 3, 3, 4, 1});
            uploaded->sections.back().Upload(section.vertices, section.indices, GL_STATIC_DRAW);
        }
    }
    return uploaded->sections[slot];
}

}  // namespace engine
