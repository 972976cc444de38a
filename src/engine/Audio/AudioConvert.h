#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Interleaved 16-bit frames (1 or 2 channels) at `fromRate` as stereo float frames at `toRate`.
std::vector<float> ConvertToStereo(const std::int16_t* samples, std::int64_t frames, int channels,
                                   int fromRate, int toRate);

}  // namespace Engine
