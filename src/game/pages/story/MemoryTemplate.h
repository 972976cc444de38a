#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::MemoryTopScene {

// The page bundles' assets name these templates.
inline constexpr std::string_view MEMORY_TOP_TEMPLATE = "page/memory_top/MainContent";
inline constexpr std::string_view MEMORY_EVENT_STORY_TEMPLATE = "page/memory_top/event_story/MainContent";

// The concierge panel on the left, the four ways on the right.
void BuildMemoryTop(Engine::GameObject& root);
// The banner strip across the middle, the no-data message over it.
void BuildMemoryEventStory(Engine::GameObject& root);
void RegisterMemoryTemplates();

}  // namespace Page::MemoryTopScene
