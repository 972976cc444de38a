#pragma once

#include <string_view>

namespace Page::CardTop {

inline constexpr std::string_view TALENT_POPUP_TEMPLATE = "page/carddetail/TalentPopup";
inline constexpr std::string_view TALENT_CONFIRM_TEMPLATE = "page/carddetail/TalentConfirmPopup";
inline constexpr std::string_view TALENT_ANIMATION_TEMPLATE = "page/carddetail/TalentAnimationSample";

// The talent popup, its confirmation and the raise animation of the card detail.
void RegisterTalentTemplates();

}  // namespace Page::CardTop
