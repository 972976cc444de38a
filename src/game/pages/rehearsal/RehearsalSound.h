#pragma once

#include <functional>

namespace Page::Rehearsal {

// Preloads the sheet "ingame" and plays its tune "rehearsal" on the main slot; `callback` once,
// when it has loaded or at once when the preload fails.
void PlayRehearsalBgm(std::function<void()> callback);

}  // namespace Page::Rehearsal
