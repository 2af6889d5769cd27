/*
 * Animates a value through a getter and a setter that the caller supplies. Tween::Property hands
 * both to a ValueMotion, which Tweens owns and steps, and returns a handle through which From and
 * FromAfterDelay can still reach that motion. The start is kept once it is known, so one given
 * beforehand takes the place of the getter's.
 */
#include <optional>

#include "engine/tween/motion.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// Both ends are returned exactly, free of rounding. Progress beyond them is not clamped: from 10
// to 20, a progress of 1.1 gives 21.
template <class T>
T Blend(T from, T to, float progress) {
    if (progress == 0) return from;
    if (progress == 1) return to;
    if constexpr (std::is_same_v<T, Quat>) {
        return SlerpUnclamped(from, to, progress);
    } else {
        return LerpUnclamped(from, to, progress);
    }
}

template <class T>
class ValueMotion final : public detail::Motion {
public:
    ValueMotion(const Object& target, std::function<T()> get, std::function<void(T)> set, T to, float duration)
        : Motion(target, duration), _get(std::move(get)), _set(std::move(set)), _to(to) {}

    void SetStart(T start) { _from = start; }
    // Needs a start from SetStart or ReadStart, because an empty optional must not be
    // dereferenced.
    void Write(float progress) override { _set(Blend(*_from, _to, progress)); }

private:
    void ReadStart() override {
        if (!_from) _from = _get();
    }

    std::function<T()> _get;
    std::function<void(T)> _set;
    std::optional<T> _from;
    T _to;
};

}  // namespace

template <class T>
ValueTween<T> Tween::Property(const Object& target, std::type_identity_t<std::function<T()>> get,
                              std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
    return ValueTween<T>(Tweens::Start<ValueMotion<T>>(target, std::move(get), std::move(set), to, duration));
}

Tween Tween::Float(const Object& target, float from, float to, float duration, std::function<void(float)> set) {
    const auto get = [from] { return from; };
    return Property(target, get, std::move(set), to, duration);
}

template <class T>
Tween ValueTween<T>::From(T start) const {
    FromAfterDelay(start);
    // Shows the start at once, even if a delay is still to pass. FromAfterDelay has just set the
    // start that Write needs.
    if (auto* motion = dynamic_cast<ValueMotion<T>*>(Find())) motion->Write(0);
    return *this;
}

template <class T>
Tween ValueTween<T>::FromAfterDelay(T start) const {
    if (auto* motion = dynamic_cast<ValueMotion<T>*>(Find())) motion->SetStart(start);
    return *this;
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated here.
#define KR_TWEENABLE(T)           \
    template class ValueTween<T>; \
    template ValueTween<T> Tween::Property<T>(const Object&, std::function<T()>, std::function<void(T)>, T, float)

KR_TWEENABLE(float);
KR_TWEENABLE(Vec2);
KR_TWEENABLE(Vec3);
KR_TWEENABLE(Quat);
KR_TWEENABLE(engine::Color);

}  // namespace engine
