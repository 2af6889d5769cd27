#include "engine/audio/reverb.h"

namespace engine {
namespace {

// Delays in samples. They are primes, so that their echoes never fall together.
constexpr std::size_t kEchoDelays[] = {1103, 1277, 1429, 1583, 1759, 1931};
constexpr std::size_t kDiffusionDelays[] = {211, 353, 569};

constexpr float kInaudible = 0.001f;
constexpr float kTrebleKept = 0.6f;  // by each reflection

/// Adds the echoes between one pair of walls to `wet`.
void AddEchoes(const Samples& dry, std::size_t delay, Samples& wet) {
    const float feedback = std::pow(kInaudible, static_cast<float>(delay) / (kReverbTime * kSampleRate));
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float& echo = line[i % delay];
        wet[i] += echo / std::size(kEchoDelays);
        dulled += (echo - dulled) * kTrebleKept;
        echo = dry[i] + dulled * feedback;
    }
}

/// Smears each echo into many without colouring it.
void Diffuse(Samples& samples, std::size_t delay) {
    constexpr float kFeedback = 0.6f;
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& delayed = line[i % delay];
        const float fed = samples[i] + delayed * kFeedback;
        samples[i] = delayed - fed * kFeedback;
        delayed = fed;
    }
}

}  // namespace

void AddReverb(Samples& samples, float amount) {
    Samples wet(samples.size());
    for (const std::size_t delay : kEchoDelays) AddEchoes(samples, delay, wet);
    for (const std::size_t delay : kDiffusionDelays) Diffuse(wet, delay);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * amount;
}

}  // namespace engine
