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

namespace Page::Rehearsal {

inline constexpr std::string_view REHEARSAL_EXECUTE_TEMPLATE = "page/rehearsal/execute/MainContent";
inline constexpr std::string_view REHEARSAL_SUCCESS_TEMPLATE = "page/rehearsal/success/MainContent";
inline constexpr std::string_view REHEARSAL_FAILED_TEMPLATE = "page/rehearsal/failed/MainContent";

// The clips' lengths in seconds, as the templates author them.
inline constexpr float OPENING_TITLE_SECONDS = 1.0f;
inline constexpr float OPENING_CHECK_SECONDS = 0.1f;
inline constexpr float OPENING_SKILL_SECONDS = 1.2f;
inline constexpr float OPENING_CLOSE_SECONDS = 0.5f;
inline constexpr float CUTIN_SECONDS = 1.5f;
inline constexpr float CUTIN_SERIF_AT = 0.2f;  // normalised
inline constexpr float RESULT_ANIMATION_SECONDS = 1.0f;
inline constexpr float SPECIAL_NOTICE_SECONDS = 1.0f;

// The stage's background with the team's figures in front, the opening and cut-in over them
// and the skip button in the corner.
void BuildRehearsalExecute(Engine::GameObject& root);
// The success band, the lead's panel on the left, training points or the love gauge on the
// right, the tap prompt at the bottom.
void BuildRehearsalSuccess(Engine::GameObject& root);
// The failure band, then the lead's panel and the raid's gauge, the power needed and the time
// left.
void BuildRehearsalFailed(Engine::GameObject& root);
// The band announcing a special rehearsal ("event_emergency_4").
void BuildSpecialRehearsalLine(Engine::GameObject& root);

}  // namespace Page::Rehearsal
