#pragma once

namespace Zelvin::Game::Sound {

// `CueSheet::LoadParam`: read the sheet file into memory first; hold the companion in memory.
struct CueSheetLoadParam {
    bool loadFromMemory = false;
    bool loadAwbOnMemory = false;
};

}  // namespace Zelvin::Game::Sound
