#pragma once

#include <string_view>

namespace Page::CardTop {

inline constexpr std::string_view POTENTIAL_TEMPLATE = "page/potential/MainContent";
inline constexpr std::string_view POTENTIAL_POPUP_TEMPLATE = "page/potential/PotentialPopup";
inline constexpr std::string_view POTENTIAL_DIA_TEMPLATE = "page/potential/PotentialDiaPopup";
inline constexpr std::string_view REWARD_PLAY_TEMPLATE = "page/potential/RewardPlayPopup";

// The potential board, its block and the bodies of its popups.
void RegisterPotentialTemplates();

}  // namespace Page::CardTop
