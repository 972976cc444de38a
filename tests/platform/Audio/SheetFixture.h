/*
 * Builds the input for the audio tests: a tone as WAV bytes, files on disk and a config text. The
 * tests pass the tone to a sheet writer and store the results with WriteFile.
 */
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Assets/AudioClip.h"
#include "Audio/AudioConfigFormat.h"
#include "Audio/CueSheetFormat.h"

namespace AudioTest {

// A WAV tone of `seconds` at 44.1 kHz.
inline std::vector<std::uint8_t> ToneWav(double seconds, int rate = 44100) {
    // Rounded, not cut: 0.25 s at 44100 gives 11025 frames.
    auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 0.05));
    return Engine::AudioClip::Create("tone", std::move(samples), 1, rate)->EncodeToWav();
}

inline void WriteFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& b) {
    // An ofstream does not create missing folders.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
    WriteFile(p, std::vector<std::uint8_t>(text.begin(), text.end()));
}

inline std::string StandardConfig(float bgmRelease = 0.1f) {
    Platform::Audio::AudioConfigData config;
    // The order sets the category indexes: SE 0, VOICE 1, BGM 2. Only BGM has a release time.
    config.categories = {{"SE", 1.0f, 0.0f}, {"VOICE", 1.0f, 0.0f}, {"BGM", 1.0f, bgmRelease}};
    config.selectorCount = 2;
    return Platform::Audio::WriteAudioConfig(config);
}

}  // namespace AudioTest
