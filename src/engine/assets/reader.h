#pragma once

#include <forward_list>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/json.h"
#include "engine/core/function_ref.h"

namespace engine {

class Object;

/// Everything that is wrong with one piece of content or one saved record, each fault with its place.
class ContentError : public Error {
public:
    explicit ContentError(std::vector<std::string> faults);
    const std::vector<std::string>& Faults() const { return _faults; }

private:
    std::vector<std::string> _faults;
};

/// Fills values from JSON. It goes on after a fault, so that `Finish` can report them all.
/// The JSON and the values must stay where they are until then.
class Reader {
public:
    enum class Form {
        Content,    ///< Identifiers by path; an unknown or a missing required field is a fault.
        Overwrite,  ///< Content laid over a loaded value: nothing is required.
        Saved,      ///< Identifiers by GUID; unknown fields are ignored and null leaves the default.
    };

    /// Offers the objects that a path names to `accept`, until it takes one. Throws when the path names nothing.
    using Resolver = std::function<void(const Json& path, FunctionRef<bool(Object&)> accept)>;

    explicit Reader(Form form = Form::Content) : _form(form) {}
    virtual ~Reader() = default;

    bool IsSaved() const { return _form == Form::Saved; }

    template <class T>
    void Read(T& value, const Json& json) {
        Read(TypeOf<T>(), &value, json);
    }
    void Read(const Type& type, void* value, const Json& json);

    /// For a `ReadJson` that takes a shorthand and otherwise the listed fields.
    /// `writtenAs` names it in faults, where content knows it by another name than its class.
    template <class T>
    void ReadFields(T& record, const Json& json, std::string_view writtenAs = {}) {
        ReadFields(RecordTypeOf<T>(), &record, json, {}, writtenAs);
    }
    void ReadFields(const RecordType& type, void* record, const Json& json, std::string_view ignoredKey = {},
                    std::string_view writtenAs = {});

    /// Runs a step and keeps what it throws as a fault, at `json` unless it names a place itself.
    void Attempt(const Json& json, FunctionRef<void()> step);

    /// Holds JSON that was made while reading for as long as the reader needs it.
    const Json& Keep(Json json) { return _kept.emplace_front(std::move(json)); }

    void SetResolver(Resolver resolver) { _resolver = std::move(resolver); }
    /// Has `accept` offered the objects at `path` once all of them exist.
    void Resolve(const Json& path, const std::type_info& wanted, std::function<bool(Object&)> accept);
    /// Runs a record's own check once all is read and resolved without a fault.
    void Check(const Json& source, std::function<void()> check);

    /// Resolves references and runs the checks. Throws a ContentError when anything was wrong.
    void Finish();

private:
    struct Deferred {
        const Json* json;
        std::string_view field;
        std::function<void()> step;
    };

    void Run(const std::vector<Deferred>& steps);
    void AddFault(std::string fault);

    Form _form;
    std::string_view _field;  ///< The innermost field being read.
    Resolver _resolver;
    std::forward_list<Json> _kept;
    std::vector<Deferred> _references;
    std::vector<Deferred> _checks;
    std::vector<std::string> _faults;
};

}  // namespace engine
