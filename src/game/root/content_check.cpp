#include "game/root/content_check.h"

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/assets/content_files.h"
#include "engine/assets/type_of.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/list.h"
#include "engine/core/ordered_set.h"
#include "engine/render/model.h"
#include "engine/scene/templates.h"
#include "engine/scene/tree_builder.h"
#include "game/ids/namespace.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/root/game_types.h"
#include "game/root/gear_check.h"
#include "game/root/identifier_check.h"
#include "korvane/core/database.h"
#include "korvane/ecs/authoring.h"

namespace game {
namespace {

template <class T>
void LoadAsset(const std::string& key) {
    Assets::Get().Load<T>(key);
}

/// What the systems take for granted of an entity that has the first: an authoring that it lacks is reported here,
/// where it would otherwise fail in every frame of play without naming a file.
template <class Has, class Needs>
void RequireBeside(const SceneObject& root, std::string_view has, std::string_view needs) {
    for (const auto& mark : root.GetComponentsInChildren<KRComponent<Has>>(Inactive::Include)) {
        if (mark->GetObject().template GetComponent<KRComponent<Needs>>()) continue;
        Fail("'{}' has _{} and no _{}, which the systems need beside it", mark->GetObject().Path(), has, needs);
    }
}

void LoadTemplate(const std::string& key) {
    const SceneObject& root = Templates::Get().LoadNow(key);
    RequireBeside<Character, AnimatorRef>(root, "Character", "AnimatorRef");
}

/// Whatever is no tree of objects, such as a graph, has a meaning only where it is used, and is checked there.
void LoadOther(const std::string& key) {
    const Json file = ContentFiles::Get().Read(key);
    if (file.IsObject() && (file.Find("components") || file.Find("children"))) TreeBuilder::FromJson(file, key);
}

struct Folder {
    std::string_view path;
    void (*load)(const std::string& key);
};

/// A file belongs to the first of these that holds it.
constexpr Folder kFolders[] = {
    {"animators/", LoadAsset<AnimatorController>},
    {"clips/", LoadAsset<Clip>},
    {"databases/parts/", LoadOther},
    {"databases/", LoadAsset<KRDatabase>},
    {"models/", LoadAsset<Model>},
    {"sounds/instruments/", LoadAsset<Instrument>},
    {"sounds/", LoadAsset<SoundClip>},
    {"templates/", LoadTemplate},
    {"", LoadOther},
};

class ContentCheck {
public:
    void Run() {
        Attempt("databases/localization", [] { RegisterGame(); });
        const std::vector<std::string> keys = ContentFiles::Get().List("");
        for (const std::string& key : keys) Attempt(key, [&] { Survey(key); });
        for (const std::string& key : keys) {
            if (StandsAlone(key)) Attempt(key, [&] { FolderOf(key).load(key); });
        }
        Attempt("databases/levels", [] { CheckCrossReferences(); });
        Attempt("databases/stuffs", [] { CheckGearLooks(); });
        if (!_faults.empty()) throw ContentError({_faults.begin(), _faults.end()});
    }

private:
    static const Folder& FolderOf(const std::string& key) {
        return *FindFirst(kFolders, [&](const Folder& folder) { return key.starts_with(folder.path); });
    }

    /// A part may be incomplete, so it is checked in the files that use it, unless the game also loads it whole.
    bool StandsAlone(const std::string& key) const { return !_parts.Contains(key) || _named.Contains(key); }

    void Survey(const std::string& key) {
        const Json& file = ContentFiles::Get().Parsed(key);
        if (file.IsObject() && file.Find("params")) _parts.Add(key);
        NoteMentions(file, key, key.starts_with("databases/") ? &_named : nullptr);
    }

    /// Plain texts go into `mentions`, if there is one.
    void NoteMentions(const Json& json, const std::string& key, OrderedSet<std::string>* mentions) {
        if (json.IsString()) {
            const std::string& text = json.AsString();
            if (mentions) mentions->Add(text);
            if (!text.starts_with('$') || !Contains(text, ':')) return;
            if (const std::string source = text.substr(1, text.find(':') - 1); source != key) _parts.Add(source);
        } else if (json.IsArray()) {
            for (const Json& item : json.Items()) NoteMentions(item, key, mentions);
        } else if (json.IsObject()) {
            for (const auto& [name, value] : json.Members()) {
                NoteMentions(value, key, name == "extends" ? &_parts : mentions);
            }
        }
    }

    void Attempt(const std::string& key, FunctionRef<void()> step) {
        try {
            step();
        } catch (const ContentError& error) {
            for (const std::string& fault : error.Faults()) AddFault(fault);
        } catch (const JsonError& error) {
            AddFault(error.what());
        } catch (const std::exception& error) {
            AddFault(fmt::format("{}.json: {}", key, error.what()));
        }
    }

    /// A file that several others use is reported once, though each that reads it may add the field that led there.
    void AddFault(const std::string& fault) {
        if (_seen.Add(std::string(FaultWithoutField(fault)))) _faults.Add(fault);
    }

    OrderedSet<std::string> _parts;  ///< Files that take parameters, are extended or lend values.
    OrderedSet<std::string> _named;  ///< The texts of the databases, among them the keys of pools and scenes.
    OrderedSet<std::string> _faults;
    OrderedSet<std::string> _seen;  ///< The faults without the field that led to them.
};

}  // namespace

void LoadGameContent() { ContentCheck().Run(); }

std::string_view FaultWithoutField(std::string_view fault) {
    const std::size_t note = fault.ends_with("')") ? fault.rfind(" ('") : std::string_view::npos;
    return fault.substr(0, note);
}

}  // namespace game
