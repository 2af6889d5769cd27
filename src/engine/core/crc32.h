#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The IEEE 802.3 checksum.
constexpr std::uint32_t Crc32(std::string_view bytes) {
    constexpr std::uint32_t kReversedPolynomial = 0xEDB88320;
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kReversedPolynomial : 0);
    }
    return ~crc;
}

/// The same 32 bits read as a signed number.
constexpr std::int32_t SignedCrc32(std::string_view bytes) { return static_cast<std::int32_t>(Crc32(bytes)); }

}  // namespace engine
