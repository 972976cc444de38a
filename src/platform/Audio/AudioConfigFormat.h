#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Base/Result.h"

namespace Platform::Audio {

// The configuration file ("sound.acf"): a UTF-8 JSON object.
//
//   {
//     "format": "sound-config",          required, exactly this text
//     "version": 1,                      required, 1
//     "categories": [                    the volume categories; the index in this list is the
//       {"name": "SE",                   category's index; names are unique and non-empty
//        "volume": 1.0,                  optional, 0..1, default 1: the volume at registration
//        "releaseTime": 0.0}             optional, seconds >= 0, default 0: the fade-out of a
//     ],                                 cue of this category stopped with its release time
//     "selectors": [                     optional; only their number is read
//       {"name": "Costume", "labels": ["a", "b"]}
//     ]
//   }
struct ConfigCategory {
    std::string name;
    float volume = 1.0f;
    float releaseTime = 0.0f;
};

struct AudioConfigData {
    std::vector<ConfigCategory> categories;
    int selectorCount = 0;
};

enum class ConfigError { NotJson = 1, WrongFormat = 2, BadCategory = 3 };

inline constexpr const char* CONFIG_FORMAT = "sound-config";
inline constexpr int CONFIG_VERSION = 1;

[[nodiscard]] Engine::Result<AudioConfigData> ParseAudioConfig(const std::vector<std::uint8_t>& bytes);
[[nodiscard]] std::string WriteAudioConfig(const AudioConfigData& config);

}  // namespace Platform::Audio
