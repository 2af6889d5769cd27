/*
 * Turns the changes under a set of keys into one text with the length of each key and value
 * written before it, puts that text in place of any older file by a rename, and parses such a text
 * back strictly. Writing goes from Describe to WriteWhole; reading loads the whole file and lets a
 * Reader walk through it with one position that only moves forward. Failed system calls surface as
 * a filesystem_error built from errno, malformed content as an Error.
 */
#include "engine/device/preferences_unsaved.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each change is a line "KIND KEY-BYTES VALUE-BYTES", then the key's and the value's bytes and a line's end, so that
// keys and texts may hold any byte. The last line says that nothing was cut off.
constexpr std::string_view kHeading = "Quarnel unsaved preferences 1\n";
constexpr std::string_view kEnd = "end\n";
/// In the order of the alternatives of Preferences::Value; a removal has the last.
constexpr std::string_view kKinds[] = {"integer", "boolean", "text", "removed"};

std::string BytesOf(const Preferences::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return fmt::format("{}", *number);
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "1" : "0";
    return std::get<std::string>(value);
}

// A key that `records` lacks is written as a removal with no value bytes. An integer 70 under
// "volume" becomes "integer 6 2", a line's end, "volume70" and another line's end.
std::string Describe(const Preferences::Records& records, const std::set<std::string>& keys) {
    std::string text(kHeading);
    for (const std::string& key : keys) {
        const auto found = records.find(key);
        const std::string value = found == records.end() ? "" : BytesOf(found->second);
        const std::size_t kind = found == records.end() ? std::size(kKinds) - 1 : found->second.index();
        text += fmt::format("{} {} {}\n{}{}\n", kKinds[kind], key.size(), value.size(), key, value);
    }
    return text += kEnd;
}

// Takes the reason from errno, so nothing that may change errno can come between the failed call
// and this one.
void Check(bool isDone, const fs::path& file, std::string_view what) {
    if (!isDone) throw fs::filesystem_error(std::string(what), file, std::error_code(errno, std::system_category()));
}

/// Its bytes reach the disk before its name does, so that a power cut leaves the old file or the whole new one.
void WriteWhole(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = file.string() + ".new";
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Check(descriptor >= 0, temporary, "cannot make");
    bool isWritten = true;
    // One write may take fewer bytes than it was given: of 10 bytes it may take 6, and the next
    // round offers the 4 from offset 6 on.
    for (std::size_t done = 0; isWritten && done < bytes.size();) {
        const ssize_t written = write(descriptor, bytes.data() + done, bytes.size() - done);
        isWritten = written > 0;
        done += isWritten ? static_cast<std::size_t>(written) : 0;
    }
    isWritten = isWritten && fsync(descriptor) == 0;
    // Closing and removing may both overwrite errno, so the first fault is held here and put back
    // before Check reads it.
    const int fault = errno;
    close(descriptor);
    if (!isWritten) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        errno = fault;
        Check(false, temporary, "cannot write");
    }
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces an older file in a single step.
    fs::rename(temporary, file);
    const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);  // The rename itself; where the folder cannot be read, it reaches the disk soon after.
        close(folder);
    }
}

/// Reads what Describe wrote, from the start of `text` on.
class Reader {
public:
    explicit Reader(std::string text) : _text(std::move(text)) {}

    // Moves on only after a match, so a failed try leaves the same bytes for the next read.
    bool Consume(std::string_view expected) {
        if (_text.compare(_at, expected.size(), expected) != 0) return false;
        _at += expected.size();
        return true;
    }
    // The view points into the reader's own text and must not outlive it.
    std::string_view Word(char end) {
        const std::size_t stop = _text.find(end, _at);
        if (stop == std::string::npos) throw Error("it is cut short");
        const std::string_view word = std::string_view(_text).substr(_at, stop - _at);
        _at = stop + 1;
        return word;
    }
    std::size_t Size(char end) { return Number<std::size_t>(Word(end)); }
    std::string Bytes(std::size_t count) {
        // Compared with what is left, since adding a huge count from the file to the position
        // could wrap around.
        if (_text.size() - _at < count) throw Error("it is cut short");
        std::string bytes = _text.substr(_at, count);
        _at += count;
        return bytes;
    }
    bool IsAtEnd() const { return _at == _text.size(); }

    // The whole text must be one number within the range of T: an empty text, "12x" and, for a
    // size, "-1" are all refused.
    template <class T>
    static T Number(std::string_view text) {
        T number{};
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (fault != std::errc() || end != text.data() + text.size())
            throw Error(fmt::format("'{}' is no number", text));
        return number;
    }

private:
    std::string _text;
    std::size_t _at = 0;
};

std::optional<Preferences::Value> ValueOf(std::string_view kind, std::string value) {
    if (kind == kKinds[0]) return Reader::Number<int>(value);
    if (kind == kKinds[1]) return Reader::Number<int>(value) != 0;
    if (kind == kKinds[2]) return value;
    if (kind == kKinds[3]) return std::nullopt;
    throw Error(fmt::format("'{}' is no kind of value", kind));
}

}  // namespace

void WriteUnsaved(const fs::path& file, const Preferences::Records& records, const std::set<std::string>& keys) {
    WriteWhole(file, Describe(records, keys));
}

std::vector<UnsavedChange> ReadUnsaved(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    Check(stream.is_open(), file, "cannot read");
    std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    Check(!stream.bad(), file, "cannot read");
    Reader reader(std::move(bytes));
    if (!reader.Consume(kHeading)) throw Error("it is not a file of unsaved changes");
    std::vector<UnsavedChange> changes;
    // Keys and values are skipped by their length, so an "end" line inside a text does not stop
    // the loop. A file without its last line fails in Word.
    while (!reader.Consume(kEnd)) {
        const std::string kind(reader.Word(' '));
        const std::size_t keySize = reader.Size(' ');
        const std::size_t valueSize = reader.Size('\n');
        std::string key = reader.Bytes(keySize);
        std::string value = reader.Bytes(valueSize);
        // Catches a wrong length: "text 1 2" followed by "kabc" takes "k" and "ab", and finds "c"
        // where the line's end is due.
        if (!reader.Consume("\n")) throw Error("a change runs on past its length");
        changes.push_back({std::move(key), ValueOf(kind, std::move(value))});
    }
    if (!reader.IsAtEnd()) throw Error("there is more after its end");
    return changes;
}

}  // namespace engine
