/*
 * Reads the identifier tables out of the JSON databases. ReadTables goes through the list of
 * descriptions, and for each one CollectEntries walks down the nested lists of its database, where
 * ReadEntry checks a record and derives its field name. Duplicates are looked for last, across all
 * tables together. Each problem found is thrown, so a caller gets the complete tables or none.
 */
#include "generate_ids/table.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <span>
#include <sstream>

#include "engine/assets/json.h"

namespace generate_ids {
namespace {

using engine::Fail;
using engine::Json;

Json ReadJson(const std::filesystem::path& file) {
    // ReadFile gives an empty text for a missing file, so without this check the failure would
    // look like one of parsing.
    if (!std::filesystem::exists(file)) Fail("{} is missing", file.string());
    return Json::Parse(ReadFile(file), file.string());
}

// The zero GUID serves as the pattern too: a dash where it has a dash, a lower-case hex digit
// elsewhere. A text of another length is not equal either.
bool IsGuid(std::string_view text) {
    constexpr std::string_view kZero = "00000000-0000-0000-0000-000000000000";
    const auto fits = [](char c, char zero) {
        return zero == '-' ? c == '-' : (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    };
    return text != kZero && std::ranges::equal(text, kZero, fits);
}

/// "Level Modify/Drop Disable" gives Level_Modify__Drop_Disable, and "1 Day" gives _1_Day.
std::string FieldName(std::string_view path) {
    std::string field;
    for (const unsigned char c : path) {
        // A C++ name cannot begin with a digit.
        if (field.empty() && std::isdigit(c)) field += '_';
        // With the underscore added below, a slash gives two. Other signs give one, so "A B" and
        // "A-B" both become A_B; RefuseDuplicates catches that within a table.
        if (c == '/') field += '_';
        field += std::isalnum(c) ? static_cast<char>(c) : '_';
    }
    return field;
}

/// A group of bonus gear has no name of its own, but refers to a gear group.
const std::string& NameOf(const Json& record) {
    // The group's name wins when a record has both.
    const Json* group = record.Find("group");
    return (group ? *group : record.At("name")).AsString();
}

Entry ReadEntry(const Json& record, const std::string& path) {
    const Json* id = record.Find("id");
    if (!id) record.Fail("'{}' has no id", path);
    if (!IsGuid(id->AsString())) id->Fail("The id of '{}' must be a lower-case GUID that is not all zeros", path);
    return {id->AsString(), path, FieldName(path), record.Place()};
}

/// `lists` names the nested lists that lead from `parent` to the records.
void CollectEntries(const Json& parent, std::span<const Json> lists, const std::string& prefix, Table& table) {
    const Json* records = parent.Find(lists.front().AsString());
    // A record may lack the nested list; it then adds no entries.
    if (!records) return;
    for (const Json& record : records->Items()) {
        const std::string path = prefix + NameOf(record);
        if (lists.size() == 1) {
            table.entries.push_back(ReadEntry(record, path));
        } else {
            // Only records of the innermost list become entries; those above lend their names to
            // the path. "Drop Disable" under "Level Modify" gets "Level Modify/Drop Disable".
            CollectEntries(record, lists.subspan(1), path + '/', table);
        }
    }
}

Table ReadTable(const Json& description, const std::filesystem::path& databaseFolder) {
    const auto text = [&](std::string_view key) { return description.At(key).AsString(); };
    Table table{text("header"), text("table"), text("kind"), text("kindHeader")};
    // The parsed database is a temporary that lives until this call returns, long enough for the
    // walk through its records.
    CollectEntries(ReadJson(databaseFolder / text("database")), description.At("lists").Items(), "", table);
    return table;
}

void RefuseDuplicates(const std::vector<Table>& tables) {
    // Ids and names share the map, kept apart by the first word of the key. An id must be unique
    // across all tables, a field only within its own, since its key holds the table's name.
    std::map<std::string, const Entry*> owners;
    const auto claim = [&](const std::string& what, const Entry& entry) {
        // emplace leaves an existing owner in place and returns it, so getting another entry back
        // means that the key was taken.
        const Entry* first = owners.emplace(what, &entry).first->second;
        if (first == &entry) return;
        Fail("{}: '{}' has the {}, as has '{}' at {}", entry.place, entry.path, what, first->path, first->place);
    };
    for (const Table& table : tables) {
        for (const Entry& entry : table.entries) {
            claim("id " + entry.id, entry);
            claim("name " + table.name + "::" + entry.field, entry);
        }
    }
}

}  // namespace

std::vector<Table> ReadTables(const std::filesystem::path& tableList, const std::filesystem::path& databaseFolder) {
    const Json descriptions = ReadJson(tableList);
    std::vector<Table> tables;
    for (const Json& description : descriptions.Items()) tables.push_back(ReadTable(description, databaseFolder));
    RefuseDuplicates(tables);
    return tables;
}

// Throws nothing for a file that cannot be opened, but returns an empty text; WriteIfChanged
// relies on this.
std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

}  // namespace generate_ids
