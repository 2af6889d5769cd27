/*
 * Binds a parameter to what the graph wrote: "@speed" keeps that text and points at the variable
 * "speed".
 */
#include "engine/graph/parameter.h"

#include "engine/graph/graph_reader.h"

namespace engine {

void ParameterBase::Bind(const Json& json, Reader& reader) {
    _text = json.IsString() ? json.AsString() : json.Dump();
    _variable = GraphReader::NamesVariable(json) ? &GraphReader::Of(reader).Variables()[_text.substr(1)] : nullptr;
}

}  // namespace engine
