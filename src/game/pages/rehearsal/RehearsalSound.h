#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Page::Rehearsal {

// Preloads the sheet "ingame" and plays its tune `cue` on the main slot; `callback` once, when it
// has loaded or at once when the preload fails.
void PlayRehearsalBgm(std::function<void()> callback, const std::string& cue = "rehearsal");

// Preloads `sheets`; `done(loaded)` once, also without a sound manager (false).
void PreloadSheets(std::vector<std::string> sheets, std::function<void(bool loaded)> done);

}  // namespace Page::Rehearsal
