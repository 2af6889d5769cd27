#pragma once

#include <filesystem>
#include <vector>

#include "generate_ids/table.h"

namespace generate_ids {

struct CodeUse {
    const Table* table;
    const Entry* entry;
};

/// The entries that the sources under `folder` name as `Table::Field`, in the order of the tables.
std::vector<CodeUse> FindCodeUses(const std::vector<Table>& tables, const std::filesystem::path& folder);

}  // namespace generate_ids
