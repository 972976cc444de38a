#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Base/Result.h"
#include "content/ContentBuilder.h"
#include "content/MasterTables.h"

namespace Tools {

inline constexpr std::string_view SOURCE_SOUND_FILE = "sound.json";
inline constexpr std::string_view SOUND_RAW_FOLDER = "raw/audio";
// Below the package folder: the built-in sheets.
inline constexpr std::string_view SOUND_BUILT_IN_FOLDER = "QVT/audio";
inline constexpr std::string_view SOUND_CONFIG_FILE = "sound.acf";

// A sine tone (with a short fade in and out) as mono 16-bit samples.
std::vector<std::int16_t> SynthesizeTone(double seconds, int rate, double frequency, double amplitude = 0.3);
// Ogg Vorbis of mono samples.
[[nodiscard]] Engine::Result<std::vector<std::uint8_t>> EncodeVorbis(const std::vector<std::int16_t>& samples,
                                                                     int rate);

// Where the client reads a sheet from: the application's own files, or a download.
enum class SoundDelivery { BuiltIn = 1, Download = 2 };

struct SoundCue {
    std::string name;
    std::string category;  // "BGM" loops
    double seconds = 0.0;
    bool streamed = false;  // in the ".awb" companion
};

struct SoundSheet {
    std::string name;
    bool builtIn = false;
    bool download = false;
    std::vector<SoundCue> cues;

    [[nodiscard]] bool In(SoundDelivery delivery) const {
        return delivery == SoundDelivery::BuiltIn ? builtIn : download;
    }
};

// The dev cue sheets as sound.json declares them, "{chara}" expanded:
//   {"sheets": [{"name", "delivery": "builtIn"|"download"|"both", "category": "BGM"|"SE"|"VOICE",
//                "cues": ["name", {"name", "category", "seconds", "streamed"}, ...]}]}
// "{chara}" in a sheet's name makes one sheet per character, in a cue's name one cue per
// character (the id in two digits).
[[nodiscard]] Engine::Result<std::vector<SoundSheet>> ReadSoundSource(std::string_view json,
                                                                      const std::vector<int>& charaIds);

// A sheet (and a cue of it, unless empty) the client asks for, and who asks.
struct SoundName {
    std::string sheet;
    std::string cue;
    SoundDelivery delivery = SoundDelivery::Download;
    std::string by;
};

// What the client's code and the master tables name: the title's and home's sheets, the
// profile introductions, home lines, login bonus voices, music and memory voices of master rows.
[[nodiscard]] std::vector<SoundName> ClientSoundNames(const MasterContent& master);
// Fails naming the first sheet or cue of `names` that `sheets` lack in its delivery.
[[nodiscard]] Engine::Status CheckSoundNames(const std::vector<SoundSheet>& sheets,
                                             const std::vector<SoundName>& names);

struct SoundFile {
    std::string name;  // "outgame.acb", "sound.acf"...
    std::vector<std::uint8_t> bytes;
};

// The configuration and the sheets of one delivery, as placeholder tones.
[[nodiscard]] Engine::Result<std::vector<SoundFile>> BuildSoundFiles(const std::vector<SoundSheet>& sheets,
                                                                     SoundDelivery delivery);

// Bundle names are lower case: "raw/audio/07_lovestoryopen.acb".
[[nodiscard]] std::string RawSoundBundleName(const std::string& fileName);
// The sheets of sound.json's text (or none), checked against ClientSoundNames: a content the
// client plays (one with master tables, or with a sound source) holds every sheet and cue the
// client names.
[[nodiscard]] Engine::Result<std::vector<SoundSheet>> ReadCheckedSoundSource(
    const std::optional<std::string>& source, const MasterContent& master);
// The downloadable files as raw bundles "raw/audio/<file>" of the partial catalogue, the built-in
// ones as package files below QVT/audio.
[[nodiscard]] Engine::Status AddSound(ContentBuilder& builder, const std::vector<SoundSheet>& sheets);

}  // namespace Tools
