/*
 * Counts frames in microsecond bins and finds a percentile by walking them from the fastest.
 */
#include "playtest/frame_times.h"

#include <algorithm>
#include <cmath>

namespace playtest {

FrameTimes::FrameTimes() : _counts(kSlowest + 1) {}

void FrameTimes::Add(double milliseconds) {
    const auto microseconds = std::lround(milliseconds * 1000);
    ++_counts[std::clamp<long>(microseconds, 0, kSlowest)];
    ++_frames;
}

double FrameTimes::Percentile(int percent) const {
    if (_frames == 0) return 0;
    // Of 200 frames, 95 percent gives rank 190; for 100 percent the cap gives 199, so the walk
    // ends within the bins.
    const std::uint64_t rank = std::min(_frames * percent / 100, _frames - 1);  // Of the frames in order, from 0.
    std::uint64_t below = 0;
    int microseconds = 0;
    while (below + _counts[microseconds] <= rank) below += _counts[microseconds++];
    return microseconds / 1000.0;
}

}  // namespace playtest
