#pragma once

#include <string_view>

namespace Page::Profile {

inline constexpr std::string_view PROFILE_TEMPLATE = "page/profile/top/MainContent";

void RegisterProfileTemplates();

}  // namespace Page::Profile
