/*
 * Makes a uniquely named folder under the system's temporary one, fills it on request and deletes
 * it at the end.
 */
#include "engine/device/temporary_folder.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/error.h"

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quarnel-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the pattern is the real path.
    if (!mkdtemp(pattern.data())) Fail("Cannot create {}", pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& relativePath, std::string_view text) const {
    const std::filesystem::path file = _path / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace engine
