#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "net/api/messages/ProfileView.h"

namespace Engine {
class Text;
}

namespace Page::Profile {

// The play record tab: the start date and the counts of logins, lessons and rehearsals.
class PlayRecordContent : public Engine::Copyable<PlayRecordContent, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> _gameStartDateText, _playDateCountText, _lessonCountText,
        _rehearsalCountText;

    void SetData(const API::ProfileViewResponse& profileInfo);

    static constexpr auto REFS =
        Engine::Refs(&PlayRecordContent::_gameStartDateText, &PlayRecordContent::_playDateCountText,
                     &PlayRecordContent::_lessonCountText, &PlayRecordContent::_rehearsalCountText);
};

}  // namespace Page::Profile
