#pragma once

#include <string_view>

namespace Page::Patrol {

inline constexpr std::string_view ALBUM_TEMPLATE = "page/patrol_memory/MainContent";

// The album page.
void RegisterAlbumTemplates();

}  // namespace Page::Patrol
