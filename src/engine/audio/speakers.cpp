/*
 * Plays sounds through OpenAL, where a recording is a buffer and a voice is a source. Start takes
 * a voice, gives it a recording and a mix, and plays it; the voice then stays with the caller
 * until Release puts it on the released list. TakeVoice reuses a voice from that list once it has
 * fallen silent, and makes a new one only when none is idle. The other calls need the context that
 * the constructor makes current.
 */
#include "engine/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/error.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

// Counts the voices ever made, in use or released, since they are kept until the speakers go.
constexpr std::size_t kMostVoices = 64;

bool IsSounding(Speakers::Voice voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

/// The sound libraries below write their own lines to the terminal while they look for a device; the game says in
/// one line of its own what the player needs to know.
ALCdevice* OpenDeviceQuietly() {
    std::fflush(stderr);
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The order matters: stderr is redirected only when a copy of it exists to restore it from.
    const bool isQuiet = terminal >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    // Anything still buffered has to go to /dev/null before stderr points at the terminal again.
    std::fflush(stderr);
    if (isQuiet) dup2(terminal, STDERR_FILENO);
    for (const int file : {terminal, nowhere}) {
        if (file >= 0) close(file);
    }
    return device;
}

}  // namespace

struct Speakers::Connection {
    // Members are destroyed in reverse order, so the context goes before its device, as OpenAL
    // requires.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{OpenDeviceQuietly(), alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

Speakers::Speakers() : _connection(std::make_unique<Connection>()) {
    // The limiter lets many loud sounds play at once without clipping.
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    auto& [device, context] = *_connection;
    if (device) context.reset(alcCreateContext(device.get(), kAttributes));
    // The context is null when no device opened as well as when the device refused a context.
    if (!context) Fail("There is no sound device");

    alcMakeContextCurrent(context.get());
    alDistanceModel(AL_NONE);  // Distance is part of a voice's volume.
}

Speakers::~Speakers() {
    // Sources go first, because OpenAL does not delete a buffer that a source still uses. Both
    // need the context, which is destroyed with the connection afterwards.
    alDeleteSources(static_cast<ALsizei>(_voices.size()), _voices.data());
    alDeleteBuffers(static_cast<ALsizei>(_recordings.size()), _recordings.data());
    alcMakeContextCurrent(nullptr);
}

Speakers::Recording Speakers::AddRecording() {
    alGenBuffers(1, &_recordings.emplace_back());
    return _recordings.back();
}

void Speakers::Fill(Recording recording, const Samples& samples) {
    std::vector<ALshort> levels(samples.size());
    std::ranges::transform(samples, levels.begin(), [](float sample) {
        // Samples must lie within -1 to 1 to fit: 1 becomes 32767 and 0.5 becomes 16383.
        return static_cast<ALshort>(TruncateToInt(sample * std::numeric_limits<ALshort>::max()));
    });
    const auto bytes = static_cast<ALsizei>(levels.size() * sizeof(ALshort));
    alBufferData(recording, AL_FORMAT_MONO16, levels.data(), bytes, kSampleRate);
}

Speakers::Voice Speakers::Start(Recording recording, const VoiceMix& mix) {
    const Voice voice = TakeVoice();
    if (voice == kNoVoice) return kNoVoice;
    // OpenAL refuses a new buffer on a playing source, which is why TakeVoice hands out only
    // voices that are not playing.
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(recording));
    Adjust(voice, mix);
    alSourcePlay(voice);
    return voice;
}

// The position always follows from the pan: 0 lies straight ahead at (0, 0, -1), and 0.6 at (0.6,
// 0, -0.8). The maximum keeps the root real if the pan strays beyond 1.
void Speakers::Adjust(Voice voice, const VoiceMix& mix) {
    alSourcef(voice, AL_GAIN, mix.volume);
    alSourcef(voice, AL_PITCH, mix.pitch);
    alSourcei(voice, AL_LOOPING, mix.loop);
    // On the half circle in front of a listener who never moves.
    alSource3f(voice, AL_POSITION, mix.pan, 0, -std::sqrt(std::max(1 - mix.pan * mix.pan, 0.0f)));
}

void Speakers::Stop(Voice voice) { alSourceStop(voice); }

void Speakers::Release(Voice voice) {
    // A looping voice would never fall silent, and so could never be used again.
    alSourcei(voice, AL_LOOPING, AL_FALSE);
    _released.push_back(voice);
}

void Speakers::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_connection->device.get());
}

// Includes released voices that are still ringing out.
int Speakers::SoundingVoices() const { return static_cast<int>(std::ranges::count_if(_voices, IsSounding)); }

Speakers::Voice Speakers::TakeVoice() {
    Voice voice = kNoVoice;
    if (const auto idle = std::ranges::find_if_not(_released, IsSounding); idle != _released.end()) {
        voice = *idle;
        _released.erase(idle);
    } else if (_voices.size() < kMostVoices) {
        alGenSources(1, &voice);
        // When OpenAL has no source left, the voice stays kNoVoice and is not recorded.
        if (voice != kNoVoice) _voices.push_back(voice);
    }
    return voice;
}

}  // namespace engine
