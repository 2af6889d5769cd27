/*
 * Reads content files by key and resolves their parameters, variables and bases into plain JSON.
 * ContentFiles keeps each file as parsed, while an Expansion, made for one Read, works on copies.
 * File settles the parameters, Expanded replaces variables from the inside out, and Extended
 * merges the bases beneath an object's own fields. They call one another for included files, and
 * the stack of open keys stops a file from extending itself.
 */
#include "engine/assets/content_files.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>

#include "engine/core/list.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".json";
/// The largest content file that is read. The largest written so far holds some 25 KB; a file much larger than this
/// is a mistake, and parsing it would take far more memory than it holds.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 20;

/// Whether the key stays inside the content folder.
bool IsWellFormed(const std::string& key) {
    return !key.empty() && !key.starts_with('/') && key.find("..") == std::string::npos;
}

// Objects merge member by member; anything else, lists included, is replaced whole. A null removes
// a member that the base has: {"b": null, "c": 3} over {"a": 1, "b": 2} gives {"a": 1, "c": 3}.
void Merge(Json& base, Json overrides) {
    if (!base.IsObject() || !overrides.IsObject()) {
        base = std::move(overrides);
        return;
    }
    base.SetPlace(overrides);
    for (auto& [key, value] : overrides.Members()) {
        Json* present = base.Find(key);
        if (!present) {
            base.Set(key, std::move(value));
        } else if (value.IsNull()) {
            base.Take(key);
        } else {
            Merge(*present, std::move(value));
        }
    }
}

bool IsVariable(const std::string& text) {
    // The cast is needed because isalpha is undefined for negative characters.
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

}  // namespace

/// One `Read`, with the chain of files that it is inside of.
class ContentFiles::Expansion {
public:
    explicit Expansion(ContentFiles& files) : _files(files) {}

    /// Takes the arguments that the file declares out of `arguments`.
    Json File(const std::string& key, Json& arguments) {
        // A copy, so that expansion leaves the parsed file as it was written for the next Read.
        Json json = _files.Parsed(key);
        _open.push_back(key);
        Json parameters = json.IsObject() ? json.Take("params") : Json();
        if (parameters.IsNull()) parameters = Json::Object();
        for (auto& [name, value] : parameters.Members()) {
            // Parameters are settled in the order of their declaration, so a default may use an
            // earlier one: with {"a": 1, "b": "$a"} and 5 given for a, b is 5 too. Taking an
            // argument out lets Extended see which ones no base declared.
            value = arguments.Find(name) ? arguments.Take(name) : Expanded(value, parameters);
        }
        json = Expanded(std::move(json), parameters);
        _open.pop_back();
        return json;
    }

private:
    Json Expanded(Json json, const Json& parameters) {
        if (json.IsString()) return IsVariable(json.AsString()) ? ValueOf(json, parameters) : json;
        if (json.IsArray()) {
            for (Json& item : json.Items()) item = Expanded(std::move(item), parameters);
        } else if (json.IsObject()) {
            // Members come before "extends" is followed, so the names of bases and the arguments
            // in "with" may be variables themselves.
            for (auto& [key, value] : json.Members()) value = Expanded(std::move(value), parameters);
            if (json.Find("extends")) return Extended(std::move(json));
        }
        return json;
    }

    Json Extended(Json json) {
        const Json bases = json.Take("extends");
        Json arguments = json.Find("with") ? json.Take("with") : Json::Object();
        Json result = Json::Object();
        // Later bases override earlier ones, and the object's own fields override them all. An
        // argument goes to the first base that declares it.
        for (const Json& base : bases.IsArray() ? bases.Items() : std::vector{bases}) {
            Merge(result, Included(base.AsString(), base, arguments));
        }
        for (const auto& [name, value] : arguments.Members())
            value.Fail("{} has no parameter '{}'", bases.Dump(), name);
        Merge(result, std::move(json));
        return result;
    }

    // Resolves "$speed" as a parameter, and "$units:run.fast" as the member "fast" of "run" in the
    // file "units". A step that finds nothing, or that leads into something other than an object,
    // ends the walk and fails.
    Json ValueOf(const Json& variable, const Json& parameters) {
        const std::string name = variable.AsString().substr(1);
        const std::size_t colon = name.find(':');
        const Json* value =
            colon == std::string::npos ? parameters.Find(name) : &Constants(name.substr(0, colon), variable);
        std::istringstream steps(colon == std::string::npos ? "" : name.substr(colon + 1));
        for (std::string step; value && std::getline(steps, step, '.');) {
            value = value->IsObject() ? value->Find(step) : nullptr;
        }
        if (!value) variable.Fail("there is no value '{}'", name);
        Json given = *value;
        if (colon == std::string::npos) given.SetParameter(name);
        return given;
    }

    /// A file that values are taken from. It may take them from itself, as they were written.
    const Json& Constants(const std::string& key, const Json& from) {
        // Expanding an open file again would never end, so its constants come from the parsed
        // form. Any other file is expanded once per Read, with its parameters at their defaults.
        if (Contains(_open, key)) return _files.Parsed(key);
        Json noArguments = Json::Object();
        if (!_constants.Contains(key)) _constants.Add(key, Included(key, from, noArguments));
        return _constants.At(key);
    }

    Json Included(const std::string& key, const Json& from, Json& arguments) {
        // Only files that are still being expanded are refused, so two bases may share a base of
        // their own.
        if (Contains(_open, key)) from.Fail("'{}' extends itself", key);
        if (!_files.Exists(key)) from.Fail("there is no file '{}'", key);
        return File(key, arguments);
    }

    ContentFiles& _files;
    std::vector<std::string> _open;
    OrderedMap<std::string, Json> _constants;
};

std::filesystem::path DefaultContentFolder() {
    // A build runs beside the source tree's content, and an installed program from its prefix's share folder.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    // For /usr/bin/game this tries content and share/game/content in /usr/bin, then in /usr. The
    // root folder itself is not tried.
    for (auto folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        for (const auto& content : {folder / "content", folder / "share" / program.filename() / "content"}) {
            if (std::filesystem::is_directory(content)) return content;
        }
    }
    Fail("There is no folder 'content' beside or above {}", program.string());
}

bool ContentFiles::Exists(const std::string& key) const {
    std::error_code ignored;
    // Whatever stands at the path counts, so that reading it names what is wrong with it.
    return _parsed.Contains(key) || (IsWellFormed(key) && std::filesystem::exists(PathOf(key), ignored) &&
                                     !std::filesystem::is_directory(PathOf(key), ignored));
}

std::vector<std::string> ContentFiles::List(const std::string& folder) const {
    std::vector<std::string> keys;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list. Only the disk is searched, so a key that
    // was merely provided does not appear.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder / folder, ignored)) {
        if (entry.path().extension() != kExtension) continue;
        keys.push_back(entry.path().lexically_relative(_folder).replace_extension().generic_string());
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(keys);
    return keys;
}

Json ContentFiles::Read(const std::string& key) { return Read(key, Json::Object()); }

// Arguments that the file does not declare are ignored here, unlike those in a "with".
Json ContentFiles::Read(const std::string& key, Json arguments) { return Expansion(*this).File(key, arguments); }

void ContentFiles::Provide(const std::string& key, std::string_view text) {
    // The text is parsed before the entry is made, so a fault in it leaves no empty entry behind.
    // Each Json has its own allocation, so references from Parsed last while other keys are added,
    // until the same key is provided again.
    _parsed[key] = std::make_unique<Json>(Json::Parse(text, fmt::format("{}{}", key, kExtension)));
}

const Json& ContentFiles::Parsed(const std::string& key) {
    if (!_parsed.Contains(key)) Provide(key, ReadText(key));
    return *_parsed.At(key);
}

std::string ContentFiles::ReadText(const std::string& key) const {
    const std::filesystem::path path = PathOf(key);
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!IsWellFormed(key) || !std::filesystem::exists(status))
        Fail("cannot read {}: there is no such file", path.string());
    // Opening a pipe or a device would wait for a writer, or read for ever.
    if (!std::filesystem::is_regular_file(status)) Fail("cannot read {}: it is not a regular file", path.string());
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) Fail("cannot read {}: {}", path.string(), error.message());
    if (size > kMaxFileBytes) {
        Fail("cannot read {}: it holds {} bytes, more than the {} that a content file may hold", path.string(), size,
             kMaxFileBytes);
    }
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // This also catches a file that has shrunk since it was measured, as the read then comes up
    // short.
    if (!file) Fail("cannot read {}", path.string());
    // Whatever it has grown by since it was measured is left out.
    return text;
}

std::filesystem::path ContentFiles::PathOf(const std::string& key) const {
    return _folder / fmt::format("{}{}", key, kExtension);
}

void ContentKey::ReadJson(const Json& json, Reader&) {
    // Null or empty text stands for no file, and is not looked up.
    key = json.IsNull() ? "" : json.AsString();
    if (!key.empty() && !ContentFiles::Get().Exists(key)) json.Fail("there is no file '{}'", key);
}

}  // namespace engine
