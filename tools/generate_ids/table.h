#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace generate_ids {

struct Entry {
    std::string id;
    std::string path;
    std::string field;
    std::string place;  ///< File and line of its record.
};

/// The identifiers of one kind that one database defines.
struct Table {
    std::string header;
    std::string name;
    std::string kind;
    std::string kindHeader;
    std::vector<Entry> entries;
};

/// Throws, with file and line, for a record without a proper id and for an id or a field name that occurs twice.
std::vector<Table> ReadTables(const std::filesystem::path& tableList, const std::filesystem::path& databaseFolder);

std::string ReadFile(const std::filesystem::path& file);

}  // namespace generate_ids
