#pragma once

#include <array>
#include <string>

#include "Core/GameObject.h"

class ButtonBase;

// The three ways an account moves to another device, in the order both the title's and the
// menu's migration popups list them: a code, Facebook, LINE.
namespace MigrationWays {

inline constexpr int COUNT = 3;

// The ways' buttons, one under another from `top`; the popup wires each to its own handler.
std::array<ButtonBase*, COUNT> Buttons(Engine::GameObject& root, const std::array<std::string, COUNT>& labels,
                                       float top);

}  // namespace MigrationWays
