#pragma once

#include <functional>

namespace Page::Quest {

// The quest pages' music: the "mypage" tune of the "outgame" sheet. `onPlaying` runs once the
// sheet is loaded and the tune asked for, or at once when the sheet or the sound facade fails.
void PlayOutgameBgm(std::function<void()> onPlaying = {});

}  // namespace Page::Quest
