/*
 * Works particles out by formula from their age instead of moving them step by step. CatchUp finds
 * the births due since the last catch-up, EmitRound and Emit store each with its state at birth,
 * and Submit derives place, size and colour from that. `_caughtUp` and `_caughtUpPosition` tell
 * how far births have been dealt with and where the object was then. `_start` is empty until the
 * system plays, and EmissionEnd may be called only once it is set.
 */
#include "engine/render/particle_system.h"

#include "engine/assets/json.h"
#include "engine/core/list.h"
#include "engine/core/time.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int kMostParticles = 500;  // per system

// A burst counts only when its round starts strictly after the last catch-up. Starting from just
// before now lets PlayOwn include a burst that has no delay.
float JustBefore(float time) { return std::nextafter(time, -kInfinity); }

}  // namespace

void ParticleSystem::Play() { ForTree(&ParticleSystem::PlayOwn); }
void ParticleSystem::Stop() { ForTree(&ParticleSystem::StopOwn); }
void ParticleSystem::Clear() { ForTree(&ParticleSystem::ClearOwn); }

void ParticleSystem::ForTree(void (ParticleSystem::*action)()) {
    for (const auto& system : GetObject().GetComponentsInChildren<ParticleSystem>()) (*system.*action)();
}

void ParticleSystem::PlayOwn() {
    _start = Time::Elapsed() + _recipe.delay;
    _stop = kInfinity;
    _caughtUp = JustBefore(Time::Elapsed());
    _caughtUpPosition = GetObject().Position();
    _random = Random(static_cast<std::uint64_t>(GetObject().Id()) << 32 | static_cast<std::uint32_t>(Time::Frame()));
}

void ParticleSystem::StopOwn() { _stop = std::min(_stop, Time::Elapsed()); }

void ParticleSystem::ClearOwn() {
    _particles.clear();
    // Births still owed since the last catch-up are dropped as well. Right after Play that
    // includes a burst due at once, so Clear has to come first.
    _caughtUp = Time::Elapsed();
    _caughtUpPosition = GetObject().Position();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    _particles.clear();
    _start.reset();
    if (_playOnEnable) PlayOwn();
}

void ParticleSystem::OnLoaded(const Json& source) {
    constexpr float kShortestRound = 0.01f;
    if (_recipe.duration < kShortestRound) source.Fail("a round lasts {} seconds or more", kShortestRound);
    // At rate 100, a longest life of 4 and a burst of 50 the sum is 450 and passes; a burst of 150
    // makes it 550 and fails.
    if (_recipe.rate < 0 || _recipe.rate * LongestLife() + static_cast<float>(_recipe.burst) > kMostParticles) {
        source.Fail("a system keeps 0 to {} particles alive", kMostParticles);
    }
}

float ParticleSystem::EmissionEnd() const {
    if (_recipe.loop) return _stop;
    return std::min(_stop, *_start + (_recipe.rate > 0 ? _recipe.duration : 0));
}

bool ParticleSystem::IsPlaying() const {
    return IsRunning() && _start && Time::Elapsed() < EmissionEnd() + LongestLife();
}

float ParticleSystem::Scale() const { return std::abs(GetObject().WorldScale().x); }

void ParticleSystem::CatchUp() {
    const float now = Time::Elapsed();
    if (_start) {
        // Anything born longer ago than the longest life is dead by now: after a minute unseen,
        // with lives of 2 seconds, only the last 2 seconds are worked out.
        const float from = std::max(_caughtUp, now - LongestLife()), to = std::min(now, EmissionEnd());
        const auto roundAt = [&](float time) {
            return _recipe.loop ? FloorToInt((time - *_start) / _recipe.duration) : 0;
        };
        // With a start at 10 and looping rounds of 2, going from 13.5 to 14.2 visits rounds 1, 2
        // and 3. Round 3 starts at 16, after `to`, and so adds nothing.
        for (int round = std::max(0, roundAt(from)); from < to && round <= roundAt(to) + _recipe.loop; ++round) {
            EmitRound(*_start + static_cast<float>(round) * _recipe.duration, from, to);
        }
    }
    // Only after emitting, since Emit places births between the old time and position and the
    // present ones.
    _caughtUp = now;
    _caughtUpPosition = GetObject().Position();
    std::erase_if(_particles, [now](const Particle& particle) { return now >= particle.birth + particle.lifetime; });
}

/// Those of the round that are born after `from` and no later than `to`.
void ParticleSystem::EmitRound(float roundStart, float from, float to) {
    if (roundStart > from && roundStart <= to) {
        for (int i = 0; i < _recipe.burst; ++i) Emit(roundStart);
    }
    const auto bornBy = [&](float time) {
        return CeilToInt(Clamp(time - roundStart, 0.0f, _recipe.duration) * _recipe.rate);
    };
    // At rate 10, going from 0.05 to 0.25 into the round gives counts of 1 and 3, so numbers 1 and
    // 2 are born, at 0.1 and 0.2. At rate 0 both counts are 0 and nothing is divided.
    for (int i = bornBy(from); i < bornBy(to); ++i) Emit(roundStart + static_cast<float>(i) / _recipe.rate);
}

void ParticleSystem::Emit(float birth) {
    // OnLoaded counts a single burst, but short looping rounds or a replay can have several alive
    // at once.
    if (Count(_particles) >= kMostParticles) return;
    const SceneObject& object = GetObject();
    Vec3 origin = object.Rotation() * (_random.InsideUnitSphere() * _recipe.area * object.WorldScale());
    // A burst comes from where the object is now: it is often activated first and placed afterwards.
    const float moved = birth == *_start ? 1 : InverseLerp(_caughtUp, Time::Elapsed(), birth);
    if (!_recipe.followsObject) origin += Lerp(_caughtUpPosition, object.Position(), moved);
    const bool spins = _recipe.spin != Spread(0);
    _particles.push_back({birth, Draw(_recipe.lifetime), origin,
                          object.Rotation() * LaunchDirection() * Draw(_recipe.speed) * Scale(),
                          Draw(_recipe.size) * Scale(), spins ? Draw({0, 360}) : 0, Draw(_recipe.spin)});
}

Vec3 ParticleSystem::LaunchDirection() {
    const float around = Draw({0, 2 * kPi});
    if (_recipe.level) return {std::cos(around), 0, std::sin(around)};
    // Drawing the cosine evenly, and not the angle, spreads directions evenly over the cone. For
    // 60 degrees it lies between 0.5 and 1; 0.6 ahead leaves 0.8 aside.
    const float ahead = Draw({std::cos(_recipe.cone * kDegToRad), 1});
    const float aside = std::sqrt(std::max(0.0f, 1 - ahead * ahead));
    return LookRotation(_recipe.direction) * Vec3(aside * std::cos(around), aside * std::sin(around), ahead);
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const {
    // Speed fades exponentially, so the way has a limit: at drag 2, half a second's flight at the
    // first speed. The fall is not slowed.
    const float coasted = _recipe.drag > 0 ? (1 - std::exp(-_recipe.drag * age)) / _recipe.drag : age;
    const Vec3 fallen = kDown * (0.5f * _recipe.gravity * Scale() * age * age);
    return (_recipe.followsObject ? GetObject().Position() : kZero) + particle.origin + particle.velocity * coasted +
           fallen;
}

Mark ParticleSystem::Place(const Particle& particle, float age, Quat viewRotation) const {
    const Vec3 position = PositionAt(particle, age);
    const float radius = 0.5f * particle.size * _recipe.sizeOverLife.Evaluate(age / particle.lifetime);
    const Quat plane = _recipe.lying ? FromEuler(90, 0, 0) : viewRotation;
    if (_recipe.stretch > 0) {
        const Vec3 normal = plane * kForward;
        const Vec3 way = position - PositionAt(particle, std::max(0.0f, age - _recipe.stretch));
        // Nothing is left to stretch along when the particle has not moved yet or moves straight
        // along the normal; it is then drawn unstretched.
        if (const Vec3 along = Normalized(ProjectOnPlane(way, normal)); !IsZero(along)) {
            return {position - way * 0.5f, way * 0.5f + along * radius, Cross(normal, along) * radius, _recipe.shape};
        }
    }
    const Quat rotation = plane * AngleAxis(particle.angle + particle.spin * age, kForward);
    return {position, rotation * kRight * radius, rotation * kUp * radius, _recipe.shape};
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds{GetObject().Position(), kZero};
    for (const Particle& particle : _particles) {
        bounds.Encapsulate(Bounds::FromSize(PositionAt(particle, _caughtUp - particle.birth), Vec3(particle.size)));
    }
    return bounds;
}

void ParticleSystem::Submit(DrawQueue& queue) {
    CatchUp();
    // A copy, so that colouring it for each particle leaves the renderer's own material as it is.
    Material material = MaterialOf(0);
    const Color tint = material.color;
    for (const Particle& particle : _particles) {
        const float age = std::max(0.0f, _caughtUp - particle.birth), progress = age / particle.lifetime;
        const Mark mark = Place(particle, age, queue.ViewRotation());
        if (!queue.Sees(mark.WorldBounds())) continue;
        material.color = tint * Lerp(_recipe.startColor, _recipe.endColor.value_or(_recipe.startColor), progress);
        material.color.a *= Clamp01(_recipe.alphaOverLife.Evaluate(progress));
        queue.AddParticle(mark, material);
    }
}

}  // namespace engine
