#pragma once

#include <string_view>

namespace Page::Story {

inline constexpr std::string_view STORY_TEMPLATE = "page/story/MainContent";
inline constexpr std::string_view STORY_ROOT_TEMPLATE = "page/story/StoryRoot";
// The builders the front objects and screen effects of the dev content name.
inline constexpr std::string_view FRONT_OBJECT_TEMPLATE = "page/story/frontobj/";
inline constexpr std::string_view EFFECT_TEMPLATE = "page/story/effect/";
// The story root's canvas: over the header (500), under the movie (900) and popups (1000 on).
inline constexpr int STORY_SORTING_ORDER = 600;

void RegisterStoryTemplates();

}  // namespace Page::Story
