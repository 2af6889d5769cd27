/*
 * Components that tie an entity to engine objects: each wraps one reference, or a list of them,
 * and hands it to KR_FIELDS so that content can fill it in.
 */
#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "game/model/engine_classes.h"

namespace game {

struct AnimatorRef {
    Ref<Animator> instance;
    KR_FIELDS(instance);
};

struct CameraRef {
    Ref<Camera> instance;
    KR_FIELDS(instance);
};

struct CanvasRef {
    Ref<Canvas> instance;
    KR_FIELDS(instance);
};

struct CharacterControllerRef {
    Ref<CharacterController> instance;
    KR_FIELDS(instance);
};

struct ColliderRef {
    Ref<Collider> instance;
    KR_FIELDS(instance);
};

struct ImageRef {
    // Spelled with a capital, unlike the `instance` of most wrappers here.
    Ref<Image> Instance;
    KR_FIELDS(Instance);
};

struct NavMeshAgentRef {
    Ref<NavMeshAgent> instance;
    KR_FIELDS(instance);
};

struct NavMeshObstacleRef {
    Ref<NavMeshObstacle> instance;
    KR_FIELDS(instance);
};

struct OutlineRef {
    Ref<Outline> instance;
    KR_FIELDS(instance);
};

struct ParticleSystemsRef {
    // The list may be empty, so loop over it and don't count on a first element.
    std::vector<Ref<ParticleSystem>> FXs;
    KR_FIELDS(FXs);
};

struct RendererRef {
    std::vector<Ref<Renderer>> instances;
    KR_FIELDS(instances);
};

struct TextRef {
    Ref<Text> Value;
    KR_FIELDS(Value);
};

/// On a part that is an entity of its own: the object that it belongs to.
struct ParentLink {
    Ref<SceneObject> Parent;
    KR_FIELDS(Parent);
};

}  // namespace game
