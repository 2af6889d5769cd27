// Writes the game's identifier tables from the databases, so that an identifier is written down once.

#include <fmt/format.h>

#include <fstream>

#include "engine/assets/json.h"
#include "generate_ids/table.h"

namespace generate_ids {
namespace {

constexpr const char* kNotice = "// Generated from content/databases.\n";

std::string Include(std::string_view header) { return fmt::format("#include \"{}\"\n", header); }

std::string HeaderText(const Table& table) {
    std::string text = kNotice + ("#pragma once\n\n" + Include("game/ids/namespace.h")) + Include(table.kindHeader);
    text += fmt::format("\nnamespace game {{\n\nstruct {} {{\n", table.name);
    for (const Entry& entry : table.entries) {
        text += fmt::format("    static constexpr {} {}{{Identifier::Literal{{\"{}\", {}}}}};\n", table.kind,
                            entry.field, entry.id, engine::Json(entry.path).Dump());
    }
    return text + "};\n\n}  // namespace game\n";
}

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

/// A file that keeps its time stamp makes nothing compile again.
void WriteIfChanged(const std::filesystem::path& file, const std::string& text) {
    if (ReadFile(file) == text) return;
    if (!(std::ofstream(file) << text << std::flush)) engine::Fail("{} cannot be written", file.string());
}

void WriteTables(const std::vector<Table>& tables, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Table& table : tables) WriteIfChanged(folder / table.header, HeaderText(table));
    WriteIfChanged(folder / "register_identifiers.cpp", RegistrationText(tables));
}

}  // namespace
}  // namespace generate_ids

int main(int argc, char** argv) try {
    if (argc != 4) engine::Fail("Usage: generate_ids TABLE_LIST DATABASE_FOLDER OUTPUT_FOLDER");
    generate_ids::WriteTables(generate_ids::ReadTables(argv[1], argv[2]), argv[3]);
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
