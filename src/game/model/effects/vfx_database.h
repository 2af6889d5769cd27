/*
 * Links effect tags to the prefabs that show them, and checks after loading that no tag is listed
 * twice.
 */
#pragma once

#include <vector>

#include "game/ids/namespace.h"
#include "korvane/core/database.h"
#include "korvane/core/keyed_list.h"
#include "korvane/pools/prefab.h"
#include "korvane/tags/tag.h"

namespace game {

struct VFXData {
    KRTag vfxTag;
    KRPrefab vfxPrefab;
    KR_FIELDS(Required(vfxTag), Required(vfxPrefab));
};

class VFXDatabase final : public KRDatabase {
public:
    std::vector<VFXData> vfxData;
    KR_FIELDS(vfxData);

    std::string Title() const override { return "VFX"; }

private:
    // The string is the list's key in the JSON and has to match the member's name in KR_FIELDS.
    void OnLoaded(const Json& source) const { RequireDistinctKeys(source, "vfxData", vfxData, &VFXData::vfxTag); }
};

}  // namespace game
