#pragma once

#include <cstdint>

namespace engine {

/// Names the life of one Object and can be asked at any time whether it still lasts. The default has never lived.
class Lifetime {
public:
    bool IsAlive() const { return _generations[_slot] == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    static Lifetime Begin();
    void End();

    static const std::uint32_t* _generations;  ///< By slot. Slot 0 is never handed out.

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Something with an identity: scene objects, components, services, systems and definitions.
/// It can be held by a Ref, and it can own subscriptions, tasks, tweens and callbacks, which end with it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Lifetime GetLifetime() const { return _lifetime; }

protected:
    /// Ends all that the object owns and lets go of every Ref to it, as if it had been made anew.
    void RenewLifetime();

private:
    Lifetime _lifetime = Lifetime::Begin();
};

/// An owner for work that must end sooner than the object that started it, such as "while the screen shows".
class Scope final : public Object {
public:
    /// Ends everything that the scope owns. It can be used again at once.
    void End() { RenewLifetime(); }
};

}  // namespace engine
