/*
 * Names the two page templates and declares the function that registers their builders.
 */
#pragma once

#include <string_view>

namespace Page::Profile {

inline constexpr std::string_view PROFILE_TEMPLATE = "page/profile/top/MainContent";
inline constexpr std::string_view TROPHY_TEMPLATE = "page/trophy/MainContent";

void RegisterProfileTemplates();

}  // namespace Page::Profile
