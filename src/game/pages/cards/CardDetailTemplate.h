#pragma once

#include <string_view>

namespace Page::CardTop {

inline constexpr std::string_view CARDDETAIL_TEMPLATE = "page/carddetail/MainContent";
inline constexpr std::string_view LEVELUP_TEMPLATE = "page/carddetail/LevelUpPopup";

// The card detail and its level-up body.
void RegisterCardDetailTemplates();

}  // namespace Page::CardTop
