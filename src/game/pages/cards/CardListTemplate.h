#pragma once

#include <string_view>

namespace Page::CardTop {

inline constexpr std::string_view CARDTOP_TEMPLATE = "page/cardtop/MainContent";
inline constexpr std::string_view CARDLIST_TEMPLATE = "page/cardlist/MainContent";
inline constexpr std::string_view SORT_TEMPLATE = "page/cardlist/CardSortPopup";
inline constexpr std::string_view BYE_TEMPLATE = "page/cardlist/ByePopup";
inline constexpr std::string_view BYE_RARITY_TEMPLATE = "page/cardlist/ByeCompletedPopup";

// The card top, the card list with its cell, and the bodies the list opens.
void RegisterCardListTemplates();

}  // namespace Page::CardTop
