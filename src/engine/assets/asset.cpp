/*
 * Reads a content file into a box once for each pair of kind and key, so one file asked for as two
 * classes gives two definitions.
 */
#include "engine/assets/asset.h"

#include "engine/assets/content_files.h"
#include "engine/core/list.h"

namespace engine {

void* Assets::Load(const std::string& key, std::type_index kind, const Type& boxType,
                   std::shared_ptr<void> (*makeBox)()) {
    if (const auto* loaded = _boxes[kind].Find(key)) return loaded->get();
    if (Contains(_loading, key)) Fail("'{}' refers to itself", key);

    const Json json = ContentFiles::Get().Read(key);
    if (json.IsNull()) json.Fail("the file is empty");
    std::shared_ptr<void> box = makeBox();
    Reader reader;
    _loading.push_back(key);
    reader.Read(boxType, box.get(), json);
    _loading.pop_back();
    // Finish comes before Add, so a file that it throws for is not kept.
    reader.Finish();
    return _boxes[kind].Add(key, std::move(box)).get();
}

}  // namespace engine
