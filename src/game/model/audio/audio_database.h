#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/sound_clip.h"
#include "game/ids/namespace.h"
#include "korvane/core/database.h"
#include "korvane/core/keyed_list.h"
#include "korvane/tags/tag.h"

namespace game {

struct AudioData {
    KRTag tag;
    Asset<SoundClip> clip;
    float volume = 1;
    bool canOverlap = true;  ///< Otherwise it is not started again while it plays.

    /// Added to the pitch at each play of a quick run, such as a row of pickups; 0 keeps the pitch at 1.
    float pitchStep = 0;
    float maxPitch = 2;
    float pitchResetTime = 1;  ///< Seconds of silence that end the run.
    KR_FIELDS(Required(tag), clip, volume, canOverlap, pitchStep, maxPitch, pitchResetTime);
};

class AudioDatabase final : public KRDatabase {
public:
    std::vector<AudioData> audioData;
    std::vector<AudioData> musicData;
    KR_FIELDS(audioData, musicData);

    std::string Title() const override { return "Audio"; }

private:
    void OnLoaded(const Json& source) const {
        RequireDistinctKeys(source, "audioData", audioData, &AudioData::tag);
        RequireDistinctKeys(source, "musicData", musicData, &AudioData::tag);
    }
};

}  // namespace game
