#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/pattern.h"
#include "engine/core/enum.h"

namespace engine {

KR_ENUM(Wave, Sine, Triangle, Saw, Square, Noise);

/// Frequencies in hertz that are passed through, evenly spaced over a tone's length.
using Sweep = std::vector<float>;

struct Wobble {
    float rate = 0;
    float depth = 0;
    KR_FIELDS(rate, depth);
};

/// One oscillator with its envelope and filters. Times are in seconds.
struct Tone {
    Wave wave = Wave::Sine;
    Sweep hertz{440};
    float volume = 1;

    float start = 0;
    float length = 0;  ///< In an instrument 0 means for as long as the note is held, and then the release.
    int repeat = 1;
    float every = 0;  ///< From one repetition's start to the next.

    float attack = 0.002f;   ///< Rises from silence.
    float release = 0.005f;  ///< Falls to silence at the end.
    float fade = 0;          ///< Over the whole length: 0 holds, 1 fades evenly, 4 dies away like something struck.

    Sweep lowPass;
    Sweep bandPass;
    Sweep highPass;
    float resonance = 0.7f;  ///< Above this default the filters ring.

    Wobble vibrato;  ///< Times a second, and semitones.
    Wobble tremolo;  ///< Times a second, and the part of the volume that is taken away.
    Wobble ring;     ///< Makes a sine metallic: a multiple of its frequency bends its phase by so many radians.

    KR_FIELDS(wave, hertz, volume, start, length, repeat, every, attack, release, fade, lowPass, bandPass, highPass,
              resonance, vibrato, tremolo, ring);
    void OnLoaded(const Json& source) const;
};

/// Tones as they sound for the note a4. Other notes shift all of their frequencies, the filters' too.
struct Instrument {
    std::vector<Tone> layers;
    KR_FIELDS(Required(layers));
};

/// One instrument's part in a tune. Times are in beats.
struct Track {
    Asset<Instrument> instrument;
    Pattern notes;
    float step = 0.5f;
    float volume = 1;
    std::vector<int> transpose{0};  ///< Semitones for each pass through the notes in turn.
    float from = 0;
    float to =
        0;  ///< The notes repeat until then. With 0, until the loop ends or, without one, once per transposition.

    KR_FIELDS(instrument, Required(notes), step, volume, transpose, from, to);
    void OnLoaded(const Json& source) const;
};

/// The recipe of a sound effect or of a piece of music.
struct SoundClip {
    std::vector<Tone> layers;
    std::vector<Track> tracks;
    float tempo = 60;  ///< Beats a minute.
    float loop = 0;    ///< Beats after which it joins its own beginning without a seam; 0 lets it die away.

    float volume = 0.5f;  ///< Of its loudest moment, so that no recipe can clip.
    float drive = 0;      ///< Distortion: 1 is warm, 5 is harsh.
    float reverb = 0;     ///< 1 is a bare hall. Any of it makes the clip longer.

    float pitch = 1;  ///< Multiplies every frequency.
    float speed = 1;  ///< Divides every time.
    int seed = 1;     ///< Of its noise.

    KR_FIELDS(layers, tracks, tempo, loop, volume, drive, reverb, pitch, speed, seed);
    void OnLoaded(const Json& source) const;
};

}  // namespace engine
