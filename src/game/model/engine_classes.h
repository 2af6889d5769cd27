#pragma once

#include "engine/core/ref.h"
#include "game/ids/namespace.h"

// What components refer to. Only the names, so that a system compiles just the modules that it uses.
namespace engine {

class AimConstraint;
class Animator;
class Camera;
class Canvas;
class CharacterController;
class Collider;
class Image;
class NavMeshAgent;
class NavMeshObstacle;
class Outline;
class ParticleSystem;
class Renderer;
class Rig;
class Rigidbody;
class RotationConstraint;
class SceneObject;
class SpriteRenderer;
class Text;
class TimelinePlayer;
class TrailRenderer;
class TwoBoneConstraint;

enum class AudioRolloffMode;
enum class ForceMode;

}  // namespace engine
