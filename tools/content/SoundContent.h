#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Base/Result.h"
#include "content/ContentBuilder.h"

namespace Tools {

inline constexpr std::string_view SOUND_RAW_FOLDER = "raw/audio";
// Below the package folder: the built-in sheets.
inline constexpr std::string_view SOUND_BUILT_IN_FOLDER = "QVT/audio";
inline constexpr std::string_view SOUND_CONFIG_FILE = "sound.acf";

// A sine tone (with a short fade in and out) as mono 16-bit samples.
std::vector<std::int16_t> SynthesizeTone(double seconds, int rate, double frequency, double amplitude = 0.3);
// Ogg Vorbis of mono samples.
[[nodiscard]] Engine::Result<std::vector<std::uint8_t>> EncodeVorbis(const std::vector<std::int16_t>& samples,
                                                                     int rate);

struct SoundFile {
    std::string name;  // "outgame.acb", "sound.acf"...
    std::vector<std::uint8_t> bytes;
};

// The configuration and the dev cue sheets: the built-in set, or the downloadable one.
[[nodiscard]] Engine::Result<std::vector<SoundFile>> BuildSoundFiles(bool builtIn);

// Bundle names are lower case: "raw/audio/07_lovestoryopen.acb".
[[nodiscard]] std::string RawSoundBundleName(const std::string& fileName);
// Adds the downloadable files as raw bundles "raw/audio/<file>" of the partial catalogue.
[[nodiscard]] Engine::Status AddSoundBundles(ContentBuilder& builder);
// Writes the built-in files to <package folder>/QVT/audio.
[[nodiscard]] Engine::Status WriteBuiltInSound(const std::string& packageFolder);

}  // namespace Tools
