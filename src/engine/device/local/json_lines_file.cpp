/*
 * Keeps a journal of JSON lines within a size limit. Append turns a line into text, Write moves a
 * full file aside to make room, and AppendWhole adds the text entirely or not at all. Read goes
 * through the old file and then the current one, skipping what does not parse as an object.
 */
#include "engine/device/local/json_lines_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <tuple>
#include <utility>

#include "engine/core/log.h"
#include "engine/device/clock.h"

namespace engine {
namespace {

void ReadLines(const std::filesystem::path& path, std::vector<Json>& lines) {
    std::ifstream file(path);
    for (std::string text; std::getline(file, text);) {
        try {
            if (Json line = Json::Parse(text); line.IsObject()) lines.push_back(std::move(line));
        } catch (const JsonError&) {
            continue;  // A run that is killed may leave half a line.
        }
    }
}

/// A full disk may take the first part of a write and refuse the rest. That part is taken back, or the next line
/// would be joined to it and lost as well.
bool AppendWhole(const std::filesystem::path& path, std::string_view text) {
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0) return false;
    struct stat before {};
    // Without the earlier size a partial write could not be taken back, so nothing is written when
    // this fails.
    const bool isMeasured = fstat(file, &before) == 0;
    bool isWritten = isMeasured;
    while (isWritten && !text.empty()) {
        const ssize_t count = write(file, text.data(), text.size());
        if (count > 0) text.remove_prefix(static_cast<std::size_t>(count));
        // An interrupted call is tried again; any other error, or a count of zero, ends the loop
        // as a failure.
        isWritten = count > 0 || (count < 0 && errno == EINTR);
    }
    if (isMeasured && !isWritten) std::ignore = ftruncate(file, before.st_size);
    close(file);
    return isWritten;
}

}  // namespace

JsonLinesFile::JsonLinesFile(const std::filesystem::path& folder, std::string_view name)
    : _path(folder.empty() ? folder : folder / name) {}

Json JsonLinesFile::Line(std::string_view kind) {
    Json line = Json::Object();
    line.Set("time", Clock::Get().Now().ToString());
    line.Set("kind", kind);
    return line;
}

void JsonLinesFile::Append(const Json& line) {
    if (_path.empty() || Write(line.Dump() + '\n')) return;
    // The flag is set by the first failure, so later ones in this object stay silent.
    if (!std::exchange(_hasWarned, true)) Log::Warning("A line cannot be added to {}", _path.string());
}

bool JsonLinesFile::Write(const std::string& text) const {
    // Checked before the files are touched, or a line that can never fit would push out the old
    // file for nothing.
    if (text.size() > kMostBytes) return false;
    std::error_code error;
    // The limit is 262144 bytes: with 262100 in the file, a text of 50 moves it aside and one of
    // 44 still fits. A file that does not exist yet sets the error and skips this. The rename
    // replaces the previous old file.
    if (const std::uintmax_t size = file_size(_path, error); !error && size + text.size() > kMostBytes) {
        rename(_path, OldPath(), error);
        if (error) return false;
    }
    return AppendWhole(_path, text);
}

std::vector<Json> JsonLinesFile::Read() const {
    std::vector<Json> lines;
    if (_path.empty()) return lines;
    ReadLines(OldPath(), lines);
    ReadLines(_path, lines);
    return lines;
}

std::filesystem::path JsonLinesFile::OldPath() const { return _path.string() + ".old"; }

}  // namespace engine
