/*
 * Fills values from JSON by matching its members to a type's fields, and collects faults instead
 * of stopping at the first. Read wraps a value in Attempt, which turns an exception into entries
 * of _faults, so the fields after it are still read. References and record checks are queued as
 * Deferred steps meanwhile. Finish runs the references, then the checks if there is no fault so
 * far, and throws what was collected as one ContentError. The steps share _field, which says what
 * field a fault is about.
 */
#include "engine/assets/reader.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/record_type.h"
#include "engine/core/list.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

/// " (did you mean 'height'?)" for a slip of a letter or two; else nothing.
std::string Suggestion(std::string_view written, const std::vector<Field>& fields) {
    std::vector<std::string_view> names;
    names.reserve(fields.size());
    for (const Field& field : fields) names.push_back(field.name);
    const std::string_view nearest = NearestSpelling(written, names);
    return nearest.empty() ? "" : fmt::format(" (did you mean '{}'?)", nearest);
}

// Counts a missing key, null, [] and "" as left empty. 0, false and {} are values, so a required
// field may hold them.
bool IsLeftEmpty(const Json* json) {
    if (!json || json->IsNull()) return true;
    return (json->IsArray() && json->Items().empty()) || (json->IsString() && json->AsString().empty());
}

}  // namespace

// The base is built before the member, so the message is joined while `faults` is still full. Only
// then is the list moved.
ContentError::ContentError(std::vector<std::string> faults)
    : Error(fmt::format("{}", fmt::join(faults, "\n"))), _faults(std::move(faults)) {}

void Reader::Read(const Type& type, void* value, const Json& json) {
    Attempt(json, [&] { type.Read(value, json, *this); });
}

void Reader::ReadFields(const RecordType& type, void* record, const Json& json, std::string_view ignoredKey,
                        std::string_view writtenAs) {
    const std::string name = writtenAs.empty() ? type.Name() : std::string(writtenAs);
    const std::vector<Field>& fields = type.Fields(record);
    // Faults about the record itself must not carry the name of a field inside it. If something
    // below throws, the restore at the end is skipped and the enclosing Attempt puts the name
    // back.
    const std::string_view outerField = std::exchange(_field, {});
    for (const auto& [key, value] : json.Members()) {
        const Field* field = FindFirst(fields, [&name = key](const Field& f) { return f.name == name; });
        // In a save, a null for a known field is passed over, which leaves the value that the
        // record already had. In content, the null goes on to the field's type.
        if (field && !(IsSaved() && value.IsNull())) {
            // This view points into the layout that the type caches, so a Deferred can keep it
            // after this call.
            _field = field->name;
            Read(field->type(), field->In(record), value);
        } else if (!IsSaved() && key != ignoredKey) {
            AddFault(fmt::format("{}: {} has no field '{}'{}", value.Place(), name, key, Suggestion(key, fields)));
        }
    }
    for (const Field& field : fields) {
        if (_form != Form::Content || !field.IsRequired() || !IsLeftEmpty(json.Find(field.name))) continue;
        AddFault(fmt::format("{}: {} needs '{}'", json.Place(), name, field.name));
    }
    _field = outerField;
}

void Reader::Attempt(const Json& json, FunctionRef<void()> step) {
    // The step may read nested fields and change _field, so the name is copied first. The copy
    // names the faults and is put back whether or not the step threw.
    const std::string_view field = _field;
    // A value given to a file's parameter is named as its author wrote it.
    const std::string_view named = json.Parameter().empty() ? field : json.Parameter();
    const auto naming = [&](std::string fault) {
        return named.empty() ? fault : fmt::format("{} ('{}')", fault, named);
    };
    try {
        step();
    } catch (const ContentError& error) {
        // These faults carry their places already, so they are added one by one and unchanged.
        for (const std::string& fault : error.Faults()) AddFault(fault);
    } catch (const JsonError& error) {
        // A JsonError brings its own place, so just the field name is added. Other exceptions know
        // no place and get that of `json`.
        AddFault(naming(error.what()));
    } catch (const std::exception& error) {
        AddFault(naming(fmt::format("{}: {}", json.Place(), error.what())));
    }
    _field = field;
}

void Reader::Resolve(const Json& path, const std::type_info& wanted, std::function<bool(Object&)> accept) {
    if (!_resolver) path.Fail("only a scene or a template can refer to an object");
    // The path is captured by reference and must stay alive until Finish, while `accept` and the
    // resolver are held by value. A later SetResolver therefore does not affect a step that is
    // already queued.
    auto resolve = [&path, &wanted, accept = std::move(accept), resolver = _resolver] {
        bool found = false;
        resolver(path, [&](Object& candidate) { return found = accept(candidate); });
        if (!found) path.Fail("'{}' has no {}", path.AsString(), TypeName(wanted));
    };
    // The field is stored with the step because _field will have moved on by the time it runs.
    _references.push_back({&path, _field, std::move(resolve)});
}

void Reader::Check(const Json& source, std::function<void()> check) {
    _checks.push_back({&source, {}, std::move(check)});
}

void Reader::Finish() {
    // The queue is taken out of the member first, so a step that calls Resolve adds to a fresh
    // list and not to the one being walked.
    Run(std::exchange(_references, {}));
    if (_faults.empty()) Run(std::exchange(_checks, {}));
    if (!_faults.empty()) throw ContentError(std::exchange(_faults, {}));
}

void Reader::Run(const std::vector<Deferred>& steps) {
    for (const Deferred& deferred : steps) {
        _field = deferred.field;
        Attempt(*deferred.json, deferred.step);
    }
}

void Reader::AddFault(std::string fault) {
    // A fault with the same text is kept once, at its first position.
    if (!Contains(_faults, fault)) _faults.push_back(std::move(fault));
}

}  // namespace engine
