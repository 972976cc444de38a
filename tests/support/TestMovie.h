#pragma once

#include <string>

namespace TestSupport {

// Writes a small movie with our own encoder run: MPEG-4 picture and 16-bit PCM sound in a
// Matroska file. Frame i is filled with FrameColor(i) and the sound is a 440 Hz tone.
struct TestMovieShape {
    int width = 64;
    int height = 36;
    int fps = 30;
    double seconds = 2.0;
    bool withSound = true;
    int sampleRate = 48000;
};

// False (and a message on stderr) when the encoder cannot write it.
bool WriteTestMovie(const std::string& path, const TestMovieShape& shape = {});

// The colour frame `index` is filled with (red grows, blue falls, green fixed), as 8-bit values.
struct FrameRgb {
    int r, g, b;
};
FrameRgb FrameColor(int index);

}  // namespace TestSupport
