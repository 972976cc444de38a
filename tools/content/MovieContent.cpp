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

Engine::Result<std::vector<std::uint8_t>> MakeMovie(const MovieSpec& spec) {
    if (spec.width < 16 || spec.height < 16 || spec.width > 4096 || spec.height > 4096 || spec.width % 2 ||
        spec.height % 2 || spec.fps < 1 || spec.fps > 120 || !(spec.seconds > 0.0 && spec.seconds <= 600.0) ||
        !(spec.tone > 0.0 && spec.tone < 20000.0))
        return Fail("movie: unsupported size, rate, length or tone");
    namespace fs = std::filesystem;
    const fs::path out = fs::temp_directory_path() /
                         ("client-content-movie-" + std::to_string(::getpid()) + "-" +
                          std::to_string(spec.width) + "x" + std::to_string(spec.height) + ".webm");
    char command[1024];
    std::snprintf(
        command, sizeof command,
        "ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=%dx%d:rate=%d:duration=%.3f "
        "-f lavfi -i sine=frequency=%.1f:duration=%.3f -c:v libvpx-vp9 -deadline realtime -cpu-used 8 "
        "-b:v 400k -pix_fmt yuv420p -c:a libopus -b:a 48k -f webm '%s'",
        spec.width, spec.height, spec.fps, spec.seconds, spec.tone, spec.seconds, out.c_str());
    if (std::system(command) != 0) return Fail("movie: the ffmpeg command failed (is ffmpeg installed?)");
    std::ifstream in(out, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    std::error_code ec;
    fs::remove(out, ec);
    if (bytes.empty()) return Fail("movie: ffmpeg wrote nothing");
    return bytes;
}

}  // namespace Tools
