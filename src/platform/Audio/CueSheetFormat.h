#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Base/Result.h"

namespace Platform::Audio {

// A cue sheet file (".acb") and its optional companion (".awb"), little-endian:
//
//   .acb  "CUESHEET" (8 bytes) | u32 version = 1 | u32 n | n bytes of UTF-8 JSON index | data
//   .awb  "CUEWAVES" (8 bytes) | u32 version = 1 | data
//
// The index is {"name": sheet name, "cues": [cue, ...]}, each cue
//   {"name": text, unique in the sheet, non-empty
//    "id": int, unique in the sheet
//    "category": the configuration category's name ("" for none)
//    "loop": bool
//    "length": seconds (informational; playback uses the decoded sound's own length)
//    "streamed": bool: its data is in the companion, else in this file's data
//    "offset", "size": where its bytes are inside that data}
// A cue's bytes are a whole Ogg Vorbis stream or a 16-bit PCM WAV file.
struct CueEntry {
    std::string name;
    int id = 0;
    std::string category;
    bool loop = false;
    float length = 0.0f;
    bool streamed = false;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

struct CueSheetData {
    std::string name;
    std::vector<CueEntry> cues;
    // The .acb file's data part (embedded cues).
    std::vector<std::uint8_t> data;
};

enum class CueSheetFormatError { BadMagic = 1, BadVersion = 2, Truncated = 3, BadIndex = 4, OutOfRange = 5 };

inline constexpr char SHEET_MAGIC[] = "CUESHEET";
inline constexpr char WAVES_MAGIC[] = "CUEWAVES";
inline constexpr std::uint32_t SHEET_VERSION = 1;
inline constexpr std::size_t HEADER_BYTES = 12;

[[nodiscard]] Engine::Result<CueSheetData> ParseCueSheet(const std::vector<std::uint8_t>& bytes);
// The companion's data part; checks the header only.
[[nodiscard]] Engine::Result<std::vector<std::uint8_t>> ParseCueWaves(std::vector<std::uint8_t> bytes);

// Builds a sheet: cues added in order, each embedded or streamed.
class CueSheetWriter {
public:
    explicit CueSheetWriter(std::string name) : _name(std::move(name)) {}
    void AddCue(std::string name, int id, std::string category, bool loop, float length,
                std::vector<std::uint8_t> sound, bool streamed = false);
    [[nodiscard]] bool HasStreamedCues() const { return !_waves.empty(); }
    [[nodiscard]] std::vector<std::uint8_t> SheetBytes() const;
    [[nodiscard]] std::vector<std::uint8_t> WavesBytes() const;

private:
    std::string _name;
    std::vector<CueEntry> _cues;
    std::vector<std::uint8_t> _data;
    std::vector<std::uint8_t> _waves;
};

}  // namespace Platform::Audio
