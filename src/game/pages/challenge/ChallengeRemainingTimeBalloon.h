#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Time/TimeSpan.h"
#include "app/EnumList.h"

namespace Engine {
class Text;
}

namespace Page::Challenge {

// The balloon over the daily tab: what the time counts to, then the value and its unit.
class ChallengeRemainingTimeBalloon
    : public Engine::Copyable<ChallengeRemainingTimeBalloon, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> _limitPrefixText, _remainingTimeValueText, _remainingTimeUnitText;

    void SetData(Zelvin::Game::EnumList::ChallengeType challengeType, Engine::TimeSpan remainingTime);

    // The value and unit of `remaining`: whole days, else whole hours, else minutes (at least 1).
    struct Parts {
        std::string value;
        std::string unit;
    };
    [[nodiscard]] static Parts RemainingParts(Engine::TimeSpan remaining);

    static constexpr auto REFS = Engine::Refs(&ChallengeRemainingTimeBalloon::_limitPrefixText,
                                              &ChallengeRemainingTimeBalloon::_remainingTimeValueText,
                                              &ChallengeRemainingTimeBalloon::_remainingTimeUnitText);
};

}  // namespace Page::Challenge
