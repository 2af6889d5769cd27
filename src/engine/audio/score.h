#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"

namespace engine {

/// A recipe spelt out: which tone is struck when. It refers to nothing else, so another thread may play it.
struct Score {
    struct Strike {
        std::size_t tone = 0;  ///< An index into `tones`.
        float start = 0;       ///< Seconds.
        float length = 0;      ///< Seconds.
        float pitch = 1;       ///< Multiplies the tone's frequencies.
        float volume = 1;
    };

    explicit Score(const SoundClip& clip);

    /// Seconds until everything has died away.
    float SoundingLength() const;
    /// Seconds that the clip lasts: its loop, if it is one.
    float Length() const { return loopLength > 0 ? loopLength : SoundingLength(); }

    std::vector<Tone> tones;
    std::vector<Strike> strikes;
    float loopLength = 0;
    float volume = 1;
    float drive = 0;
    float reverb = 0;
    int seed = 0;
};

}  // namespace engine
