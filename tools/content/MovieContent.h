#pragma once

#include <cstdint>
#include <vector>

#include "Base/Result.h"

namespace Tools {

// A dev movie: a moving test picture and a tone, WebM with VP9 and Opus, made by the ffmpeg
// command. Only numbers reach the command line.
struct MovieShape {
    int width = 568;
    int height = 320;
    int fps = 30;
    double seconds = 3.0;
    double tone = 440.0;
};

[[nodiscard]] Engine::Result<std::vector<std::uint8_t>> MakeMovie(const MovieShape& shape);

}  // namespace Tools
