/*
 * Turns a class's list of fields into a layout of names and offsets, then reads, writes and copies
 * instances through it. LayoutOf has a FieldCollector run over the first record it sees and caches
 * the result. The layout also holds sections, which carry the hooks of the record and of those it
 * lists inline. Read queues the load hooks on the Reader to run in Finish, whereas Write calls the
 * save hooks at once.
 */
#include "engine/assets/record_type.h"

#include "engine/assets/reader.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

/// "trail" from " Optional(_trail)".
std::string_view JsonName(std::string_view entry) {
    // " Optional(_trail)" is cut to " Optional(_trail", then to "_trail", then to "trail". With no
    // bracket or separator nothing is found, and npos + 1 wraps to 0, so "Item1" stays whole.
    entry = entry.substr(0, entry.find(')'));
    entry.remove_prefix(entry.find_last_of("( .>:") + 1);
    if (entry.starts_with('_')) entry.remove_prefix(1);
    return entry;
}

void* At(const void* record, std::ptrdiff_t offset) { return Field{.offset = offset}.In(record); }

}  // namespace

// A field without a mark asks its type. A mark decides alone, whatever the type says.
bool Field::IsRequired() const {
    return need == ListedField::Need::ByType ? type().IsRequired() : need == ListedField::Need::Required;
}

// The names are split at commas in step with `fields`, so both must have the same order and
// length. "Item1, Item2" gives "Item1" and leaves " Item2". After the last entry there is no
// comma, and the min keeps the cut within the text. An inlined entry uses up its name without
// storing it.
void FieldCollector::Add(std::string_view names, std::initializer_list<ListedField> fields) {
    for (const ListedField& field : fields) {
        const std::string_view entry = names.substr(0, names.find(','));
        names.remove_prefix(std::min(entry.size() + 1, names.size()));
        if (field.inlined) {
            AddSection(field.inlined(), field.address);
        } else {
            _layout.fields.push_back({std::string(JsonName(entry)), OffsetOf(field.address), field.type, field.need});
        }
    }
}

void FieldCollector::AddSection(const RecordType& type, void* address) {
    // Listing comes first, so inlined sections stand before their owner and their hooks run before
    // its own.
    if (type._access.listFields) type._access.listFields(address, *this);
    _layout.sections.push_back({&type._access, OffsetOf(address)});
}

std::string RecordType::Name() const { return TypeName(*_access.name); }

const RecordType::Layout& RecordType::LayoutOf(const void* record) const {
    if (!_layout) {
        FieldCollector collector(record);
        collector.AddSection(*this, const_cast<void*>(record));
        _layout = std::move(collector._layout);
    }
    return *_layout;
}

void RecordType::Read(void* record, const Json& json, Reader& reader, std::string_view ignoredKey) const {
    if (_access.readJson) {
        // A class that reads itself is not told of ignoredKey.
        _access.readJson(record, json, reader);
    } else {
        reader.ReadFields(*this, record, json, ignoredKey);
    }
    // The sections are visited even if the class read itself. Each gets the JSON of the whole
    // record, since the fields of an inlined one stand among its owner's.
    for (const auto& [access, offset] : LayoutOf(record).sections) {
        if (!access->onLoaded) continue;
        reader.Check(json, [check = access->onLoaded, section = At(record, offset), &json] { check(section, json); });
    }
}

Json RecordType::Write(const void* record) const {
    // The hooks run before toJson or any field is looked at, so both forms show what they
    // prepared.
    for (const auto& [access, offset] : LayoutOf(record).sections) {
        if (access->onBeforeSave) access->onBeforeSave(At(record, offset));
    }
    if (_access.toJson) return _access.toJson(record);
    Json json = Json::Object();
    for (const Field& field : Fields(record)) json.Set(field.name, field.type().Write(field.In(record)));
    return json;
}

void RecordType::Copy(const void* from, void* to, const CopyMap& copies) const {
    // Offsets taken from `from` serve `to` as well, so both must be of the class described here.
    for (const Field& field : Fields(from)) field.type().Copy(field.In(from), field.In(to), copies);
}

}  // namespace engine
