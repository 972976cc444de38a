#pragma once

#include <string_view>

namespace Page::CardTop {

inline constexpr std::string_view DECK_TEMPLATE = "page/deck/MainContent";
inline constexpr std::string_view TEAM_NAME_TEMPLATE = "page/deck/TeamNamePopup";
inline constexpr std::string_view RECOMMENDED_TEMPLATE = "page/deck/RecommendedPopup";
inline constexpr std::string_view LABELING_TEMPLATE = "page/deck/LabelingPopup";

// The team editor with its team page, slot card and the three popup bodies.
void RegisterDeckTemplates();

}  // namespace Page::CardTop
