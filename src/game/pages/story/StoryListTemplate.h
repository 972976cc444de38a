#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::StoryList {

// The page bundles' assets name these templates.
inline constexpr std::string_view STORY_LIST_TEMPLATE = "page/story_list/MainContent";

// The chapter strip with previous and next at the top, the chapter's title, its episode rows.
void BuildStoryList(Engine::GameObject& root);
void RegisterStoryListTemplates();

}  // namespace Page::StoryList
