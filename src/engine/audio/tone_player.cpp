/*
 * Renders one strike of a tone by adding it to samples that may already hold other sounds.
 * PlayTone cuts the strike into blocks; for each, TonePlayer works out pitch, envelope and filters
 * once, then runs oscillator, filters and gain for every sample. Phases, gain and filter state
 * carry over from block to block, so a player serves a single strike and takes its blocks in
 * order.
 */
#include "engine/audio/tone_player.h"

#include "engine/audio/resonant_filter.h"

namespace engine {
namespace {

/// Pitch, filters and loudness change slowly, so they are worked out once for this many samples.
constexpr std::size_t kBlock = 32;

/// Glides through the frequencies by equal musical intervals.
float SweepAt(const Sweep& sweep, float progress) {
    // The sweep must not be empty. With 100, 400 and 200 hertz, a progress of 0.75 gives place
    // 1.5: halfway from 400 to 200 by ratio, about 283.
    const float place = Clamp01(progress) * static_cast<float>(sweep.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // The last frequency has no successor to glide to. A sweep of one entry always ends here.
    if (index + 1 >= sweep.size()) return sweep.back();
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], place - static_cast<float>(index));
}

float Sine(float turns) { return std::sin(2 * kPi * turns); }

float Wrap(float turns) { return turns < 1 ? turns : turns - std::floor(turns); }

/// A ramp whose drop is rounded over two samples, since a sharp one would whistle at high pitches.
float Saw(float phase, float step) {
    // Both rounded parts reach 0 at the drop, so the ends of the turn meet. With a step of 0.1,
    // phase 0.95 gives 0.9 - 0.25 = 0.65 and phase 0.05 gives -0.65. A step of 0 takes neither
    // branch, so nothing is divided by it.
    const auto squared = [](float value) { return value * value; };
    if (phase < step) return 2 * phase - 1 + squared(1 - phase / step);
    if (phase > 1 - step) return 2 * phase - 1 - squared(1 - (1 - phase) / step);
    return 2 * phase - 1;
}

class TonePlayer {
public:
    // Tone, strike and random source are kept by reference and must outlive the player.
    TonePlayer(const Tone& tone, const Score::Strike& strike, Random& random)
        : _tone(tone), _strike(strike), _random(random) {}

    /// `time` is that of the block's end, in seconds since the strike.
    void AddBlock(std::span<float> block, float time) {
        // Comes first, since the gain below needs the new envelope and the oscillator the new
        // phase step.
        Tune(time);
        // The gain moves in equal steps and reaches its target at the block's last sample; a jump
        // between blocks would be heard as a click.
        const float gainStep = (_strike.volume * _envelope * Tremolo(time) - _gain) / static_cast<float>(block.size());
        for (float& sample : block) {
            _gain += gainStep;
            sample += _gain * Filtered(Oscillate());
        }
    }

private:
    void Tune(float time) {
        const float progress = time / _strike.length;
        const auto hertzOf = [&](const Sweep& sweep) { return SweepAt(sweep, progress) * _strike.pitch; };
        // The depth is in semitones: 12 swings the pitch between half and double.
        const float vibrato = std::exp2(_tone.vibrato.depth * Sine(_tone.vibrato.rate * time) / 12);
        // Half a turn per sample is the highest frequency that samples can hold.
        _phaseStep = std::min(hertzOf(_tone.hertz) * vibrato / kSampleRate, 0.5f);
        _envelope = Envelope(time);
        if (!_tone.lowPass.empty()) _lowPass.Tune(hertzOf(_tone.lowPass), _tone.resonance);
        if (!_tone.bandPass.empty()) _bandPass.Tune(hertzOf(_tone.bandPass), _tone.resonance);
        if (!_tone.highPass.empty()) _highPass.Tune(hertzOf(_tone.highPass), _tone.resonance);
    }

    // The three factors multiply. For a length of 1, a fade of 4 leaves 0.25 to the fourth power,
    // about 0.004, at time 0.75. A fade of 0 gives 1 even at the very end, so silence there is
    // left to the release. An attack or release of 0 counts as complete, without a division.
    float Envelope(float time) const {
        const float left = std::max(_strike.length - time, 0.0f);
        const auto ramp = [](float done, float length) { return done < length ? done / length : 1.0f; };
        return ramp(time, _tone.attack) * ramp(left, _tone.release) * std::pow(left / _strike.length, _tone.fade);
    }

    float Tremolo(float time) const {
        // A depth of 0.5 moves the factor between 0.5 and 1; it never raises the volume for depths
        // from 0 to 1.
        return 1 - _tone.tremolo.depth * (0.5f + 0.5f * Sine(_tone.tremolo.rate * time));
    }

    float Oscillate() {
        _phase = Wrap(_phase + _phaseStep);
        switch (_tone.wave) {
            case Wave::Sine: return Sine(_phase + Ring());
            case Wave::Triangle: return 4 * std::abs(_phase - 0.5f) - 1;
            case Wave::Saw: return Saw(_phase, _phaseStep);
            // Two saws half a turn apart cancel each other's slopes: phase 0.25 gives -0.5 - 0.5 =
            // -1, and phase 0.75 gives 1. Both edges keep the saw's rounding.
            case Wave::Square: return Saw(_phase, _phaseStep) - Saw(Wrap(_phase + 0.5f), _phaseStep);
            case Wave::Noise: return 2 * _random.Value() - 1;
        }
        return 0;
    }

    /// In turns. It follows the envelope, so a struck sound mellows as it fades.
    float Ring() {
        if (_tone.ring.depth == 0) return 0;
        _ringPhase = Wrap(_ringPhase + _phaseStep * _tone.ring.rate);
        // Sine counts in turns, so the depth in radians is divided by a full circle.
        return Sine(_ringPhase) * _tone.ring.depth * _envelope / (2 * kPi);
    }

    float Filtered(float sample) {
        if (!_tone.lowPass.empty()) sample = _lowPass.LowPass(sample);
        if (!_tone.bandPass.empty()) sample = _bandPass.BandPass(sample);
        if (!_tone.highPass.empty()) sample = _highPass.HighPass(sample);
        return sample;
    }

    const Tone& _tone;
    const Score::Strike& _strike;
    Random& _random;
    float _phase = 0;  ///< Turns.
    float _phaseStep = 0;
    float _ringPhase = 0;
    float _envelope = 0;
    float _gain = 0;
    ResonantFilter _lowPass;
    ResonantFilter _bandPass;
    ResonantFilter _highPass;
};

}  // namespace

void PlayTone(const Tone& tone, const Score::Strike& strike, Random& random, std::span<float> samples) {
    TonePlayer player(tone, strike, random);
    const std::size_t count = std::min(SampleCount(strike.length), samples.size());
    for (std::size_t first = 0; first < count; first += kBlock) {
        // The last block may be shorter: 100 samples make blocks of 32, 32, 32 and 4.
        const std::size_t size = std::min(kBlock, count - first);
        player.AddBlock(samples.subspan(first, size), static_cast<float>(first + size) / kSampleRate);
    }
}

}  // namespace engine
