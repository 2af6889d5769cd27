/*
 * Ties a model's joints to scene objects and hands its sections to the draw queue. Objects are
 * looked up by joint name and cached; Pose turns them into matrices and world bounds, which Submit
 * queues with an entry for each slot. The model's joints, the cached objects and the matrices
 * share one index.
 */
#include "engine/render/model_renderer.h"

#include "engine/core/list.h"
#include "engine/render/draw_queue.h"
#include "engine/render/outline.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// While `top` itself is inactive its joints still count, so that it has bounds.
bool IsHidden(Ref<SceneObject> joint, const SceneObject& top) {
    return !joint || (top.IsActiveInHierarchy() && !joint->IsActiveInHierarchy());
}

/// Below the object, or else below its parent: so a hat that can be switched off follows the head of its wearer.
Ref<SceneObject> FindJoint(const SceneObject& object, std::string_view name) {
    const Ref<SceneObject> own = object.FindDescendant(name);
    return own || !object.Parent() ? own : object.Parent()->FindDescendant(name);
}

}  // namespace

void ModelRenderer::SetModel(Asset<Model> model) {
    _model = std::move(model);
    // The cache is matched to the joints by index alone, so objects found for the old model would
    // otherwise drive the new one's joints.
    _jointObjects.clear();
}

void ModelRenderer::OnLoaded(const Json& source) {
    for (const Model::Joint& joint : _model->Joints()) {
        if (!joint.name.empty() && !FindJoint(GetObject(), joint.name)) {
            source.Fail("the model's joint '{}' is not an object within '{}'", joint.name, GetObject().Name());
        }
    }
}

int ModelRenderer::SlotCount() const { return _model ? Count(_model->Sections()) : 1; }

const std::vector<Ref<SceneObject>>& ModelRenderer::JointObjects() const {
    // Resumes at the cache's length, so joints added to the model since are found too: with 3
    // cached of 5, only 3 and 4 are looked up.
    while (_model && _jointObjects.size() < _model->Joints().size()) {
        const std::string& name = _model->Joints()[_jointObjects.size()].name;
        const Ref<SceneObject> object = name.empty() ? nullptr : FindJoint(GetObject(), name);
        _jointObjects.push_back(object ? object : Ref(GetObject()));
    }
    return _jointObjects;
}

Bounds ModelRenderer::Pose(std::span<Mat4> matrices) const {
    const std::vector<Ref<SceneObject>>& objects = JointObjects();
    const Vec3 origin = GetObject().Position();
    std::optional<Bounds> bounds;
    const bool keeps = !matrices.empty();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (IsHidden(objects[i], GetObject())) {
            // A scale of zero shrinks the joint's triangles to a point, so they vanish while the
            // other joints keep their indices.
            if (keeps) matrices[i] = Compose(origin, kIdentity, kZero);
            continue;
        }
        const Mat4 matrix = objects[i]->WorldMatrix();
        if (keeps) matrices[i] = matrix;
        const Bounds reach = _model->Joints()[i].bounds.Transformed(matrix);
        // Starting from the first visible joint keeps hidden ones, and any arbitrary starting
        // point, out of the bounds.
        if (!bounds) bounds = reach;
        bounds->Encapsulate(reach);
    }
    return bounds.value_or(Bounds{origin, kZero});
}

Bounds ModelRenderer::WorldBounds() const { return Pose({}); }

void ModelRenderer::Submit(DrawQueue& queue) {
    if (!_model) return;
    const std::span<Mat4> pose = queue.ScratchPose(JointObjects().size());
    const Bounds bounds = Pose(pose);
    // An outline that has stopped counts as none, though the reference to it stays for when it
    // runs again.
    const Outline* outline = _outline && _outline->IsRunning() ? _outline.Get() : nullptr;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        queue.AddModel({*_model, slot, MaterialOf(slot), pose, bounds, _castsShadow, outline});
    }
}

}  // namespace engine
