#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Challenge {

// The "challenge/beginner" page bundle's asset names this template.
inline constexpr std::string_view CHALLENGE_BEGINNER_TEMPLATE = "page/challenge/beginner/MainContent";
// Pictures of the step numbers, one per step, in the same page bundle.
inline constexpr int BEGINNER_STEP_PICTURES = 10;

// The figure's area on the left; on the right the step's picture, goal, how-to, progress,
// rewards and the two buttons.
void BuildChallengeBeginner(Engine::GameObject& root);
void RegisterChallengeBeginnerTemplate();

}  // namespace Page::Challenge
