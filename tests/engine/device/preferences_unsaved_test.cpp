/*
 * Checks the file that keeps changes which the store did not take: what WriteUnsaved puts down,
 * ReadUnsaved must return, or refuse as a whole. The test writes one file, reads it back, and then
 * feeds every shortened form of the same bytes to the reader.
 */
#include "engine/device/preferences_unsaved.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "support/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string Bytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void Put(const fs::path& file, std::string_view bytes) {
    // Truncating matters, as the tail of a longer file before it would otherwise stay behind the
    // new bytes.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(PreferencesUnsaved, KeepsEveryKindAndRemovalUnderAnyKeyAndRefusesWhatIsCutShort) {
    const test::TemporaryFolder folder;
    const fs::path file = folder.Path() / "prefs.unsaved";
    // Keys and values contain line breaks and text that looks like part of a record, so a reader
    // that goes by lines would go astray.
    const Preferences::Records records{
        {"", -7}, {"a\nb 3 4\n", true}, {"text", "x\0\xff\nend\n"s}, {"zero", 0}, {"off", false}};
    // "gone" is listed as changed but has no record, which makes it a removal.
    WriteUnsaved(file, records, {"", "a\nb 3 4\n", "text", "zero", "off", "gone"});
    EXPECT_FALSE(fs::exists(file.string() + ".new"));

    Preferences::Records read;
    std::set<std::string> removed;
    for (UnsavedChange& change : ReadUnsaved(file)) {
        if (change.value) {
            read.emplace(change.key, *change.value);
        } else {
            removed.insert(change.key);
        }
    }
    EXPECT_EQ(read, records);
    EXPECT_EQ(removed, std::set<std::string>{"gone"});

    const std::string whole = Bytes(file);
    // A cut between two records must be noticed too, though every record before it is whole.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Put(file, whole.substr(0, length));
        EXPECT_THROW(ReadUnsaved(file), Error) << length;
    }
    Put(file, whole + "x");
    EXPECT_THROW(ReadUnsaved(file), Error);
}

}  // namespace
}  // namespace engine
