#pragma once

#include "engine/assets/content_files.h"
#include "korvane/core/database.h"
#include "korvane/scenes/scene_ids.h"

namespace korvane {

struct KRSceneContainer : KRTypeContainer {
    ContentKey scene;  ///< Without it the scene has an identifier, but loading it is an error.
    KR_DERIVED_FIELDS(KRTypeContainer, Optional(scene));
};

struct KRScenesGroupContainer : KRTypeContainer {
    std::vector<KRSceneContainer> scenes;
    KR_DERIVED_FIELDS(KRTypeContainer, scenes);
};

class KRScenesDatabase final : public KRDatabase {
public:
    std::vector<KRScenesGroupContainer> groups;
    KR_FIELDS(groups);

    std::string Title() const override { return "Scenes"; }

private:
    std::vector<KRGenerationData> Generate() const override {
        return {KRGenerationData::Of<KRScene>("KRScenes", groups, &KRScenesGroupContainer::scenes),
                KRGenerationData::Of<KRScenesGroup>("KRScenesGroups", groups)};
    }
};

}  // namespace korvane
