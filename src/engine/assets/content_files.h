#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/json.h"
#include "engine/core/module.h"
#include "engine/core/ordered_map.h"

namespace engine {

/// The nearest folder "content", or "share/PROGRAM/content" where the program is installed, beside or above the
/// program, wherever that was started. Throws when there is none.
std::filesystem::path DefaultContentFolder();

/// The JSON files of the content folder. A file's key is its path there without ".json": "templates/guard".
///
/// So that content need not repeat itself, any JSON object may have
/// - "extends": a key, or a list of keys. The object is laid over those files: objects merge member by member,
///   null removes a member, and anything else replaces;
/// - "with": values for the "params" that the extended files declare, with their defaults, at their top.
///
/// A text "$name" stands for that parameter, and "$theme:colors.accent" for a value in another file.
class ContentFiles : public Module<ContentFiles> {
public:
    explicit ContentFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return _folder; }
    bool Exists(const std::string& key) const;
    /// The keys of all files below a folder of the content, sorted.
    std::vector<std::string> List(const std::string& folder) const;

    /// The file with all of the above worked in. Every value keeps the place where it was written.
    Json Read(const std::string& key);
    /// With values for its parameters, as "with" gives them. Those that it does not declare are ignored.
    Json Read(const std::string& key, Json arguments);
    /// The file as it was written.
    const Json& Parsed(const std::string& key);

    /// Makes a text the file of that key, whatever the folder holds.
    void Provide(const std::string& key, std::string_view text);

private:
    class Expansion;

    std::filesystem::path PathOf(const std::string& key) const;
    /// Only a regular file, and only up to a limit.
    std::string ReadText(const std::string& key) const;

    std::filesystem::path _folder;
    OrderedMap<std::string, std::unique_ptr<Json>> _parsed;
};

class Reader;

/// A field that names a file which is loaded later. That the file exists is checked at once.
struct ContentKey {
    std::string key;

    void ReadJson(const Json& json, Reader& reader);
    bool IsEmpty() const { return key.empty(); }
};

}  // namespace engine
