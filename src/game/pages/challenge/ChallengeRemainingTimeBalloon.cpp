/*
 * Turns a remaining time into the balloon's three texts: a prefix chosen by challenge type, a
 * number and its unit.
 */
#include "pages/challenge/ChallengeRemainingTimeBalloon.h"

#include "UI/Text.h"

namespace Page::Challenge {

ChallengeRemainingTimeBalloon::Parts ChallengeRemainingTimeBalloon::RemainingParts(
    Engine::TimeSpan remaining) {
    // Only the largest unit is kept and the rest is dropped: 1 day 23 hours gives 1 and "日". Zero,
    // negative spans and anything under a minute fall through to 1 and "分".
    if (remaining.Days() >= 1) return {std::to_string(remaining.Days()), "日"};
    if (remaining.Hours() >= 1) return {std::to_string(remaining.Hours()), "時間"};
    const int minutes = remaining.Minutes();
    return {std::to_string(minutes <= 0 ? 1 : minutes), "分"};
}

void ChallengeRemainingTimeBalloon::SetData(Zelvin::Game::EnumList::ChallengeType challengeType,
                                            Engine::TimeSpan remainingTime) {
    using Type = Zelvin::Game::EnumList::ChallengeType;
    // Daily kinds start over, so their prefix speaks of a reset; other types speak of an end.
    const bool daily = challengeType == Type::DAILY || challengeType == Type::EVENT_DAILY;
    if (_limitPrefixText) _limitPrefixText->SetText(daily ? "リセットまで" : "終了まで");
    const Parts parts = RemainingParts(remainingTime);
    if (_remainingTimeValueText) _remainingTimeValueText->SetText(parts.value);
    if (_remainingTimeUnitText) _remainingTimeUnitText->SetText(parts.unit);
}

}  // namespace Page::Challenge
