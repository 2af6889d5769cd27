// Writes the game's identifier tables from the databases, so that an identifier is written down once.

#include <fmt/format.h>

#include <fstream>

#include "engine/assets/json.h"
#include "generate_ids/code_uses.h"
#include "generate_ids/table.h"

namespace generate_ids {
namespace {

constexpr const char* kNotice = "// Generated from content/databases.\n";

std::string Include(std::string_view header) { return fmt::format("#include \"{}\"\n", header); }

// The header of one table: a struct with a constant for each entry.
std::string HeaderText(const Table& table) {
    // The parentheses make a std::string first, since two plain literals cannot be added.
    std::string text = kNotice + ("#pragma once\n\n" + Include("game/ids/namespace.h")) + Include(table.kindHeader);
    text += fmt::format("\nnamespace game {{\n\nstruct {} {{\n", table.name);
    for (const Entry& entry : table.entries) {
        // Dump gives the path its quotes and escapes; the id needs no escapes, as it was checked
        // to be a GUID.
        text += fmt::format("    static constexpr {} {}{{Identifier::Literal{{\"{}\", {}}}}};\n", table.kind,
                            entry.field, entry.id, engine::Json(entry.path).Dump());
    }
    return text + "};\n\n}  // namespace game\n";
}

// The source that adds every entry of every table to the catalog, whether or not code names it.
std::string RegistrationText(const std::vector<Table>& tables) {
    std::string text = kNotice + Include("game/ids/register_identifiers.h");
    for (const Table& table : tables) text += Include("game/ids/" + table.header);
    text += "\nvoid game::RegisterIdentifiers(IdentifierCatalog& catalog) {\n";
    for (const Table& table : tables) {
        for (const Entry& entry : table.entries)
            text += fmt::format("    catalog.Add({}::{});\n", table.name, entry.field);
    }
    return text + "}\n";
}

// The source that lists only the entries named in code, each with its name as text, its type and
// its value.
std::string CodeUsesText(const std::vector<Table>& tables, const std::vector<CodeUse>& uses) {
    std::string text = kNotice + Include("game/ids/code_identifiers.h");
    for (const Table& table : tables) text += Include("game/ids/" + table.header);
    text += "\nstd::vector<game::CodeIdentifier> game::CodeIdentifiers() {\n    return {\n";
    for (const auto& [table, entry] : uses) {
        const std::string field = table->name + "::" + entry->field;
        text += fmt::format("        {{\"{}\", &typeid({}), {}}},\n", field, table->kind, field);
    }
    return text + "    };\n}\n";
}

/// A file that keeps its time stamp makes nothing compile again.
void WriteIfChanged(const std::filesystem::path& file, const std::string& text) {
    // A missing file reads as empty, which never equals a generated text, as that begins with the
    // notice. So a new file is written.
    if (ReadFile(file) == text) return;
    // The flush brings a failed write to light here; the stream's destructor would swallow it.
    if (!(std::ofstream(file) << text << std::flush)) engine::Fail("{} cannot be written", file.string());
}

void WriteTables(const std::vector<Table>& tables, const std::filesystem::path& folder,
                 const std::filesystem::path& sources) {
    std::filesystem::create_directories(folder);
    for (const Table& table : tables) WriteIfChanged(folder / table.header, HeaderText(table));
    WriteIfChanged(folder / "register_identifiers.cpp", RegistrationText(tables));
    // `sources` must not contain the output folder: register_identifiers.cpp names every entry, so
    // each would then count as used.
    WriteIfChanged(folder / "code_identifiers.cpp", CodeUsesText(tables, FindCodeUses(tables, sources)));
}

}  // namespace
}  // namespace generate_ids

// The body is a try block, so whatever fails below ends in one line on stderr and an exit code of
// 1, which a build can stop at.
int main(int argc, char** argv) try {
    if (argc != 5) engine::Fail("Usage: generate_ids TABLE_LIST DATABASE_FOLDER OUTPUT_FOLDER SOURCE_FOLDER");
    // The tables are read and checked in full before the first file is written, so a bad database
    // leaves the earlier output as it was.
    generate_ids::WriteTables(generate_ids::ReadTables(argv[1], argv[2]), argv[3], argv[4]);
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
