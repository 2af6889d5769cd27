#pragma once

#include <memory>
#include <vector>

#include "engine/audio/samples.h"

namespace engine {

/// How a voice is heard.
struct VoiceMix {
    float volume = 1;
    float pitch = 1;
    float pan = 0;  ///< From -1, the left, to 1.
    bool loop = false;
};

/// The sound device: it keeps recordings, and plays each of its voices from one of them.
class Speakers {
public:
    using Recording = unsigned;
    using Voice = unsigned;
    static constexpr Voice kNoVoice = 0;

    /// Throws when there is no device.
    Speakers();
    Speakers(const Speakers&) = delete;
    ~Speakers();

    /// An empty recording, which lasts as long as the speakers.
    Recording AddRecording();
    /// The one operation that any thread may call.
    static void Fill(Recording recording, const Samples& samples);

    /// The voice is the caller's until it is released. Gives kNoVoice when all are in use.
    Voice Start(Recording recording, const VoiceMix& mix);
    void Adjust(Voice voice, const VoiceMix& mix);
    void Stop(Voice voice);
    /// What the voice has not played yet rings out before it is used again.
    void Release(Voice voice);

    void SetPaused(bool paused);
    int SoundingVoices() const;

private:
    struct Connection;

    Voice TakeVoice();

    std::unique_ptr<Connection> _connection;
    std::vector<Recording> _recordings;
    std::vector<Voice> _voices;
    std::vector<Voice> _released;
};

}  // namespace engine
