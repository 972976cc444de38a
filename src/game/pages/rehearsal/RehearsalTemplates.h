#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Rehearsal {

inline constexpr std::string_view REHEARSAL_LIST_TEMPLATE = "page/rehearsal/list/MainContent";
inline constexpr std::string_view REHEARSAL_DETAIL_TEMPLATE = "page/rehearsal/detail/MainContent";
inline constexpr std::string_view TUTORIAL_REHEARSAL_LIST_TEMPLATE =
    "page/tutorial/rehearsal_list/MainContent";
inline constexpr std::string_view TUTORIAL_REHEARSAL_DETAIL_TEMPLATE =
    "page/tutorial/rehearsal_detail/MainContent";

// The stage cards in a row across the page, below the header.
void BuildRehearsalList(Engine::GameObject& root);
// The stage and the gauge across the top, the figure on the left in front of the stage's
// background, the team, boosts and start on the right; the door waits off the left edge.
void BuildRehearsalDetail(Engine::GameObject& root);
// The tutorial pages: the page they wrap, kept hidden under them.
void BuildTutorialRehearsalList(Engine::GameObject& root);
void BuildTutorialRehearsalDetail(Engine::GameObject& root);

}  // namespace Page::Rehearsal
