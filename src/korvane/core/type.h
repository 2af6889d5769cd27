#pragma once

#include <string>
#include <type_traits>

#include "engine/assets/fields.h"
#include "engine/core/identifier.h"
#include "korvane/core/namespace.h"

namespace korvane {

struct KRConstants {
    static constexpr const char* EmptyGUIDString = Identifier::kZeroGuid;
    static constexpr const char* NONE = Identifier::kNoneName;
};

/// The record of a database that defines an identifier.
class KRTypeContainer {
public:
    KRTypeContainer() = default;
    explicit KRTypeContainer(std::string name, std::string id = "") : _name(std::move(name)), _id(std::move(id)) {}

    const std::string& Name() const { return _name; }
    /// Saves hold it, so it never changes.
    const std::string& Id() const { return _id; }

    /// Gives a record that has no id yet a new one.
    void OnBeforeSave();

private:
    std::string _name;
    std::string _id;
    KR_FIELDS(Required(_name), Required(_id));
};

/// The identifier of a configurable thing. `==` compares the GUIDs alone, whatever the kinds.
class KRType : public Identifier {
public:
    using Identifier::Identifier;

    bool IsNameNone() const;
    /// Makes it none and keeps its name.
    void Reset() { static_cast<Identifier&>(*this) = {"", Name()}; }

protected:
    static std::string NewId();
};

/// Declares a kind of identifier: `struct KRTag : KRKind<KRTag> { using KRKind::KRKind; };`
template <class Kind>
class KRKind : public KRType {
public:
    using KRType::KRType;

    static constexpr Kind None() { return Kind(Literal{kZeroGuid, kNoneName}); }
    /// Named "None", yet set: its GUID is new.
    static Kind Fresh() { return Kind(NewId(), kNoneName); }

    static Kind FromContainer(const KRTypeContainer& record) { return Kind(record.Id(), record.Name()); }
    /// Named "Group/Record".
    static Kind FromContainer(const KRTypeContainer& group, const KRTypeContainer& record) {
        return Kind(record.Id(), group.Name() + '/' + record.Name());
    }

    /// Unlike `==`, false for another kind and for an absent identifier.
    template <class Other>
    constexpr bool Equals(const Other& other) const {
        return std::is_same_v<Other, Kind> && !other.IsAbsent() && *this == other;
    }
};

}  // namespace korvane
