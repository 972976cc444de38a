/*
 * Passes a player id and the content to show first; left unset, they are an empty string and NONE,
 * which callers may need to replace.
 */
#pragma once

#include <string>

#include "scene/ChangeSceneBaseParam.h"

namespace SceneChangeParam {

class ProfileParam : public ChangeSceneBaseParam {
public:
    enum class ProfileContentKind {
        NONE = 0,
        PROFILE = 1,
        PLAY_RECORD = 2,
        LOVE_PROGRESS = 3,
        TROPHY_LIST = 4
    };
    std::string playerId;
    ProfileContentKind initialContentKind = ProfileContentKind::NONE;
};

}  // namespace SceneChangeParam
