#include "engine/audio/synthesiser.h"

#include "engine/audio/resonant_filter.h"
#include "engine/audio/reverb.h"
#include "engine/audio/tone_player.h"

namespace engine {
namespace {

constexpr float kLowestAudible = 25;  // hertz

Samples PlayStrikes(const Score& score) {
    Samples samples(SampleCount(score.SoundingLength()));
    Random noise(score.seed);
    for (const Score::Strike& strike : score.strikes) {
        PlayTone(score.tones[strike.tone], strike, noise, std::span(samples).subspan(SampleCount(strike.start)));
    }
    return samples;
}

void Normalise(Samples& samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) return;
    for (float& sample : samples) sample = sample / loudest * peak;
}

void Overdrive(Samples& samples, float drive) {
    Normalise(samples, drive);
    for (float& sample : samples) sample = std::tanh(sample);
}

/// What cannot be heard would only use up loudness.
void RemoveRumble(Samples& samples) {
    ResonantFilter filter;
    filter.Tune(kLowestAudible, Tone().resonance);
    for (float& sample : samples) sample = filter.HighPass(sample);
}

/// What still sounds at the end of a loop is heard over its beginning, which leaves no seam.
void WrapAround(Samples& samples, std::size_t count) {
    for (std::size_t i = count; i < samples.size() && count > 0; ++i) samples[i % count] += samples[i];
    samples.resize(count);
}

/// A sound that stops anywhere but at zero clicks.
void FadeEnd(Samples& samples) {
    const std::size_t count = std::min(SampleCount(0.003f), samples.size());
    for (std::size_t i = 0; i < count; ++i) samples.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(count);
}

}  // namespace

Samples Synthesise(const Score& score) {
    Samples samples = PlayStrikes(score);
    if (score.drive > 0) Overdrive(samples, score.drive);
    if (score.reverb > 0) AddReverb(samples, score.reverb);
    RemoveRumble(samples);
    FadeEnd(samples);
    WrapAround(samples, SampleCount(score.Length()));
    Normalise(samples, score.volume);
    return samples;
}

}  // namespace engine
