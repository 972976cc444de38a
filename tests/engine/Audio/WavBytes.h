/*
 * Builds WAV files in memory for the audio tests, so that no recorded files are needed for them.
 * Constant makes the samples, and Wav puts a 44-byte header in front and writes each number low
 * byte first through Put16 and Put32.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace AudioTest {

inline void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A PCM WAV file; `bits` and `tag` let a test make files the decoder must refuse.
inline std::vector<std::uint8_t> Wav(const std::vector<std::int16_t>& samples, int channels, int rate,
                                     int bits = 16, int tag = 1) {
    std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out the first 8 bytes, so it is the 44-byte header minus 8 plus the
    // samples. 441 mono samples give 36 + 882 = 918.
    Put32(b, static_cast<std::uint32_t>(36 + samples.size() * 2));
    for (char c : std::string("WAVEfmt "))
        b.push_back(static_cast<std::uint8_t>(c));
    Put32(b, 16);
    Put16(b, static_cast<std::uint16_t>(tag));
    Put16(b, static_cast<std::uint16_t>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: 48000 Hz stereo at 16 bits gives 192000 and 4.
    Put32(b, static_cast<std::uint32_t>(rate * channels * bits / 8));
    Put16(b, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(b, static_cast<std::uint16_t>(bits));
    for (char c : std::string("data"))
        b.push_back(static_cast<std::uint8_t>(c));
    // Samples are written as 16-bit values whatever `bits` says, so the size is always two bytes
    // each.
    Put32(b, static_cast<std::uint32_t>(samples.size() * 2));
    for (auto s : samples)
        Put16(b, static_cast<std::uint16_t>(s));
    return b;
}

inline std::vector<std::int16_t> Constant(std::int64_t frames, int channels, std::int16_t value) {
    return std::vector<std::int16_t>(static_cast<std::size_t>(frames * channels), value);
}

}  // namespace AudioTest
