#include "engine/animation/playhead.h"

namespace engine {
namespace {

/// Of a looping clip in one step; it bounds the events that an absurd speed can send.
constexpr float kMostRounds = 64;

/// Sends those from `from` up to, but without, `to`.
void SendBetween(const Clip& clip, float from, float to, EventSink send) {
    for (const Clip::Event& event : clip.Events()) {
        const float phase = event.time / Playhead::DurationOf(clip);
        if (phase >= from && phase < to) send(event);
    }
}

}  // namespace

Playhead::Playhead(const Clip& clip, float phase) {
    if (std::isfinite(phase)) _phase = clip.Loops() ? Repeat(phase, 1) : Clamp01(phase);
}

void Playhead::Advance(const Clip& clip, float step, EventSink send) {
    if (step < 0) *this = Playhead(clip, _phase + step);
    if (!(step > 0) || _ended) return;
    float to = _phase + std::min(step, kMostRounds);
    for (; to >= 1; to -= 1) {
        SendBetween(clip, _phase, kInfinity, send);
        _ended = !clip.Loops();
        _phase = _ended ? 1 : 0;
        if (_ended) return;
    }
    SendBetween(clip, _phase, to, send);
    _phase = to;
}

}  // namespace engine
