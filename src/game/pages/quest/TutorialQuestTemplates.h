#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Quest {

inline constexpr std::string_view TUTORIAL_QUEST_TOP_TEMPLATE = "page/tutorial/quest_top/MainContent";
inline constexpr std::string_view TUTORIAL_QUEST_LIST_TEMPLATE = "page/tutorial/quest_list/MainContent";
inline constexpr std::string_view TUTORIAL_QUEST_DETAIL_TEMPLATE = "page/tutorial/quest_detail/MainContent";

// The first-run road's quest pages: their root, which makes the normal screen under it.
void BuildTutorialQuestTop(Engine::GameObject& root);
void BuildTutorialQuestList(Engine::GameObject& root);
void BuildTutorialQuestDetail(Engine::GameObject& root);
void RegisterTutorialQuestTemplates();

}  // namespace Page::Quest
