#pragma once

#include <cstdint>
#include <string>

class User;

namespace Page::SettingRules {

// floor(value × 100) and "%", as the volume sliders show it.
std::string VolumeText(float value);
// The whole percent sent with "setting/update" (truncated toward zero, kept in 0..100).
int VolumeValue(float value);
// The stored movie play type: download when its setting holds 1; streaming when it holds 0 or
// the player has none.
bool IsDownloadMovie(const User& user);
// The bulk download question for `totalByteSize` bytes still to fetch (0: nothing left).
std::string BulkDownloadText(std::uint64_t totalByteSize);

}  // namespace Page::SettingRules
