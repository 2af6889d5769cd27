#pragma once

#include <cstdint>
#include <vector>

namespace playtest {

/// The times of many frames, counted by the microsecond, so that a long run keeps the same memory throughout.
class FrameTimes {
public:
    FrameTimes();

    void Add(double milliseconds);
    /// The time below which `percent` of the frames fall, in milliseconds to the microsecond; 0 before any frame.
    double Percentile(int percent) const;

private:
    static constexpr int kSlowest = 100'000;  ///< microseconds; a slower frame counts as this slow

    std::vector<std::uint32_t> _counts;  ///< By microseconds.
    std::uint64_t _frames = 0;
};

}  // namespace playtest
