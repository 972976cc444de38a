#pragma once

#include <cstdint>
#include <string>

namespace Engine::Detail {

// Appends a non-negative `value` with at least `minDigits` digits, zero-padded. The width comes
// from the format text ("yyyyyyyy..."), so it may exceed any digit buffer.
inline void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
    char buffer[20];  // the digits of the largest 64-bit value
    int n = 0;
    auto v = static_cast<std::uint64_t>(value);
    do {
        buffer[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (minDigits > n) out.append(static_cast<std::size_t>(minDigits - n), '0');
    while (n > 0)
        out += buffer[--n];
}

}  // namespace Engine::Detail
