#pragma once

#include <cstdint>
#include <string>

namespace Engine::Detail {

// Appends a non-negative `value` with at least `minDigits` digits, zero-padded.
inline void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
    char buffer[24];
    int n = 0;
    auto v = static_cast<std::uint64_t>(value);
    do {
        buffer[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n < minDigits)
        buffer[n++] = '0';
    while (n > 0)
        out += buffer[--n];
}

}  // namespace Engine::Detail
