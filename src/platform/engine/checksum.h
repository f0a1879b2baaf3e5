#pragma once

#include <cstdint>
#include <string_view>

/// FNV-1a: names cooked pictures after their source and tells a damaged file from a whole one.
inline uint64_t checksum(std::string_view bytes) {
    uint64_t sum = 0xcbf29ce484222325;
    for (unsigned char byte : bytes) sum = (sum ^ byte) * 0x100000001b3;
    return sum;
}
