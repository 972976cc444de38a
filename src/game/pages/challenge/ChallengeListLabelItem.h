#pragma once

#include <string>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "Time/TimeSpan.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Page::Challenge {

// The heading of one group of the daily or limited tab: "通常", or an event's name with the time
// left until its completion.
class ChallengeListLabelItem : public Engine::Copyable<ChallengeListLabelItem, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::Text> _labelText;
    Engine::ObjectRef<Engine::GameObject> _remainingTimeArea;
    Engine::ObjectRef<Engine::Text> _remainingTimeText;

    void SetData(int eventId);

    // "99日23時間" from 100 days on, "{d}日{h}時間", "{h}時間{m}分", "{m}分"; never below "0分".
    [[nodiscard]] static std::string RemainingText(Engine::TimeSpan remaining);

    static constexpr auto REFS =
        Engine::Refs(&ChallengeListLabelItem::_labelText, &ChallengeListLabelItem::_remainingTimeArea,
                     &ChallengeListLabelItem::_remainingTimeText);
};

}  // namespace Page::Challenge
