#pragma once

#include <string_view>

namespace Page::Patrol {

inline constexpr std::string_view PATROL_TEMPLATE = "page/patrol/MainContent";

// The page and the animated popups its bundles name.
void RegisterPatrolTemplates();

}  // namespace Page::Patrol
