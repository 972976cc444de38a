#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Quest {

// The page bundles' assets name these templates.
inline constexpr std::string_view QUEST_TOP_TEMPLATE = "page/quest/top/MainContent";
inline constexpr std::string_view QUEST_CHAPTER_AND_STAGE_LIST_TEMPLATE =
    "page/quest/chapter_and_stage_list/MainContent";
inline constexpr std::string_view QUEST_STAGE_DETAIL_TEMPLATE = "page/quest/stage_detail/MainContent";

// The concierge panel on the left, the three doors on the right.
void BuildQuestTop(Engine::GameObject& root);
// The tabs, the chapter list (banners of 150) and the stage list (stage rows of 150, story rows
// of 90) under its chapter's cell.
void BuildQuestChapterAndStageList(Engine::GameObject& root);
// The stage on the left (title, partners, gauge, missions), the team picker and the start on the
// right.
void BuildQuestStageDetail(Engine::GameObject& root);
void RegisterQuestTemplates();

}  // namespace Page::Quest
