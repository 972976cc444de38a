#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Challenge {

// The "challenge/list" page bundle's asset names this template.
inline constexpr std::string_view CHALLENGE_LIST_TEMPLATE = "page/challenge/list/MainContent";

// The tabs along the top with the balloon and the receive-all button, the list of steps under
// them (step rows of 150, group headings of 56).
void BuildChallengeList(Engine::GameObject& root);
void RegisterChallengeListTemplate();

}  // namespace Page::Challenge
