/*
 * Makes a short test movie with a moving pattern and a steady tone by running the ffmpeg command
 * line tool, and returns the WebM file's bytes. The shape is checked first, then ffmpeg writes a
 * temporary file that is read back and deleted.
 */
#include "content/MovieContent.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Tools {

namespace {
Engine::Error Fail(std::string text) {
    return Engine::Error{1, std::move(text)};
}
}  // namespace

Engine::Result<std::vector<std::uint8_t>> MakeMovie(const MovieShape& shape) {
    // Sizes must be even because yuv420p stores colour at half the width and height. The negated
    // ranges also refuse NaN, for which each comparison is false.
    if (shape.width < 16 || shape.height < 16 || shape.width > 4096 || shape.height > 4096 ||
        shape.width % 2 || shape.height % 2 || shape.fps < 1 || shape.fps > 120 ||
        !(shape.seconds > 0.0 && shape.seconds <= 600.0) || !(shape.tone > 0.0 && shape.tone < 20000.0))
        return Fail("movie: unsupported size, rate, length or tone");
    namespace fs = std::filesystem;
    // The process id keeps programs running side by side from writing to the same file.
    const fs::path out = fs::temp_directory_path() /
                         ("client-content-movie-" + std::to_string(::getpid()) + "-" +
                          std::to_string(shape.width) + "x" + std::to_string(shape.height) + ".webm");
    char command[1024];
    std::snprintf(
        command, sizeof command,
        "ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=%dx%d:rate=%d:duration=%.3f "
        "-f lavfi -i sine=frequency=%.1f:duration=%.3f -c:v libvpx-vp9 -deadline realtime -cpu-used 8 "
        "-b:v 400k -pix_fmt yuv420p -c:a libopus -b:a 48k -f webm '%s'",
        shape.width, shape.height, shape.fps, shape.seconds, shape.tone, shape.seconds, out.c_str());
    if (std::system(command) != 0) return Fail("movie: the ffmpeg command failed (is ffmpeg installed?)");
    std::ifstream in(out, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    // With an error code, a failed delete does not throw and the bytes already read are still
    // returned.
    std::error_code ec;
    fs::remove(out, ec);
    if (bytes.empty()) return Fail("movie: ffmpeg wrote nothing");
    return bytes;
}

}  // namespace Tools
