#pragma once

#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/render/mark.h"
#include "engine/render/renderer.h"

namespace engine {

/// A number that is drawn anew for each particle. Content writes [least, most], or one number.
using Spread = Vec2;

/// How particles are born, and what becomes of them. Times are scaled seconds; lengths grow with the object's scale.
struct ParticleRecipe {
    int burst = 0;       ///< Born at the start of each round.
    float rate = 0;      ///< Born per second throughout a round.
    float duration = 1;  ///< Of a round.
    bool loop = false;
    float delay = 0;  ///< Before the first round.

    Vec3 area;             ///< The radii of the ellipsoid in which they are born.
    Vec3 direction = kUp;  ///< In the object's frame.
    float cone = 180;      ///< Degrees by which they may stray from the direction.
    bool level = false;    ///< They leave in the object's ground plane, as a ring does.
    Spread speed{1, 1};
    Spread lifetime{1, 1};
    Spread size{1, 1};
    Spread spin{0, 0};  ///< Degrees per second.

    float gravity = 0;           ///< Downwards; smoke has a negative one.
    float drag = 0;              ///< Per second.
    bool followsObject = false;  ///< Otherwise they stay behind when it moves.

    Color startColor;
    std::optional<Color> endColor;
    Curve sizeOverLife = Curve::Constant(1);  ///< A factor, over the fraction of their life that has passed.
    Curve alphaOverLife = Curve({{0.6f, 1}, {1, 0}});

    MarkShape shape;
    float stretch = 0;   ///< Draws each as a streak over this many seconds of its way.
    bool lying = false;  ///< Flat on the ground instead of facing the viewer.

    KR_FIELDS(burst, rate, duration, loop, delay, area, direction, cone, level, speed, lifetime, size, spin, gravity,
              drag, followsObject, startColor, endColor, sizeOverLife, alphaOverLife, Inline(shape), stretch, lying);
};

/// Sparks, smoke and flashes. It plays afresh whenever it is activated.
/// Particles are worked out only when they are drawn, so they cost nothing in a run without a window.
class ParticleSystem final : public Renderer {
public:
    // Each of these three takes the systems of its active descendants along.

    /// Starts from the first round; living particles stay.
    void Play();
    /// No more are born.
    void Stop();
    /// Removes the living ones.
    void Clear();

    /// Particles are being born, or the last may still live.
    bool IsPlaying() const;

    void SetStartColor(Color color) { _recipe.startColor = color; }

    /// Adds those born since the last call and removes the dead. Drawing does it, and the next two count from then.
    void CatchUp();
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;

private:
    struct Particle {
        float birth;
        float lifetime;
        Vec3 origin;  ///< Counted from the object's position when they follow it.
        Vec3 velocity;
        float size;
        float angle;
        float spin;
    };

    void OnEnable() override;
    void OnLoaded(const Json& source);
    void ForTree(void (ParticleSystem::*action)());
    void PlayOwn();
    void StopOwn();
    void ClearOwn();

    /// When the last one is born.
    float EmissionEnd() const;
    float LongestLife() const { return std::max(_recipe.lifetime.x, _recipe.lifetime.y); }
    float Scale() const;
    void EmitRound(float roundStart, float from, float to);
    void Emit(float birth);
    Vec3 LaunchDirection();
    float Draw(Spread spread) { return _random.Range(spread.x, spread.y); }
    Vec3 PositionAt(const Particle& particle, float age) const;
    Mark Place(const Particle& particle, float age, Quat viewRotation) const;

    ParticleRecipe _recipe;
    bool _playOnEnable = true;
    KR_DERIVED_FIELDS(Renderer, Inline(_recipe), _playOnEnable);

    std::vector<Particle> _particles;
    Random _random;
    std::optional<float> _start;  ///< Of the first round.
    float _stop = kInfinity;
    float _caughtUp = 0;  ///< All births up to and including this time have been dealt with.
    Vec3 _caughtUpPosition;
};

}  // namespace engine
