/*
 * Turns JSON into tasks by recursion. ReadTask tells the short forms apart and hands a name, a
 * first value and the other fields to Make, which creates the registered type and reads its
 * fields; fields that hold tasks come back through ReadAction and ReadCondition. Files are read in
 * place, as if their content stood where the key is.
 */
#include "engine/graph/graph_reader.h"

#include "engine/assets/content_files.h"
#include "engine/assets/type_registry.h"
#include "engine/core/list.h"
#include "engine/graph/action_task.h"
#include "engine/graph/condition_task.h"

namespace engine {
namespace {

Json EmptyAt(const Json& place) {
    Json fields = Json::Object();
    fields.SetPlace(place);
    return fields;
}

bool NamesFile(const Json& json) { return json.IsString() && json.AsString().find('/') != std::string::npos; }

/// A graph may leave out the end of the class's name: "Wait" is "WaitActionTask".
template <class Kind>
const RegisteredType* FindType(std::string_view name) {
    // The kind's name is tried first, so an action and a condition can share a short name. A full
    // name finds nothing here and is looked up as it stands.
    const RegisteredType* type = TypeRegistry::Get().Find(fmt::format("{}{}", name, TypeName<Kind>()));
    return type ? type : TypeRegistry::Get().Find(std::string(name));
}

}  // namespace

GraphReader& GraphReader::Of(Reader& reader) {
    auto* graphReader = dynamic_cast<GraphReader*>(&reader);
    if (!graphReader) Fail("only a graph can hold this");
    return *graphReader;
}

bool GraphReader::NamesVariable(const Json& json) { return json.IsString() && json.AsString().starts_with('@'); }

std::unique_ptr<ActionTask> GraphReader::ReadAction(const Json& json) {
    std::unique_ptr<ActionTask> action = ReadTask<ActionTask>(json, "Sequence");
    // Added after its fields were read, which puts held actions before their holder.
    _actions.push_back(action.get());
    return action;
}

std::unique_ptr<ConditionTask> GraphReader::ReadCondition(const Json& json) {
    // Asked before the forms of ReadTask, so "@name" is a variable even when the name has a slash.
    if (NamesVariable(json)) return Make<ConditionTask>("IsTrue", json, EmptyAt(json));
    return ReadTask<ConditionTask>(json, "All");
}

template <class Kind>
std::unique_ptr<Kind> GraphReader::ReadTask(const Json& json, std::string_view listTask) {
    if (NamesFile(json)) return ReadFile<Kind>(json, listTask);
    if (json.IsArray()) return Make<Kind>(listTask, json, EmptyAt(json));
    if (json.IsString()) return Make<Kind>(json.AsString(), {}, EmptyAt(json));
    if (json.Members().empty()) json.Fail("this names no task");
    // The first member names the task: {"Foo": 2, "bar": 3} makes a Foo whose first field gets 2
    // and whose field "bar" gets 3. The order of members therefore matters.
    const auto& [name, firstValue] = json.Members().front();
    Json otherFields = json;
    otherFields.Take(name);
    return Make<Kind>(name, firstValue, std::move(otherFields));
}

template <class Kind>
std::unique_ptr<Kind> GraphReader::ReadFile(const Json& key, std::string_view listTask) {
    if (!ContentFiles::Get().Exists(key.AsString())) key.Fail("there is no file '{}'", key.AsString());
    // The list holds just the files being read at this moment. One that leads back to itself is
    // refused, while one used twice side by side is not.
    if (Contains(_openFiles, key.AsString())) key.Fail("'{}' holds itself", key.AsString());
    const Json& file = Keep(ContentFiles::Get().Read(key.AsString()));
    std::unique_ptr<Kind> task;
    _openFiles.push_back(key.AsString());
    Attempt(file, [&] { task = ReadTask<Kind>(file, listTask); });
    _openFiles.pop_back();
    return task;
}

template <class Kind>
std::unique_ptr<Kind> GraphReader::Make(std::string_view name, const Json& firstValue, Json otherFields) {
    const RegisteredType* type = FindType<Kind>(name);
    std::unique_ptr<Object> object = type ? type->create() : nullptr;
    // The cast also refuses a registered type of another kind, before ownership passes to the
    // typed pointer.
    if (!dynamic_cast<Kind*>(object.get())) otherFields.Fail("there is no {} '{}'", TypeName<Kind>(), name);
    std::unique_ptr<Kind> task(static_cast<Kind*>(object.release()));
    task->_owner = &_owner;
    task->_place = otherFields.Place();

    // The record reads from the start of the complete object, which may differ from the address of
    // its Kind part.
    void* whole = dynamic_cast<void*>(task.get());
    const std::vector<Field>& fields = type->record().Fields(whole);
    if (!firstValue.IsNull() && fields.empty()) firstValue.Fail("{} takes no value", type->name);
    if (!firstValue.IsNull()) otherFields.Set(fields.front().name, firstValue);
    const Json& source = Keep(std::move(otherFields));
    Attempt(source, [&] { type->record().Read(whole, source, *this); });
    return task;
}

}  // namespace engine
