#pragma once

#include <concepts>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/identifier.h"
#include "engine/core/module.h"
#include "engine/core/ordered_map.h"

namespace engine {

/// The identifiers that content can name, by kind and path. It is filled before any content is loaded.
class IdentifierCatalog : public Module<IdentifierCatalog> {
public:
    /// Adding the same identifier again is harmless; another GUID under the same path throws.
    template <std::derived_from<Identifier> Kind>
    void Add(const Kind& identifier) {
        Add(typeid(Kind), identifier);
    }
    void Add(const std::type_info& kind, const Identifier& identifier);

    /// Absent when there is none.
    Identifier Find(const std::type_info& kind, const std::string& path) const;
    /// For a path that names none: one of the kind that differs only in its capitals or by a slip of its last name,
    /// or another kind that it names, as "did you mean 'Enemies/Range_05'?". Empty when there is none.
    std::string Nearest(const std::type_info& kind, const std::string& path) const;

    /// For a kind whose paths repeat those of others by design, such as texts that are named after the records that
    /// they describe: in faults it is called `noun`, and a path that it lacks is never taken for another kind's.
    void NameApart(const std::type_info& kind, std::string noun);
    bool IsNamedApart(const std::type_info& kind) const { return _nouns.Contains(kind); }
    /// The noun of a kind named apart, else the name of its type.
    std::string NounOf(const std::type_info& kind) const;
    /// Whether the content still has an identifier that was read from a save.
    bool Contains(const Identifier& identifier) const { return _all.Contains(identifier); }

    /// Where content named an identifier: its file and line.
    struct Use {
        const std::type_info* kind;
        Identifier identifier;
        std::string place;
    };
    /// While kept, every identifier that content names is noted, so that a check can ask for what it names.
    /// Ending it forgets them.
    void KeepUses(bool keep);
    bool KeepsUses() const { return _keepsUses; }
    void NoteUse(const std::type_info& kind, const Identifier& identifier, std::string place);
    const std::vector<Use>& Uses() const { return _uses; }

private:
    OrderedMap<std::type_index, OrderedMap<std::string, Identifier>> _byPath;
    OrderedMap<std::type_index, const std::type_info*> _kinds;
    OrderedMap<std::type_index, std::string> _nouns;
    OrderedMap<Identifier, std::string_view> _all;  ///< To the GUID, to tell two that hash alike.
    bool _keepsUses = false;
    std::vector<Use> _uses;
};

}  // namespace engine
