#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Audio/AudioMixer.h"
#include "Core/Application.h"
#include "Movie/FfmpegMoviePlayer.h"
#include "TestMovie.h"

namespace {

// A 10-second 1136 x 640 movie at 30 fps with sound, written once per run.
const std::string& MoviePath() {
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() / "client-movie-bench-10s.mkv";
        TestSupport::TestMovieShape shape;
        shape.width = 1136;
        shape.height = 640;
        shape.seconds = 10.0;
        if (!TestSupport::WriteTestMovie(file.string(), shape)) std::abort();
        return file.string();
    }();
    return path;
}

// The whole movie through our player as the frame loop drives it: 1/60 s steps to play end,
// every shown picture converted to the texture, the sound decoded whole.
void BM_PlayerDecodesTenSeconds(benchmark::State& state) {
    const std::string& path = MoviePath();
    Engine::Application::SetHeadless(true);
    int frames = 0;
    for (auto _ : state) {
        Platform::Movie::FfmpegMoviePlayer player;
        player.SetFile(path);
        player.Start();
        frames = 0;
        while (player.GetStatus() != Platform::Movie::Status::PlayEnd &&
               player.GetStatus() != Platform::Movie::Status::Error) {
            player.Update(1.0 / 60.0);
            ++frames;
        }
        if (player.GetStatus() == Platform::Movie::Status::Error) state.SkipWithError("the movie failed");
    }
    state.counters["frames"] = frames;
    Engine::AudioMixer::Get().Reset();
}
BENCHMARK(BM_PlayerDecodesTenSeconds)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The anchor: FFmpeg's own program decoding the same file to nothing.
void BM_FfmpegCommandDecodesTenSeconds(benchmark::State& state) {
    const std::string command = "ffmpeg -nostdin -v quiet -i '" + MoviePath() + "' -f null - ";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("ffmpeg failed");
    }
}
BENCHMARK(BM_FfmpegCommandDecodesTenSeconds)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
