#pragma once

#include <functional>

#include "model/PotentialPiece.h"

namespace Page::CardTop {

// The page's handler of a cell the server opened.
using PotentialAction = std::function<void(Logic::PotentialPiece mass)>;
// The block's diamond open, handed to the cell popup.
using PotentialPopupAction = std::function<void(Logic::PotentialPiece mass)>;

}  // namespace Page::CardTop
