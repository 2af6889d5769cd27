/*
 * Expands a recipe into a flat list of strikes in seconds. Each layer of the clip is struck by
 * itself, while a track's pattern is laid out as notes that are then struck on each layer of its
 * instrument. A tone is stored before its strikes, since they refer to it by index. NotesOf works
 * in the recipe's own time, and AddStrikes applies the clip's speed, pitch and the tone's repeats.
 */
#include "engine/audio/score.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/reverb.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

using Strike = Score::Strike;

/// Writes a clip's layers and tracks into a score. Its times are the recipe's; the clip's speed is applied last.
class Arranger {
public:
    Arranger(const SoundClip& clip, Score& score) : _clip(clip), _score(score), _beat(60 / clip.tempo) {}

    void Arrange() {
        for (const Tone& layer : _clip.layers) AddStrikes({.tone = AddTone(layer)});
        for (const Track& track : _clip.tracks) AddTrack(track);
        // 16 beats at tempo 120 and speed 2 last 16 * 0.5 / 2 = 4 seconds. Without a loop this is
        // 0, and Length() falls back to the sounding length.
        _score.loopLength = _clip.loop * _beat / _clip.speed;
    }

private:
    std::size_t AddTone(Tone tone) {
        // The tone is a copy, so the recipe keeps its own times.
        tone.attack /= _clip.speed;
        tone.release /= _clip.speed;
        _score.tones.push_back(std::move(tone));
        return _score.tones.size() - 1;
    }

    /// Strikes the note's tone as often as that repeats.
    void AddStrikes(const Strike& note) {
        const Tone& tone = _score.tones[note.tone];
        // A tone's own length overrides the note's. Otherwise the release follows the note,
        // already divided by the speed in AddTone: at speed 2, a 1 second note with a stored
        // release of 0.1 lasts 0.6.
        const float length = tone.length > 0 ? tone.length / _clip.speed : note.length / _clip.speed + tone.release;
        for (int i = 0; i < tone.repeat; ++i) {
            const float start = (note.start + tone.start + static_cast<float>(i) * tone.every) / _clip.speed;
            _score.strikes.push_back({note.tone, start, length, note.pitch * _clip.pitch, note.volume * tone.volume});
        }
    }

    void AddTrack(const Track& track) {
        const std::vector<Strike> notes = NotesOf(track);
        for (const Tone& layer : track.instrument->layers) {
            const std::size_t tone = AddTone(layer);
            for (Strike note : notes) {
                note.tone = tone;
                AddStrikes(note);
            }
        }
    }

    /// The pattern over and over, in each of its transpositions in turn, until the track ends.
    std::vector<Strike> NotesOf(const Track& track) const {
        std::vector<Strike> notes;
        const int steps = StepsOf(track);
        const float stepLength = track.step * _beat;
        // The loop ends because Parse never returns a pattern of zero steps.
        for (int pass = 0, first = 0; first < steps; ++pass, first += track.notes.steps) {
            const int transposition = track.transpose[static_cast<std::size_t>(pass) % track.transpose.size()];
            for (const Pattern::Note& note : track.notes.notes) {
                // Relies on notes being in step order, as Parse leaves them. The last pass may be
                // cut short, but a note that starts in time keeps its full length.
                if (first + note.step >= steps) break;
                notes.push_back({.start = track.from * _beat + static_cast<float>(first + note.step) * stepLength,
                                 .length = static_cast<float>(note.steps) * stepLength,
                                 .pitch = std::exp2(static_cast<float>(note.semitones + transposition) / 12),
                                 .volume = note.volume * track.volume});
            }
        }
        return notes;
    }

    // The track ends at its own "to", else at the clip's loop, else after one pass per
    // transposition. From beat 8 to 16 with a step of 0.5 there are 16 steps; an end before "from"
    // yields no notes.
    int StepsOf(const Track& track) const {
        const float end = track.to > 0 ? track.to : _clip.loop;
        if (end > 0) return RoundToInt((end - track.from) / track.step);
        return track.notes.steps * static_cast<int>(track.transpose.size());
    }

    const SoundClip& _clip;
    Score& _score;
    float _beat;  ///< Seconds.
};

}  // namespace

Score::Score(const SoundClip& clip) : volume(clip.volume), drive(clip.drive), reverb(clip.reverb), seed(clip.seed) {
    Arranger(clip, *this).Arrange();
}

float Score::SoundingLength() const {
    float end = 0;
    // Strikes are not sorted by time, so the latest end has to be searched for.
    for (const Strike& strike : strikes) end = std::max(end, strike.start + strike.length);
    return reverb > 0 ? end + kReverbTime : end;
}

}  // namespace engine
