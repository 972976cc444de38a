// Mixing cost against a plain sum of the same buffers, and Ogg decoding against oggdec, in one run.
// The mixing figures are per second of output: their time over 1000 ms is the share of real time.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "Assets/AudioClip.h"
#include "Audio/AudioMixer.h"

extern char** environ;

namespace {

constexpr int RATE = Engine::AudioMixer::DEFAULT_RATE;
constexpr int VOICES = 32;
// At 48 kHz this is 800 samples per channel, or 1,600 floats of stereo. The division must leave no
// remainder, or 60 pieces would fall short of one second.
constexpr int FRAME = RATE / 60;  // one frame of output

// A silent output that asks for samples, so the mixer really mixes.
class DiscardOutput final : public Engine::IAudioOutput {
public:
    [[nodiscard]] int Rate() const override { return RATE; }
    [[nodiscard]] bool WantsSamples() const override { return true; }
    void Queue(const float*, std::int64_t) override {}
};

// Builds one second of interleaved stereo per voice. Each voice steps its sine by a different
// angle, 0.01 radians per sample for the first and 0.32 for the last, so no two clips hold the
// same data.
std::vector<std::shared_ptr<Engine::AudioClip>> Clips() {
    std::vector<std::shared_ptr<Engine::AudioClip>> clips;
    for (int v = 0; v < VOICES; ++v) {
        std::vector<std::int16_t> samples(2 * RATE);
        for (int i = 0; i < RATE; ++i) {
            auto s = static_cast<std::int16_t>(3000 * std::sin(0.01 * (v + 1) * i));
            samples[2 * i] = s;
            // The right channel is the left one inverted. Values stay within 3000 either way, so
            // the negation fits in 16 bits.
            samples[2 * i + 1] = static_cast<std::int16_t>(-s);
        }
        clips.push_back(Engine::AudioClip::Create("voice" + std::to_string(v), std::move(samples), 2, RATE));
    }
    return clips;
}

// One second of 48 kHz stereo from 32 looping voices, in frame-sized pieces.
void BM_Mix32VoicesOneSecond(benchmark::State& state) {
    // The mixer is shared by the whole process, so the output and voices set up here last until
    // the Reset after the loop.
    auto& mixer = Engine::AudioMixer::Get();
    mixer.SetOutput(std::make_unique<DiscardOutput>());
    auto clips = Clips();
    std::vector<Engine::AudioVoice> voices;
    // Looping is needed because a clip lasts one second, which is just one iteration; without it
    // the later iterations would have no voices left to mix.
    for (auto& clip : clips)
        voices.push_back(mixer.Play(clip, {0.5f, true, Engine::AudioMixer::DEFAULT_BUS}));
    std::vector<float> out(2 * FRAME);
    for (auto _ : state) {
        for (int f = 0; f < 60; ++f) {
            // The plain sum below clears its buffer in the same way, so both figures carry this
            // cost.
            std::fill(out.begin(), out.end(), 0.0f);
            mixer.Mix(out.data(), FRAME);
            benchmark::DoNotOptimize(out.data());
        }
    }
    mixer.Reset();
}
BENCHMARK(BM_Mix32VoicesOneSecond)->Unit(benchmark::kMillisecond);

// Anchor: the same 32 decoded stereo buffers summed with a gain by a plain loop.
void BM_PlainSum32VoicesOneSecond(benchmark::State& state) {
    std::vector<std::vector<float>> buffers(VOICES, std::vector<float>(2 * RATE));
    for (int v = 0; v < VOICES; ++v) {
        // Here i counts interleaved floats, so i / 2 gives both channels of a pair the same value:
        // floats 6 and 7 both use step 3.
        for (int i = 0; i < 2 * RATE; ++i)
            buffers[v][i] = static_cast<float>(std::sin(0.01 * (v + 1) * (i / 2)) * 0.1);
    }
    std::vector<float> out(2 * FRAME);
    for (auto _ : state) {
        for (int f = 0; f < 60; ++f) {
            std::fill(out.begin(), out.end(), 0.0f);
            for (auto& b : buffers) {
                // Piece f starts 2 * FRAME * f floats in. At 48 kHz the last piece starts at
                // 94,400 and ends at 96,000, exactly the buffer's length.
                const float* src = b.data() + 2 * FRAME * f;
                for (int i = 0; i < 2 * FRAME; ++i)
                    out[i] += src[i] * 0.5f;
            }
            benchmark::DoNotOptimize(out.data());
        }
    }
}
BENCHMARK(BM_PlainSum32VoicesOneSecond)->Unit(benchmark::kMillisecond);

// A 3-minute stereo 44.1 kHz Ogg made once with oggenc; empty when vorbis-tools are missing.
const std::filesystem::path& ThreeMinuteOgg() {
    // The lambda runs once, on the first call, and both Ogg benchmarks share its result. An empty
    // path is kept as well, so a failed encode is not tried again.
    static std::filesystem::path path = [] {
        // The process id keeps runs that overlap from writing to the same files.
        auto dir = std::filesystem::temp_directory_path() / ("audio-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::vector<std::int16_t> samples(2 * 44100 * 180);
        std::uint32_t noise = 1;
        for (std::size_t i = 0; i < samples.size() / 2; ++i) {
            // Unsigned arithmetic wraps by definition, and the seed is fixed, so every run encodes
            // the same noise.
            noise = noise * 1664525u + 1013904223u;
            double t = static_cast<double>(i) / 44100.0;
            // The top 16 bits of the noise are scaled to the range from -1 up to just under 1. The
            // three parts peak at 0.2 + 0.1 + 0.02 = 0.32, about 10,485 after scaling, so the
            // 16-bit cast cannot overflow.
            double v = 0.2 * std::sin(2 * 3.14159265 * 220 * t) + 0.1 * std::sin(2 * 3.14159265 * 331 * t) +
                       0.02 * (static_cast<double>(noise >> 16) / 32768.0 - 1.0);
            samples[2 * i] = samples[2 * i + 1] = static_cast<std::int16_t>(v * 32767);
        }
        auto wav = Engine::AudioClip::Create("bgm", std::move(samples), 2, 44100)->EncodeToWav();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before oggenc opens the file.
        std::ofstream(dir / "bgm.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        std::string cmd =
            "oggenc -Q -q 3 -o " + (dir / "bgm.ogg").string() + " " + (dir / "bgm.wav").string();
        if (std::system(cmd.c_str()) != 0) return std::filesystem::path{};
        std::filesystem::remove(dir / "bgm.wav");
        return dir / "bgm.ogg";
    }();
    return path;
}

void BM_DecodeThreeMinuteOgg(benchmark::State& state) {
    const auto& path = ThreeMinuteOgg();
    if (path.empty()) {
        state.SkipWithError("oggenc is not installed");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    // The whole file is read before timing starts, so the loop measures decoding from memory
    // without disk reads.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    for (auto _ : state) {
        auto clip = Engine::AudioClip::FromBytes("bgm", bytes);
        // Samples() is compared per channel: 44100 * 180 = 7,938,000, half the number of
        // interleaved values that were encoded.
        if (!clip || clip.Value()->Samples() != 44100 * 180) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(clip);
    }
}
BENCHMARK(BM_DecodeThreeMinuteOgg)->Unit(benchmark::kMillisecond)->UseRealTime();

// Anchor: oggdec decoding the same file to a discarded WAV (its process start included).
void BM_OggdecThreeMinuteOgg(benchmark::State& state) {
    const auto& path = ThreeMinuteOgg();
    if (path.empty()) {
        state.SkipWithError("oggenc is not installed");
        return;
    }
    std::string file = path.string();
    for (auto _ : state) {
        // posix_spawnp takes an array of non-const char pointers ended by a null one, hence the
        // writable arrays instead of string literals.
        char prog[] = "oggdec";
        char quiet[] = "-Q";
        char out[] = "-o";
        char devnull[] = "/dev/null";
        char* argv[] = {prog, quiet, out, devnull, file.data(), nullptr};
        pid_t pid = 0;
        // Searches PATH for the program and returns an error number directly, with 0 meaning that
        // the child was started.
        if (posix_spawnp(&pid, "oggdec", nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("oggdec is not installed");
            return;
        }
        int status = 0;
        // Waiting keeps the whole decode inside the timed pass and reaps the child, so no zombies
        // pile up over the iterations.
        waitpid(pid, &status, 0);
    }
}
// Real time is needed here because the decoding happens in a child process, whose CPU time is not
// counted as this thread's. The in-process decode uses the same clock so that the two compare.
BENCHMARK(BM_OggdecThreeMinuteOgg)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
