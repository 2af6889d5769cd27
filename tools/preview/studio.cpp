/*
 * Sets up a subject to be photographed: PlaceSubject loads it, and EnsureCamera later frames
 * whatever renderers are on the stage. The camera's distance follows from their common bounds, and
 * the floor, the clip planes and the shadow distance are in turn scaled by that distance, so small
 * and large subjects are treated alike.
 */
#include "preview/studio.h"

#include "engine/assets/content_files.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/stage.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "korvane/core/context_root.h"
#include "korvane/core/view.h"

namespace preview {
namespace {

using namespace engine;

constexpr float kFieldOfView = 30;  // degrees
// How much of the picture's half width and half height the subject may fill at zoom 1; the rest is
// margin.
constexpr float kShareOfPicture = 0.92f;
constexpr Color kFloorColor{0.72f, 0.76f, 0.80f};

bool IsModel(const Json& file) { return file.Find("parts") || file.Find("shape"); }

std::optional<Bounds> BoundsOfAll() {
    // Particle systems catch up before anything is measured, so that their bounds are current.
    for (Renderer* renderer : Stage::Get().renderers.All()) {
        if (auto* particles = dynamic_cast<ParticleSystem*>(renderer)) particles->CatchUp();
    }
    // Stays empty without renderers. Beginning with the first one's bounds keeps the world's
    // origin from being counted in.
    std::optional<Bounds> all;
    for (const Renderer* renderer : Stage::Get().renderers.All()) {
        if (!all) all = renderer->WorldBounds();
        all->Encapsulate(renderer->WorldBounds());
    }
    return all;
}

/// Just below the subject, which may have a floor of its own.
void AddFloor(const Bounds& subject, float width) {
    const auto floor = std::make_shared<Model>();
    // The small drop keeps the floor from coinciding with the subject's underside: a floor 100
    // wide lies 0.01 lower.
    const Vec3 position = WithY(subject.center, std::min(0.0f, subject.Min().y) - width * 1e-4f);
    floor->Add({.shape = PartShape::Plane, .size = Vec3(width), .position = position, .color = kFloorColor});
    SceneObject::Create("Floor").AddComponent<ModelRenderer>(floor).SetCastsShadow(false);
}

/// The least distance from the box's centre at which the camera sees all its corners.
float DistanceToSee(const Bounds& box, const Camera& camera) {
    const Vec2 spread = Vec2(camera.Aspect(), 1) * std::tan(kFieldOfView * 0.5f * kDegToRad) * kShareOfPicture;
    float distance = 1;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 seen = Inverse(camera.GetObject().Rotation()) * (box.extents * sign);
        // A corner is in view when its sideways offset is at most spread times its depth, which is
        // distance + seen.z. Solved for distance, with aspect 1 and an unturned camera, spread is
        // about 0.2465, so the corner (1, 1, -1) needs 1 / 0.2465 + 1, about 5.06.
        const Vec2 needed = glm::abs(Vec2(seen)) / spread - seen.z;
        distance = std::max({distance, needed.x, needed.y});
    }
    return distance;
}

}  // namespace

void PlaceSubject(const std::string& key) {
    // A model file has no scene to load, so it gets an object of its own with a renderer.
    if (IsModel(ContentFiles::Get().Read(key))) {
        SceneObject::Create("Model").AddComponent<ModelRenderer>(Asset<Model>::Load(key));
        return;
    }
    SceneObject& root = *Scenes::Get().RootOf(Scenes::Get().LoadNow(key));
    root.SetActive(true);
    if (const auto group = root.GetComponent<CanvasGroup>()) group->SetAlpha(1);
    if (korvane::KRContextRoot::HasContainer()) return;
    // Views would ask for services that are not there.
    for (const auto& view : root.GetComponentsInChildren<korvane::KRView>(Inactive::Include)) view->SetEnabled(false);
}

void EnsureCamera(const Viewpoint& viewpoint) {
    // Measured before the floor is added, which would otherwise count as part of the subject.
    const std::optional<Bounds> subject = BoundsOfAll();
    if (!subject || (Stage::Get().ScreenCamera() && !viewpoint.overview)) return;
    while (const Ref<Camera> own = Stage::Get().ScreenCamera()) own->SetEnabled(false);

    SceneObject& object = SceneObject::Create("Camera");
    Camera& camera = object.AddComponent<Camera>();
    camera.SetFieldOfView(kFieldOfView);
    // The rotation must be set before DistanceToSee, which reads it, and the position after, as it
    // depends on the distance.
    object.SetRotation(FromEuler(viewpoint.pitch, viewpoint.yaw, 0));
    const float distance = DistanceToSee(*subject, camera) / viewpoint.zoom;
    object.SetPosition(subject->center - object.Forward() * distance);
    camera.SetClips(distance * 0.05f, distance * 20);
    AddFloor(*subject, distance * 20);

    if (Stage::Get().LightingFor(LayerMask::Everything())) return;
    Daylight& daylight = object.AddComponent<Lighting>().daylight;
    // The sun turns with the camera about the vertical axis, so the light comes from the same side
    // of the picture at any yaw.
    daylight.sunAngles = FromEuler(0, viewpoint.yaw, 0) * daylight.sunAngles;
    // No point of the bounds is farther from the camera than the distance plus the length of the
    // extents; counting that length twice leaves room behind the subject.
    daylight.shadowDistance = distance + 2 * Length(subject->extents);
}

}  // namespace preview
